// Builds the page into OUT_DIR: the bundle of the page (with the tour's lessons) and of its
// worker (esbuild), the page, its style and icon, the bundled example robots, and the
// WebAssembly modules from WASM_DIR.
//   node build.mjs WASM_DIR OUT_DIR
import * as esbuild from 'esbuild';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const [wasmDir, outDir] = process.argv.slice(2).map((p) => path.resolve(p));
if (!wasmDir || !outDir) throw new Error('usage: node build.mjs WASM_DIR OUT_DIR');

// Each example robot with the include files its +FILE lines name.
function exampleRobots() {
  const folder = path.join(here, '..', 'examples');
  const names = fs.readdirSync(folder).sort();
  const read = (name) => fs.readFileSync(path.join(folder, name), 'utf8');
  return names.filter((name) => name.endsWith('.ZQ1')).map((name) => {
    const source = read(name);
    const included = [...source.matchAll(/^[ \t]*\+[ \t]*(\S+)/gm)].map((m) => m[1]).filter((n) => names.includes(n));
    return { name, files: [[name, source], ...[...new Set(included)].map((n) => [n, read(n)])] };
  });
}

// favicon.ico, for the browsers and tools that ask for it without reading the page: the
// page's icon (favicon.svg) drawn as 16 x 16 pixels in the icon format (one 32-bit
// bitmap, rows from the bottom, then an all-clear mask).
function faviconIco() {
  const rows = ['................', '.##############.', '.#............#.', '.#.##########.#.', '.#.........##.#.',
                '.#........##..#.', '.#.......##...#.', '.#......##....#.', '.#.....##.....#.', '.#....##......#.',
                '.#...##.......#.', '.#.##########.#.', '.#............#.', '.#............#.', '.##############.', '................'];
  const background = [0x3c, 0x30, 0x24, 0xff];  // blue, green, red, alpha
  const mark = [0xff, 0xd0, 0x7f, 0xff];
  const pixels = Buffer.alloc(16 * 16 * 4);
  rows.forEach((row, y) => [...row].forEach((c, x) => Buffer.from(c === '#' ? mark : background).copy(pixels, ((15 - y) * 16 + x) * 4)));
  const info = Buffer.alloc(40);
  info.writeUInt32LE(40, 0); info.writeInt32LE(16, 4); info.writeInt32LE(32, 8);
  info.writeUInt16LE(1, 12); info.writeUInt16LE(32, 14); info.writeUInt32LE(pixels.length + 64, 20);
  const image = Buffer.concat([info, pixels, Buffer.alloc(64)]);
  const head = Buffer.alloc(22);
  head.writeUInt16LE(1, 2); head.writeUInt16LE(1, 4);
  head[6] = 16; head[7] = 16; head.writeUInt16LE(1, 10); head.writeUInt16LE(32, 12);
  head.writeUInt32LE(image.length, 14); head.writeUInt32LE(22, 18);
  return Buffer.concat([head, image]);
}

fs.rmSync(outDir, { recursive: true, force: true });
fs.mkdirSync(outDir, { recursive: true });
const generated = path.join(outDir, '.generated');
fs.mkdirSync(generated);
fs.writeFileSync(path.join(generated, 'examples.json'), JSON.stringify({ robots: exampleRobots() }));

const common = { bundle: true, minify: true, target: 'es2020', logLevel: 'warning', legalComments: 'none' };
await esbuild.build({
  ...common,
  entryPoints: [path.join(here, 'src', 'main.js')],
  outfile: path.join(outDir, 'playground.js'),
  format: 'iife',
  alias: { 'zq1c-examples': path.join(generated, 'examples.json') },
});
await esbuild.build({ ...common, entryPoints: [path.join(here, 'src', 'worker.js')], outfile: path.join(outDir, 'worker.js'), format: 'iife' });
fs.rmSync(generated, { recursive: true });
fs.copyFileSync(path.join(here, 'index.html'), path.join(outDir, 'index.html'));
fs.copyFileSync(path.join(here, 'style.css'), path.join(outDir, 'playground.css'));
fs.copyFileSync(path.join(here, 'favicon.svg'), path.join(outDir, 'favicon.svg'));
fs.writeFileSync(path.join(outDir, 'favicon.ico'), faviconIco());
for (const name of ['zq1c.js', 'zq1c.wasm', 'zq1c16.js', 'zq1c16.wasm']) {
  fs.copyFileSync(path.join(wasmDir, name), path.join(outDir, name));
}
