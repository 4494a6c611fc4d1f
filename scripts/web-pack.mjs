// Packs the generated asset tree into the bundles the page fetches: "common" (what the
// loading screen and every game's shared screens need) and one per game folder, each one
// file of concatenated pictures and sounds with its list in assets/index.json.
// Usage: node scripts/web-pack.mjs ASSET_DIR OUT_DIR
import { readdirSync, readFileSync, statSync, writeFileSync, mkdirSync } from "node:fs";
import { join, relative } from "node:path";

const [assetDir, outDir] = process.argv.slice(2);
if (!assetDir || !outDir) {
  console.error("usage: node scripts/web-pack.mjs ASSET_DIR OUT_DIR");
  process.exit(2);
}
const gameFolders = ["mars", "dot2dot", "platformers", "coins", "ice"];

function filesUnder(path) {
  if (statSync(path).isFile()) {
    return [path];
  }
  return readdirSync(path).sort().flatMap((name) => filesUnder(join(path, name)));
}

const bundles = { common: [] };
for (const folder of gameFolders) {
  bundles[folder] = [];
}
for (const name of readdirSync(assetDir).sort()) {
  if (name === "web") {
    continue; // the page's own icons, copied beside it
  }
  const bundle = gameFolders.includes(name) ? name : "common";
  bundles[bundle].push(...filesUnder(join(assetDir, name)));
}

mkdirSync(join(outDir, "assets"), { recursive: true });
const index = {
  bundles: {},
  // What the end screen's side thumbnails open, in a new tab
  content: { 0: "content.html#left", 2: "content.html#right" },
};
for (const [name, files] of Object.entries(bundles)) {
  const parts = [];
  const list = [];
  let offset = 0;
  for (const file of files) {
    const bytes = readFileSync(file);
    list.push([relative(assetDir, file).split("\\").join("/"), offset, bytes.length]);
    parts.push(bytes);
    offset += bytes.length;
  }
  const fileName = `${name}.pack`;
  writeFileSync(join(outDir, "assets", fileName), Buffer.concat(parts));
  index.bundles[name] = { file: fileName, size: offset, files: list };
}
writeFileSync(join(outDir, "assets", "index.json"), JSON.stringify(index));
