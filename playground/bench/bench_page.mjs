// The playground's speed and size (a benchmark, not a test): what the page transfers,
// compressed; how soon it is usable; how long the worker takes for the typical and the
// largest robot; the typical robot in WebAssembly (in Node) against the native compiler.
//
//   node playground/bench/bench_page.mjs PAGE_DIR BUILD_DIR
import { spawn, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import puppeteer from 'puppeteer-core';

const [pageDir, buildDir] = process.argv.slice(2).map((p) => path.resolve(p));
const root = path.resolve(path.dirname(new URL(import.meta.url).pathname), '..', '..');
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'zq1c-playground-bench-'));
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

spawnSync('python3', [path.join(root, 'bench', 'gen_sources.py'), work, '--only', 'TYPICAL.ZQ1', 'BIG.ZQ1'], { stdio: 'inherit' });
const typical = fs.readFileSync(path.join(work, 'TYPICAL.ZQ1'), 'utf8');
const big = fs.readFileSync(path.join(work, 'BIG.ZQ1'), 'utf8');

// What a first visit transfers (the 32-bit module; the 16-bit one loads when asked for).
let transferred = 0;
for (const name of ['index.html', 'playground.css', 'playground.js', 'worker.js', 'zq1c.js', 'zq1c.wasm']) {
  transferred += zlib.gzipSync(fs.readFileSync(path.join(pageDir, name)), { level: 9 }).length;
}
console.log(`transferred on a first visit, gzip -9: ${(transferred / 1024).toFixed(0)} KiB`);

// The typical robot: the compile call in WebAssembly (Node) against a run of the native compiler.
const require = createRequire(import.meta.url);
const zq1c = await require(path.join(pageDir, 'zq1c.js'))({ wasmBinary: fs.readFileSync(path.join(pageDir, 'zq1c.wasm')) });
const files = [['TYPICAL.ZQ1', Buffer.from(typical)]];
for (let i = 0; i < 20; ++i) zq1c.compile(files, 'TYPICAL.ZQ1', false, false, false);
const wasmTimes = [];
for (let i = 0; i < 200; ++i) {
  const started = process.hrtime.bigint();
  zq1c.compile(files, 'TYPICAL.ZQ1', false, false, false);
  wasmTimes.push(Number(process.hrtime.bigint() - started) / 1e6);
}
const nativeTimes = [];
for (let i = 0; i < 200; ++i) {
  const started = process.hrtime.bigint();
  spawnSync(path.join(buildDir, 'zq1c'), ['TYPICAL.ZQ1'], { cwd: work });
  nativeTimes.push(Number(process.hrtime.bigint() - started) / 1e6);
}
console.log(`typical robot: WebAssembly compile call ${median(wasmTimes).toFixed(3)} ms, ` +
            `native zq1c run (process included) ${median(nativeTimes).toFixed(3)} ms (medians of 200)`);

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
try {
  const url = `http://127.0.0.1:${port}/`;
  for (const [name, text] of [['TYPICAL.ZQ1', typical], ['BIG.ZQ1', big]]) {
    const usable = [];
    const compiles = [];
    for (let i = 0; i < 5; ++i) {
      const page = await browser.newPage();
      await page.goto(shareLink(url, name, text));
      await page.waitForFunction(() => document.querySelector('#status').className === 'ok', { timeout: 20000 });
      usable.push(await page.evaluate(() => performance.now()));
      // Later compiles of the same text, as typing makes them.
      for (let j = 0; j < 5; ++j) {
        await page.click('#debug');
        await page.waitForFunction(() => document.querySelector('#status').className === 'ok', { timeout: 20000 });
        compiles.push(Number(/compiled in ([\d.]+) ms/.exec(await page.$eval('#status', (e) => e.textContent))[1]));
      }
      await page.close();
    }
    console.log(`${name} (${text.length} bytes): page usable with its result after ${median(usable).toFixed(0)} ms, ` +
                `compile in the worker ${median(compiles).toFixed(1)} ms (medians)`);
  }
} finally {
  await browser.close();
  server.kill();
  fs.rmSync(work, { recursive: true, force: true });
}
