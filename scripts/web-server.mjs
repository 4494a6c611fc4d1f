// A small static file server for the built page: serves one folder, compresses with gzip
// what the browser accepts compressed (the wasm, scripts and asset bundles), and never lists
// folders. Usage: node scripts/web-server.mjs FOLDER [HOST] [PORT]; port 0 picks a free one.
// Prints "serving http://HOST:PORT/" once it listens. Also imported by the browser tests.
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import { extname, join, normalize, resolve, sep } from "node:path";
import { gzipSync } from "node:zlib";
import { fileURLToPath } from "node:url";

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".json": "application/json",
  ".webmanifest": "application/manifest+json",
  ".wasm": "application/wasm",
  ".png": "image/png",
  ".pack": "application/octet-stream",
};
const compressible = new Set([".html", ".js", ".json", ".webmanifest", ".wasm", ".pack"]);

export function serveFolder(folder, host = "127.0.0.1", port = 0) {
  const root = resolve(folder);
  const gzipped = new Map();
  const server = createServer(async (request, response) => {
    try {
      const path = decodeURIComponent(new URL(request.url, "http://x").pathname);
      let file = normalize(join(root, path));
      if (file !== root && !file.startsWith(root + sep)) {
        response.writeHead(403).end();
        return;
      }
      if ((await stat(file).catch(() => null))?.isDirectory()) {
        file = join(file, "index.html");
      }
      let body = await readFile(file);
      const type = extname(file);
      const headers = { "Content-Type": types[type] || "application/octet-stream", "Cache-Control": "no-cache" };
      if (compressible.has(type) && /\bgzip\b/.test(request.headers["accept-encoding"] || "")) {
        if (!gzipped.has(file)) {
          gzipped.set(file, gzipSync(body, { level: 6 }));
        }
        body = gzipped.get(file);
        headers["Content-Encoding"] = "gzip";
      }
      headers["Content-Length"] = body.length;
      response.writeHead(200, headers);
      response.end(request.method === "HEAD" ? undefined : body);
    } catch (error) {
      response.writeHead(error.code === "ENOENT" ? 404 : 500).end();
    }
  });
  return new Promise((done, fail) => {
    server.once("error", fail);
    server.listen(port, host, () => done(server));
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [folder, host = "127.0.0.1", port = "8080"] = process.argv.slice(2);
  if (!folder) {
    console.error("usage: node scripts/web-server.mjs FOLDER [HOST] [PORT]");
    process.exit(2);
  }
  const server = await serveFolder(folder, host, Number(port));
  const address = server.address();
  console.log(`serving http://${address.address}:${address.port}/`);
}
