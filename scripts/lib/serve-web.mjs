// Serves a static site on 127.0.0.1: scripts/play --web, the browser test and bench/web.
//   node scripts/lib/serve-web.mjs DIR [PORT]     (PORT 0: any free port)
// Prints "serving DIR at http://127.0.0.1:PORT/" once it listens. A file's FILE.br or FILE.gz
// beside it (scripts/build-web writes them) is sent instead, with Content-Encoding, to a browser
// that takes that encoding, unless the file changed after it; serve(dir, port, { compressed: false }) sends every file as it is (a
// host that does not compress). serve(dir, port, { cacheControl }) sends another Cache-Control than
// no-cache (the browser test plays a host that lets files be kept).
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm', '.json': 'application/json', '.webmanifest': 'application/manifest+json',
  '.png': 'image/png', '.svg': 'image/svg+xml', '.ttf': 'font/ttf', '.data': 'application/octet-stream',
};

// The encodings a request takes, best first, among those the site keeps copies in.
function encodingsTaken(request) {
  const taken = String(request.headers['accept-encoding'] || '').split(',')
    .map((part) => part.trim().split(';'))
    .filter(([, q]) => !q || Number(q.trim().replace(/^q=/, '')) > 0)
    .map(([name]) => name.trim().toLowerCase());
  return [['br', '.br'], ['gzip', '.gz']].filter(([name]) => taken.includes(name));
}

// The file to send: the compressed copy the request takes, if there is one not older than the file
// (a file changed since the build was compressed is sent as it is), else the file itself.
function chooseCopy(file, request, compressed, done) {
  const copies = compressed ? encodingsTaken(request) : [];
  fs.lstat(file, (error, original) => {
    if (error || !original.isFile()) {
      done(null);
      return;
    }
    const next = (i) => {
      if (i >= copies.length) {
        done({ path: file, info: original, encoding: null });
        return;
      }
      const [encoding, suffix] = copies[i];
      fs.lstat(file + suffix, (missing, info) => (missing || !info.isFile() || info.mtimeMs < original.mtimeMs
        ? next(i + 1) : done({ path: file + suffix, info, encoding })));
    };
    next(0);
  });
}

export function serve(dir, port = 0, { cacheControl = 'no-cache', compressed = true } = {}) {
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
    chooseCopy(file, request, compressed, (copy) => {
      if (!copy) {
        response.writeHead(404).end();
        return;
      }
      response.writeHead(200, {
        'Content-Type': types[path.extname(file)] || 'application/octet-stream',
        'Content-Length': copy.info.size,
        'Cache-Control': cacheControl,
        ...(compressed ? { Vary: 'Accept-Encoding' } : {}),
        ...(copy.encoding ? { 'Content-Encoding': copy.encoding } : {}),
      });
      if (request.method === 'HEAD') response.end();
      else fs.createReadStream(copy.path).pipe(response);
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
