// Serves a static site on 127.0.0.1: scripts/play --web, the browser test and bench/web.
//   node scripts/lib/serve-web.mjs DIR [PORT]     (PORT 0: any free port)
// Prints "serving DIR at http://127.0.0.1:PORT/" once it listens. serve(dir, port, { cacheControl })
// sends another Cache-Control than no-cache (the browser test plays a host that lets files be kept).
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm', '.json': 'application/json', '.webmanifest': 'application/manifest+json',
  '.png': 'image/png', '.svg': 'image/svg+xml', '.ttf': 'font/ttf', '.data': 'application/octet-stream',
};

export function serve(dir, port = 0, { cacheControl = 'no-cache' } = {}) {
  const root = path.resolve(dir);
  const server = http.createServer((request, response) => {
    let name;
    try {
      name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    } catch {
      response.writeHead(400).end();
      return;
    }
    if (name.endsWith('/')) name += 'index.html';
    const file = path.join(root, path.normalize(name));
    // Nothing outside the site, and no links out of it.
    if (!file.startsWith(root + path.sep) || request.method !== 'GET' && request.method !== 'HEAD') {
      response.writeHead(404).end();
      return;
    }
    fs.lstat(file, (error, info) => {
      if (error || !info.isFile()) {
        response.writeHead(404).end();
        return;
      }
      response.writeHead(200, {
        'Content-Type': types[path.extname(file)] || 'application/octet-stream',
        'Content-Length': info.size,
        'Cache-Control': cacheControl,
      });
      if (request.method === 'HEAD') response.end();
      else fs.createReadStream(file).pipe(response);
    });
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolve(server));
  });
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [dir, port] = process.argv.slice(2);
  if (!dir) {
    console.error('usage: node serve-web.mjs DIR [PORT]');
    process.exit(2);
  }
  serve(dir, Number(port || 0)).then(
    (server) => console.log(`serving ${dir} at http://127.0.0.1:${server.address().port}/`),
    (error) => {
      console.error(`cannot serve on port ${port}: ${error.message}`);
      process.exit(1);
    });
}
