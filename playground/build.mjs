// Builds the page into OUT_DIR: the bundle of the page and of its worker (esbuild), the
// page and its style, the bundled example robots, and the WebAssembly modules from WASM_DIR.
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
for (const name of ['zq1c.js', 'zq1c.wasm', 'zq1c16.js', 'zq1c16.wasm']) {
  fs.copyFileSync(path.join(wasmDir, name), path.join(outDir, name));
}
