// The playground in a real browser: headless Chromium, driven by puppeteer-core, loads the
// page from a local static server and goes through what a user does: opens an example,
// makes an error and sees it at its line, fixes it, downloads the robot file, shares the
// sources with a link, and follows a statement of the code panel to its source line.
// Outputs are checked against the native compiler of the same tree. Saves a screenshot.
//
//   node playground/tests/browser_test.mjs PAGE_DIR NATIVE_ZQ1C SCREENSHOT
import assert from 'node:assert/strict';
import { spawn, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const [pageDir, nativeZq1c, screenshot] = process.argv.slice(2).map((p) => path.resolve(p));
assert.ok(pageDir && nativeZq1c && screenshot, 'usage: browser_test.mjs PAGE_DIR NATIVE_ZQ1C SCREENSHOT');
const examplesDir = path.resolve(path.dirname(new URL(import.meta.url).pathname), '..', '..', 'examples');
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'zq1c-playground-'));

function freePort() {
  return new Promise((resolve) => {
    const server = net.createServer().listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

async function startServer() {
  const port = await freePort();
  const server = spawn('python3', ['-m', 'http.server', String(port), '--bind', '127.0.0.1', '-d', pageDir],
                       { stdio: 'ignore' });
  for (let i = 0; i < 100; ++i) {
    const ready = await new Promise((resolve) => {
      const socket = net.connect(port, '127.0.0.1', () => { socket.end(); resolve(true); });
      socket.on('error', () => resolve(false));
    });
    if (ready) return { server, url: `http://127.0.0.1:${port}/` };
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  server.kill();
  throw new Error('the static server did not start');
}

// The native compile of `source` under `name` with the page's options (-p -l): the
// printed text and the files written.
function nativeCompile(name, source, files = []) {
  const folder = fs.mkdtempSync(path.join(work, 'native-'));
  for (const [other, text] of files) fs.writeFileSync(path.join(folder, other), text);
  fs.writeFileSync(path.join(folder, name), source);
  const run = spawnSync(nativeZq1c, [name, '-p', '-l'], { cwd: folder });
  const stem = name.replace(/\.[^.]*$/, '');
  const read = (file) => (fs.existsSync(path.join(folder, file)) ? fs.readFileSync(path.join(folder, file)) : null);
  return { status: run.status, printed: run.stdout.toString(), robot: read(`${stem}.ZQ0`) };
}

// The compile's result (status, messages, diagnostics, downloads) arrives first...
async function waitForCompile(page, what) {
  await page.waitForFunction((w) => document.querySelector('#status').className === w,
                             { timeout: 10000 }, what);
}

// ...then its details, which fill the robot and code panels.
async function waitForDetails(page) {
  await page.waitForFunction(() => document.querySelector('#status').dataset.details === 'shown', { timeout: 10000 });
}

// The text of every line of the editor, as CodeMirror shows them.
const editorLines = (page) => page.$$eval('.cm-content .cm-line', (lines) => lines.map((l) => l.textContent));

// The number of the line that carries the error marker in the gutter.
const markedLine = (page) => page.evaluate(() => {
  const marker = document.querySelector('.cm-lint-marker-error');
  if (!marker) return null;
  const top = marker.closest('.cm-gutterElement').getBoundingClientRect().top;
  const numbers = [...document.querySelectorAll('.cm-lineNumbers .cm-gutterElement')];
  const same = numbers.find((n) => Math.abs(n.getBoundingClientRect().top - top) < 2);
  return same ? Number(same.textContent) : null;
});

async function moveToLineEnd(page, line) {
  await page.click('.cm-content');
  await page.keyboard.down('Control');
  await page.keyboard.press('Home');
  await page.keyboard.up('Control');
  for (let i = 1; i < line; ++i) await page.keyboard.press('ArrowDown');
  await page.keyboard.press('End');
}

async function main() {
  const { server, url } = await startServer();
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync',
           `--user-data-dir=${path.join(work, 'profile')}`],
  });
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 1400, height: 860 });
    const foreign = [];
    page.on('request', (request) => { if (!request.url().startsWith(url) && !request.url().startsWith('blob:') && !request.url().startsWith('data:')) foreign.push(request.url()); });
    const pageErrors = [];
    page.on('pageerror', (error) => pageErrors.push(String(error)));

    const started = Date.now();
    await page.goto(url);
    await waitForCompile(page, 'ok');
    console.log(`page usable (first compile shown) after ${Date.now() - started} ms`);

    // An example: SCOUT, compiled as the native compiler compiles it.
    const scout = fs.readFileSync(path.join(examplesDir, 'SCOUT.ZQ1'), 'utf8');
    await page.select('#examples', 'SCOUT.ZQ1');
    await page.waitForFunction(() => document.querySelector('#tabs .current').textContent === 'SCOUT.ZQ1');
    await waitForCompile(page, 'ok');
    assert.deepEqual(await editorLines(page), scout.split('\n'));
    const native = nativeCompile('SCOUT.ZQ1', scout);
    assert.equal(native.status, 0);
    assert.equal(await page.$eval('#messages', (e) => e.textContent), native.printed);
    await waitForDetails(page);
    assert.match(await page.$eval('#robot', (e) => e.textContent), /NameScout.*Authorzq1c examples/);

    // An operator with nothing after it ends line 21's expression: the error is shown at 21,
    // in the same words as the native compiler's report.
    const lines = scout.split('\n');
    assert.equal(lines[20].trim(), 'STEPS = STEPS + 1');
    await moveToLineEnd(page, 21);
    await page.keyboard.type(' *');
    await waitForCompile(page, 'failed');
    const broken = lines.map((l, i) => (i === 20 ? l + ' *' : l)).join('\n');
    const nativeBroken = nativeCompile('SCOUT.ZQ1', broken);
    assert.notEqual(nativeBroken.status, 0);
    assert.match(nativeBroken.printed, /SCOUT\.ZQ1\(21\): /);
    assert.equal(await page.$eval('#messages', (e) => e.textContent), nativeBroken.printed);
    assert.match(await page.$eval('#diagnostic', (e) => e.textContent), /^SCOUT\.ZQ1\(21\): ERROR \d+: /);
    await page.waitForSelector('.cm-lint-marker-error');
    assert.equal(await markedLine(page), 21);

    // Fixed again: the error and its marker are gone.
    await page.keyboard.press('Backspace');
    await page.keyboard.press('Backspace');
    await waitForCompile(page, 'ok');
    assert.equal(await page.$('.cm-lint-marker-error'), null);
    assert.equal(await page.$eval('#diagnostic', (e) => e.textContent), '');

    // The downloaded robot file is the native compiler's, byte for byte.
    const downloads = path.join(work, 'downloads');
    fs.mkdirSync(downloads);
    const session = await page.createCDPSession();
    await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
    await page.click('#download-robot');
    const downloaded = path.join(downloads, 'SCOUT.ZQ0');
    for (let i = 0; i < 100 && !fs.existsSync(downloaded); ++i) await new Promise((r) => setTimeout(r, 100));
    assert.ok(fs.existsSync(downloaded), 'no SCOUT.ZQ0 was downloaded');
    assert.ok(fs.readFileSync(downloaded).equals(native.robot), 'the downloaded SCOUT.ZQ0 differs from the native one');

    // The share link opens the same sources in a fresh page of its own.
    await moveToLineEnd(page, 3);
    await page.keyboard.type(' Shared.');
    await waitForCompile(page, 'ok');
    await waitForDetails(page);
    const sharedLines = await editorLines(page);
    await page.click('#share');
    await page.waitForFunction(() => document.querySelector('#share-link').value.includes('#z='));
    const link = await page.$eval('#share-link', (e) => e.value);
    const fresh = await (await browser.createBrowserContext()).newPage();
    await fresh.goto(link);
    await waitForCompile(fresh, 'ok');
    assert.deepEqual(await editorLines(fresh), sharedLines);
    assert.equal(sharedLines[2], lines[2] + ' Shared.');
    assert.deepEqual(await fresh.$$eval('#tabs .tab', (t) => t.map((e) => e.textContent)), ['SCOUT.ZQ1']);
    await fresh.close();

    // A click on the RADAR statement in the code panel selects its line (24) in the editor;
    // a click on a line of the editor marks its statements in the panel.
    await page.click('#panel-tabs button[data-panel="code"]');
    const radarRow = await page.evaluateHandle(() => [...document.querySelectorAll('#code tbody tr')]
      .find((row) => /RADAR/.test(row.cells[2].textContent)));
    assert.ok(radarRow.asElement(), 'no RADAR statement in the code panel');
    await radarRow.asElement().click();
    assert.equal(await page.$eval('.cm-activeLine', (e) => e.textContent), lines[23]);
    assert.equal(await page.evaluate(() => document.getSelection().toString()), lines[23]);
    assert.deepEqual(await page.$$eval('#code tbody tr.selected', (rows) => rows.map((r) => r.dataset.line)), ['24']);
    await moveToLineEnd(page, 21);
    const marked = await page.$$eval('#code tbody tr.selected', (rows) => rows.map((r) => [r.dataset.line, r.cells[2].textContent]));
    assert.ok(marked.length > 0 && marked.every(([line]) => line === '21'), JSON.stringify(marked));

    // HUNTER comes with its include file as a second tab, which its +tactics.zqh line finds.
    const hunter = fs.readFileSync(path.join(examplesDir, 'HUNTER.ZQ1'), 'utf8');
    const tactics = fs.readFileSync(path.join(examplesDir, 'tactics.zqh'), 'utf8');
    await page.select('#examples', 'HUNTER.ZQ1');
    await page.waitForFunction(() => document.querySelector('#tabs .current').firstChild.textContent === 'HUNTER.ZQ1');
    await waitForCompile(page, 'ok');
    assert.deepEqual(await page.$$eval('#tabs .tab', (t) => t.map((e) => e.firstChild.textContent)), ['HUNTER.ZQ1', 'tactics.zqh']);
    assert.equal(await page.$eval('#messages', (e) => e.textContent),
                 nativeCompile('HUNTER.ZQ1', hunter, [['tactics.zqh', tactics]]).printed);

    // The screenshot: SCOUT with its picture.
    await page.select('#examples', 'SCOUT.ZQ1');
    await page.waitForFunction(() => document.querySelector('#tabs .current').firstChild.textContent === 'SCOUT.ZQ1');
    await waitForCompile(page, 'ok');
    await waitForDetails(page);
    await page.click('#panel-tabs button[data-panel="robot"]');
    fs.mkdirSync(path.dirname(screenshot), { recursive: true });
    await page.screenshot({ path: screenshot });

    assert.deepEqual(pageErrors, []);
    assert.deepEqual(foreign, [], 'the page asked other sites');
    console.log(`browser test passed; screenshot in ${screenshot}`);
  } finally {
    await browser.close();
    server.kill();
    fs.rmSync(work, { recursive: true, force: true });
  }
}

await main();
