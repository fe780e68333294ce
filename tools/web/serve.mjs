// Serves the browser build on this machine only, with the headers the game needs: the right
// types, the gzip copies the build made when the browser takes gzip, no caching by the HTTP
// cache (the service worker keeps the offline copy), and cross-origin isolation.
// Usage: node tools/web/serve.mjs SITE_FOLDER [PORT]   (PORT 0 picks a free one)
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import { extname, join, normalize, sep } from "node:path";

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".webmanifest": "application/manifest+json",
  ".json": "application/json",
  ".svg": "image/svg+xml",
  ".png": "image/png",
  ".txt": "text/plain; charset=utf-8",
};

export function serve(root, port = 0, host = "127.0.0.1") {
  const base = normalize(root + sep);
  const server = createServer(async (request, response) => {
    try {
      const url = new URL(request.url, "http://localhost");
      let path = decodeURIComponent(url.pathname);
      if (path.endsWith("/")) {
        path += "index.html";
      }
      const file = normalize(join(base, path));
      if (!file.startsWith(base) || !(await stat(file)).isFile()) {
        throw new Error("not found");
      }
      const headers = {
        "Content-Type": TYPES[extname(file)] || "application/octet-stream",
        "Cache-Control": "no-cache",
        "Cross-Origin-Opener-Policy": "same-origin",
        "Cross-Origin-Embedder-Policy": "require-corp",
        "X-Content-Type-Options": "nosniff",
        Vary: "Accept-Encoding",
      };
      let body;
      const gzip = /\bgzip\b/.test(request.headers["accept-encoding"] || "");
      if (gzip) {
        body = await readFile(file + ".gz").catch(() => null);
        if (body) {
          headers["Content-Encoding"] = "gzip";
        }
      }
      body = body || (await readFile(file));
      headers["Content-Length"] = body.length;
      response.writeHead(200, headers);
      response.end(request.method === "HEAD" ? undefined : body);
    } catch {
      response.writeHead(404, { "Content-Type": "text/plain" });
      response.end("not found\n");
    }
  });
  return new Promise((resolve) => {
    server.listen(port, host, () => resolve(server));
  });
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [root, port] = process.argv.slice(2);
  if (!root) {
    console.error("usage: node serve.mjs SITE_FOLDER [PORT]");
    process.exit(2);
  }
  const server = await serve(root, Number(port || 8080));
  console.log(`Torchdeep is served at http://127.0.0.1:${server.address().port}/ (Ctrl+C stops)`);
}
