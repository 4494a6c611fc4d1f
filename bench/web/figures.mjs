// The web version's figures, in one run on this machine: the sizes of what is served (raw and
// gzip-compressed, as scripts/web-server.mjs serves them), a cold load's time to the first
// frame of the dot-to-dot intro and the bytes it fetched, and the frame time of the dot game
// in play (level 1, seven dots joined: the scene of bench/dots) in headless chromium.
// Environment: GAMES_WEB_SITE, GAMES_PLAYWRIGHT, GAMES_DOTS_SESSION (as for tests/web).
// Prints one JSON object.
import { createRequire } from "node:module";
import { mkdtempSync, readdirSync, readFileSync, rmSync, statSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, relative } from "node:path";
import { gzipSync } from "node:zlib";
import { execFileSync } from "node:child_process";
import { serveFolder } from "../../scripts/web-server.mjs";

const require = createRequire(join(process.env.GAMES_PLAYWRIGHT, "/"));
const { chromium } = require("playwright-core");
const site = process.env.GAMES_WEB_SITE;

function filesUnder(path) {
  return statSync(path).isFile() ? [path] : readdirSync(path).flatMap((name) => filesUnder(join(path, name)));
}

function sizes() {
  const groups = { wasm: [0, 0], scripts: [0, 0], assets: [0, 0], page: [0, 0] };
  for (const file of filesUnder(site)) {
    const bytes = readFileSync(file);
    const name = relative(site, file);
    const group = name.endsWith(".wasm") ? "wasm" : name.endsWith(".js") ? "scripts"
      : name.startsWith("assets/") ? "assets" : "page";
    groups[group][0] += bytes.length;
    groups[group][1] += gzipSync(bytes, { level: 6 }).length;
  }
  const total = Object.values(groups).reduce((sum, [raw, gz]) => [sum[0] + raw, sum[1] + gz], [0, 0]);
  const mb = (n) => Number((n / 1e6).toFixed(2));
  return Object.fromEntries([...Object.entries(groups), ["total", total]].map(([k, [raw, gz]]) => [k, { rawMB: mb(raw), gzipMB: mb(gz) }]));
}

async function launch() {
  const profile = mkdtempSync(join(tmpdir(), "games-web-bench-"));
  const args = ["--enable-unsafe-swiftshader", "--use-angle=swiftshader", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", "--no-first-run", "--disable-quic"];
  if (process.getuid && process.getuid() === 0) {
    args.push("--no-sandbox");
  }
  const executablePath = execFileSync("sh", ["-c", "command -v chromium"]).toString().trim();
  const context = await chromium.launchPersistentContext(profile, {
    executablePath, headless: true, args, viewport: { width: 1280, height: 800 }, deviceScaleFactor: 1,
  });
  return { context, close: async () => { await context.close(); rmSync(profile, { recursive: true, force: true }); } };
}

// From navigation start to the first animation frame with the game's intro on stage, and what
// was fetched until then; a fresh profile each time, so nothing is cached.
async function coldLoad(base, runs) {
  const results = [];
  for (let i = 0; i < runs; ++i) {
    const browser = await launch();
    const page = browser.context.pages()[0];
    await page.addInitScript(() => {
      const onStage = (node) => node && (node.class === "StartGameLayer" ||
        (node.children || []).some(onStage) || onStage(node.incoming));
      const poll = () => {
        if (window.gamesTest?.started && onStage(window.gamesTest.dump().scene)) {
          const fetched = performance.getEntriesByType("resource").concat(performance.getEntriesByType("navigation"))
            .reduce((sum, entry) => sum + entry.transferSize, 0);
          window.firstIntroFrame = { ms: performance.now(), fetchedBytes: fetched };
          return;
        }
        requestAnimationFrame(poll);
      };
      requestAnimationFrame(poll);
    });
    await page.goto(`${base}#game=2`);
    await page.waitForFunction(() => window.firstIntroFrame, null, { timeout: 30000 });
    results.push(await page.evaluate(() => window.firstIntroFrame));
    await browser.close();
  }
  results.sort((a, b) => a.ms - b.ms);
  const median = results[Math.floor(results.length / 2)];
  return { runs, medianMs: Math.round(median.ms), fetchedMB: Number((median.fetchedBytes / 1e6).toFixed(2)) };
}

// The dot game in play, stepped by the test interface; each frame is followed by a one-pixel
// read of the canvas, which waits for the drawing to finish, as the native benchmark does.
async function frameTime(base, frames) {
  const browser = await launch();
  const page = browser.context.pages()[0];
  await page.goto(`${base}?test&seed=4#game=2`);
  await page.waitForFunction(() => window.gamesTest?.started);
  let dots = 0;
  for (const line of readFileSync(process.env.GAMES_DOTS_SESSION, "utf8").split("\n")) {
    const [command, ...values] = line.trim().split(/\s+/);
    if (command === "wait" && dots < 9) {
      await page.evaluate((n) => gamesTest.frames(n), Math.round(Number(values[0]) * 60));
    } else if (command === "tap" && dots < 9) {
      // the play button, level 1, then seven dots
      await page.mouse.move(Number(values[0]), 800 - Number(values[1]));
      await page.mouse.down();
      await page.evaluate(() => gamesTest.frames(1));
      await page.mouse.up();
      ++dots;
    }
  }
  await page.evaluate(() => gamesTest.frames(90));
  const times = await page.evaluate((count) => {
    const gl = document.getElementById("canvas").getContext("webgl");
    const pixel = new Uint8Array(4);
    const out = [];
    for (let i = 0; i < count; ++i) {
      const start = performance.now();
      gamesTest.frames(1);
      gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, pixel);
      out.push(performance.now() - start);
    }
    return out;
  }, frames);
  await browser.close();
  times.sort((a, b) => a - b);
  return { frames, medianMs: Number(times[Math.floor(times.length / 2)].toFixed(2)),
           p90Ms: Number(times[Math.floor(times.length * 0.9)].toFixed(2)) };
}

const server = await serveFolder(site);
const base = `http://127.0.0.1:${server.address().port}/`;
try {
  const figures = { sizes: sizes(), coldLoad: await coldLoad(base, 5), dotsFrame: await frameTime(base, 300) };
  console.log(JSON.stringify(figures, null, 2));
} finally {
  server.close();
}
