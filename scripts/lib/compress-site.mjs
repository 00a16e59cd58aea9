// Writes FILE.br (Brotli at its best) and FILE.gz (gzip -9) beside each file of a built site, for a
// server that sends them with Content-Encoding (scripts/lib/serve-web.mjs does; see the README for
// a static host). A file that would not shrink by a tenth (the icons' PNG) is left alone; a
// compressed copy left from a file gone or changed is replaced or removed.
//   node scripts/lib/compress-site.mjs build/web
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

const encodings = {
  '.br': (bytes) => zlib.brotliCompressSync(bytes, { params: {
    [zlib.constants.BROTLI_PARAM_QUALITY]: zlib.constants.BROTLI_MAX_QUALITY,
    [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length } }),
  '.gz': (bytes) => zlib.gzipSync(bytes, { level: 9 }),
};

const site = process.argv[2];
if (!site) {
  console.error('usage: node compress-site.mjs SITE_DIR');
  process.exit(2);
}
const all = fs.readdirSync(site, { recursive: true }).map((f) => path.join(site, f)).filter((f) => fs.statSync(f).isFile());
for (const file of all.filter((f) => encodings[path.extname(f)])) fs.rmSync(file);
for (const file of all.filter((f) => !encodings[path.extname(f)])) {
  const bytes = fs.readFileSync(file);
  for (const [suffix, compress] of Object.entries(encodings)) {
    const packed = compress(bytes);
    if (packed.length < bytes.length * 0.9) fs.writeFileSync(file + suffix, packed);
  }
}
