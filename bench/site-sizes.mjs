// The browser build's download: the wasm, the JavaScript and the whole site, raw, gzip -9 and
// brotli at its best, for each site directory given (a site built before a change beside one after).
//   node bench/site-sizes.mjs build/web [OTHER_SITE...]
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

const sizes = (bytes) => ({
  raw: bytes.length,
  gzip: zlib.gzipSync(bytes, { level: 9 }).length,
  brotli: zlib.brotliCompressSync(bytes, {
    params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length },
  }).length,
});
const add = (a, b) => ({ raw: a.raw + b.raw, gzip: a.gzip + b.gzip, brotli: a.brotli + b.brotli });
const shown = (s) => `${s.raw} | ${s.gzip} | ${s.brotli}`;

console.log('| site | file | raw bytes | gzip -9 | brotli |\n|---|---|---|---|---|');
for (const site of process.argv.slice(2)) {
  const files = fs.readdirSync(site, { recursive: true }).map((f) => path.join(site, f)).filter((f) => fs.statSync(f).isFile());
  let total = { raw: 0, gzip: 0, brotli: 0 };
  for (const file of files) {
    const s = sizes(fs.readFileSync(file));
    total = add(total, s);
    if (/\.(wasm|js)$/.test(file) && path.basename(file).startsWith('wordwheel')) console.log(`| ${site} | ${path.basename(file)} | ${shown(s)} |`);
  }
  console.log(`| ${site} | all ${files.length} files | ${shown(total)} |`);
}
