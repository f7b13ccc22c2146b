// The playground's speed and size (a benchmark, not a test): what the page transfers,
// compressed; how soon it is usable; how soon the worker answers a compile of the typical
// and of the largest robot (the result the editor shows, then the details the panels
// show); and the compile in WebAssembly (in Node) against the library called in a native
// process and against the native zq1c command as a user runs it.
//
//   node playground/bench/bench_page.mjs PAGE_DIR BUILD_DIR [--rounds N]
// BUILD_DIR is the native build: zq1c and libzq1c.a (the library).
import { spawn, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import puppeteer from 'puppeteer-core';

// The engine runs a module's functions first as its baseline compiler made them, and with
// dynamic tiering optimizes each only once it has run a while, in the background: under
// load some functions were still unoptimized after thousands of calls. The benchmark runs
// itself with every function optimized in the background from the start, so that the
// compile it measures after the warm-up is the optimized code, as the native one is.
const EAGER_TIER_UP = '--no-wasm-dynamic-tiering';
if (!process.execArgv.includes(EAGER_TIER_UP)) {
  const run = spawnSync(process.execPath, [EAGER_TIER_UP, ...process.execArgv, ...process.argv.slice(1)], { stdio: 'inherit' });
  process.exit(run.status ?? 1);
}

const args = process.argv.slice(2);
const roundsAt = args.indexOf('--rounds');
const rounds = roundsAt >= 0 ? Number(args.splice(roundsAt, 2)[1]) : 200;
const [pageDir, buildDir] = args.map((p) => path.resolve(p));
const here = path.dirname(new URL(import.meta.url).pathname);
const root = path.resolve(here, '..', '..');
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'zq1c-playground-bench-'));
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const ms = (value, digits = 3) => `${value.toFixed(digits)} ms`;

spawnSync('python3', [path.join(root, 'bench', 'gen_sources.py'), work, '--only', 'TYPICAL.ZQ1', 'BIG.ZQ1'], { stdio: 'inherit' });
const robots = ['TYPICAL.ZQ1', 'BIG.ZQ1'].map((name) => [name, fs.readFileSync(path.join(work, name), 'utf8')]);
console.log(`load average before: ${os.loadavg().map((l) => l.toFixed(2)).join(' ')}`);

// What a first visit transfers (the 32-bit module; the 16-bit one loads when asked for).
let transferred = 0;
for (const name of ['index.html', 'playground.css', 'playground.js', 'worker.js', 'zq1c.js', 'zq1c.wasm']) {
  transferred += zlib.gzipSync(fs.readFileSync(path.join(pageDir, name)), { level: 9 }).length;
}
const module16 = ['zq1c16.js', 'zq1c16.wasm'].reduce((sum, name) => sum + zlib.gzipSync(fs.readFileSync(path.join(pageDir, name)), { level: 9 }).length, 0);
console.log(`transferred on a first visit, gzip -9: ${(transferred / 1024).toFixed(0)} KiB; the 16-bit module adds ${(module16 / 1024).toFixed(0)} KiB`);

// The compile alone, as the module's compile call makes it (no -p, -l, -d), in WebAssembly
// in Node; then the library in a native process on the same request, and the command.
// The first calls (the baseline code, and the module's JavaScript not yet optimized) are
// reported apart ("cold"); the compile is measured once the calls have stopped getting
// faster (windows of ROUNDS calls, for at least two seconds, which the background
// compiles need under load, and at most ten).
const WARM_UP_MS = [2000, 10000];
const COLD_CALLS = 200;
const require = createRequire(import.meta.url);
const zq1c = await require(path.join(pageDir, 'zq1c.js'))({ wasmBinary: fs.readFileSync(path.join(pageDir, 'zq1c.wasm')) });
const wasm = {};
for (const [name, text] of robots) {
  const files = [[name, text]];
  const call = () => {
    const started = process.hrtime.bigint();
    const result = zq1c.compile(files, name);
    if (result.status !== 0) throw new Error(`${name} does not compile in WebAssembly`);
    return Number(process.hrtime.bigint() - started) / 1e6;
  };
  const cold = [];
  for (let i = 0; i < COLD_CALLS; ++i) cold.push(call());
  const warmUpStarted = performance.now();
  let best = median(cold);
  for (;;) {
    const window = [];
    for (let i = 0; i < rounds; ++i) window.push(call());
    const spent = performance.now() - warmUpStarted;
    const faster = median(window) < 0.95 * best;
    best = Math.min(best, median(window));
    if (spent > WARM_UP_MS[1] || (spent > WARM_UP_MS[0] && !faster)) break;
  }
  const times = [];
  for (let i = 0; i < rounds; ++i) times.push(call());
  const detailTimes = [];
  for (let i = 0; i < 20; ++i) {
    zq1c.compile(files, name, { preprocessed: true, listing: true });
    const started = process.hrtime.bigint();
    zq1c.details();
    detailTimes.push(Number(process.hrtime.bigint() - started) / 1e6);
  }
  wasm[name] = { compile: median(times), cold: median(cold), details: median(detailTimes) };
}
const harness = path.join(work, 'native_compile');
const built = spawnSync(process.env.CXX || 'c++', ['-O2', '-std=c++20', '-I', path.join(root, 'src'), path.join(here, 'native_compile.cpp'),
                                                   path.join(buildDir, 'libzq1c.a'), '-o', harness], { stdio: 'inherit' });
if (built.status !== 0) throw new Error('the native harness did not build');
const native = spawnSync(harness, [path.join(buildDir, 'zq1c'), String(rounds), ...robots.map(([name]) => name)], { cwd: work, encoding: 'utf8' });
if (native.status !== 0) throw new Error(native.stderr);
for (const line of native.stdout.trim().split('\n')) {
  const [name, library, command] = line.split(' ');
  const w = wasm[name];
  console.log(`${name}: WebAssembly compile call ${ms(w.compile)}, native library in process ${ms(Number(library))} ` +
              `(${(w.compile / Number(library)).toFixed(1)}x), native zq1c command ${ms(Number(command))} ` +
              `(${(w.compile / Number(command)).toFixed(2)}x); cold, the first ${COLD_CALLS} calls ${ms(w.cold)}; ` +
              `details after -p -l ${ms(w.details)} (medians)`);
}

// The page in Chromium, opened on a share link that carries the robot.
function shareLink(url, name, text) {
  const json = JSON.stringify({ files: [[name, text]], width: 32, debug: false });
  return url + '#z=' + zlib.deflateRawSync(Buffer.from(json)).toString('base64url');
}
const port = await new Promise((resolve) => {
  const server = net.createServer().listen(0, '127.0.0.1', () => { const p = server.address().port; server.close(() => resolve(p)); });
});
const server = spawn('python3', ['-m', 'http.server', String(port), '--bind', '127.0.0.1', '-d', pageDir], { stdio: 'ignore' });
await new Promise((resolve) => setTimeout(resolve, 1000));
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  headless: true,
  args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
         '--disable-background-networking', '--disable-component-update', '--disable-sync',
         `--user-data-dir=${path.join(work, 'profile')}`],
});
const timing = (page) => page.$eval('#status', (e) => [Number(e.dataset.answerMs), Number(e.dataset.detailsMs)]);
const detailsShown = (page) => page.waitForFunction(() => document.querySelector('#status').dataset.details === 'shown', { timeout: 20000 });
try {
  const url = `http://127.0.0.1:${port}/`;
  for (const [name, text] of robots) {
    const usable = [];
    const panels = [];
    const answers = [];
    const details = [];
    for (let i = 0; i < 5; ++i) {
      const page = await browser.newPage();
      await page.goto(shareLink(url, name, text));
      await page.waitForFunction(() => document.querySelector('#status').className === 'ok', { timeout: 20000 });
      usable.push(await page.evaluate(() => performance.now()));
      await detailsShown(page);
      panels.push(await page.evaluate(() => performance.now()));
      // Later compiles of the same text, as typing makes them.
      for (let j = 0; j < 5; ++j) {
        await page.click('#debug');
        await detailsShown(page);
        const [answer, shown] = await timing(page);
        answers.push(answer);
        details.push(shown);
      }
      await page.close();
    }
    console.log(`${name} (${text.length} bytes): page usable with its diagnostics after ${ms(median(usable), 0)}, ` +
                `panels filled after ${ms(median(panels), 0)}; in the worker, first answer ${ms(median(answers), 1)}, ` +
                `details shown ${ms(median(details), 1)} (medians of 5 loads, 25 compiles)`);
  }
} finally {
  await browser.close();
  server.kill();
  fs.rmSync(work, { recursive: true, force: true });
}
console.log(`load average after: ${os.loadavg().map((l) => l.toFixed(2)).join(' ')}`);
