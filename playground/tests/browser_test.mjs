// The playground in a real browser: headless Chromium, driven by puppeteer-core, loads the
// page from a local static server and goes through what a user does: opens an example
// without losing the work in the editor (and comes back to it with Back), renames the
// robot and downloads it under that name, makes the commonest error and reads its hint,
// completes a word and goes to a definition, reads a warning, applies quick fixes and
// takes them back, goes Back and Forward between panels, sees three independent errors
// at once, formats a robot and takes it back, shares the sources with a link, opens a
// broken link, does a lesson of the tour, and uses the page on a phone. An accessibility
// audit (axe-core) runs on the page. Outputs are checked against the native compiler of
// the same tree. Saves screenshots.
//
//   node playground/tests/browser_test.mjs PAGE_DIR NATIVE_ZQ1C SCREENSHOT
// The phone's screenshot lands beside SCREENSHOT, as ...-phone.png.
import assert from 'node:assert/strict';
import { spawn, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const [pageDir, nativeZq1c, screenshot] = process.argv.slice(2).map((p) => path.resolve(p));
assert.ok(pageDir && nativeZq1c && screenshot, 'usage: browser_test.mjs PAGE_DIR NATIVE_ZQ1C SCREENSHOT');
const examplesDir = path.resolve(path.dirname(new URL(import.meta.url).pathname), '..', '..', 'examples');
const axeSource = createRequire(import.meta.url).resolve('axe-core/axe.min.js');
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

// The native compile of `source` under `name` with the page's options (-p -l -d): the
// printed text and the robot file.
function nativeCompile(name, source, files = []) {
  const folder = fs.mkdtempSync(path.join(work, 'native-'));
  for (const [other, text] of files) fs.writeFileSync(path.join(folder, other), text);
  fs.writeFileSync(path.join(folder, name), source);
  const run = spawnSync(nativeZq1c, [name, '-p', '-l', '-d'], { cwd: folder });
  const stem = name.replace(/\.[^.]*$/, '');
  const read = (file) => (fs.existsSync(path.join(folder, file)) ? fs.readFileSync(path.join(folder, file)) : null);
  return { status: run.status, printed: run.stdout.toString(), robot: read(`${stem}.ZQ0`) };
}

// The compile's result (status, messages, diagnostics, downloads) arrives first...
async function waitForCompile(page, what) {
  await page.waitForFunction((w) => document.querySelector('#status').className === w, { timeout: 10000 }, what);
}

// ...then its details, which fill the panels and colour the source.
async function waitForDetails(page) {
  await page.waitForFunction(() => document.querySelector('#status').dataset.details === 'shown', { timeout: 10000 });
}

const editorLines = (page) => page.$$eval('.cm-content .cm-line', (lines) => lines.map((l) => l.textContent));
const tabNames = (page) => page.$$eval('#tabs .tab', (tabs) => tabs.map((t) => t.firstChild.textContent));
const currentTab = (page) => page.$eval('#tabs .current', (t) => t.firstChild.textContent);

// Puts `text` in place of the editor's text as a paste would, then compiles at once.
async function pasteSource(page, text) {
  await page.click('.cm-content');
  await page.keyboard.down('Control');
  await page.keyboard.press('a');
  await page.keyboard.up('Control');
  await page.$eval('.cm-content', (content, pasted) => {
    const data = new DataTransfer();
    data.setData('text/plain', pasted);
    content.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
  }, text);
  await page.keyboard.down('Control');
  await page.keyboard.press('Enter');
  await page.keyboard.up('Control');
}

async function pressFormatKey(page) {
  await page.keyboard.down('Shift');
  await page.keyboard.down('Alt');
  await page.keyboard.press('KeyF');
  await page.keyboard.up('Alt');
  await page.keyboard.up('Shift');
}

async function moveToLineEnd(page, line) {
  await page.click('.cm-content');
  await page.keyboard.down('Control');
  await page.keyboard.press('Home');
  await page.keyboard.up('Control');
  for (let i = 1; i < line; ++i) await page.keyboard.press('ArrowDown');
  await page.keyboard.press('End');
}

// The line and column (from 1) of the editor's cursor.
const cursor = (page) => page.evaluate(() => {
  const selection = document.getSelection();
  const line = selection.focusNode.parentElement.closest('.cm-line');
  const lines = [...document.querySelectorAll('.cm-content .cm-line')];
  const range = document.createRange();
  range.setStart(line, 0);
  range.setEnd(selection.focusNode, selection.focusOffset);
  return { line: lines.indexOf(line) + 1, column: range.toString().length + 1 };
});

async function download(page, session, selector, folder, name) {
  await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder });
  await page.click(selector);
  const file = path.join(folder, name);
  for (let i = 0; i < 100 && !fs.existsSync(file); ++i) await new Promise((r) => setTimeout(r, 100));
  assert.ok(fs.existsSync(file), `no ${name} was downloaded`);
  return fs.readFileSync(file);
}

async function audit(page, what) {
  await page.addScriptTag({ path: axeSource });
  const found = await page.evaluate(async () => {
    const result = await window.axe.run(document, { resultTypes: ['violations'] });
    return result.violations.map((v) => ({ id: v.id, impact: v.impact, nodes: v.nodes.map((n) => `${n.target.join(' ')}: ${n.failureSummary}`.slice(0, 300)).slice(0, 6) }));
  });
  const serious = found.filter((v) => v.impact === 'serious' || v.impact === 'critical');
  assert.deepEqual(serious, [], `${what}: serious accessibility findings`);
  return found;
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
    await browser.defaultBrowserContext().overridePermissions(url, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
    const page = await browser.newPage();
    await page.setViewport({ width: 1400, height: 860 });
    const foreign = [];
    page.on('request', (request) => { if (!request.url().startsWith(url) && !/^(blob|data):/.test(request.url())) foreign.push(request.url()); });
    const pageErrors = [];
    page.on('pageerror', (error) => pageErrors.push(String(error)));
    const session = await page.createCDPSession();
    const downloads = path.join(work, 'downloads');
    fs.mkdirSync(downloads);

    const started = Date.now();
    await page.goto(url);
    await waitForCompile(page, 'ok');
    console.log(`page usable (first compile shown) after ${Date.now() - started} ms`);
    const favicon = await fetch(new URL('favicon.ico', url));
    assert.equal(favicon.status, 200);

    // The first robot, edited: a line of one's own on line 1.
    const firstName = await currentTab(page);
    await moveToLineEnd(page, 1);
    await page.keyboard.type(' and mine');
    await waitForCompile(page, 'ok');
    const mine = await editorLines(page);
    assert.match(mine[0], / and mine$/);

    // An example opens as a robot of its own; Back returns to the work, which Ctrl+Z undoes.
    const scout = fs.readFileSync(path.join(examplesDir, 'SCOUT.ZQ1'), 'utf8');
    await page.select('#examples', 'SCOUT.ZQ1');
    await page.waitForFunction(() => document.querySelector('#tabs .current').firstChild.textContent === 'SCOUT.ZQ1');
    await waitForCompile(page, 'ok');
    assert.deepEqual(await editorLines(page), scout.split('\n'));
    assert.equal(await page.$$eval('#robots option', (o) => o.length), 2);
    await page.goBack();
    await page.waitForFunction((name) => document.querySelector('#tabs .current').firstChild.textContent === name, {}, firstName);
    assert.deepEqual(await editorLines(page), mine);
    await page.click('.cm-content');
    await page.keyboard.down('Control');
    await page.keyboard.press('z');
    await page.keyboard.up('Control');
    await page.waitForFunction(() => !document.querySelector('.cm-line').textContent.endsWith(' and mine'));
    await page.goForward();
    await page.waitForFunction(() => document.querySelector('#tabs .current').firstChild.textContent === 'SCOUT.ZQ1');
    await waitForCompile(page, 'ok');
    await waitForDetails(page);
    assert.match(await page.$eval('#robot', (e) => e.textContent), /NameScout.*Authorzq1c examples/);
    // Its colours come from the compiler's scanner: a command word, a header word.
    assert.ok(await page.$$eval('.cm-line .tok-command', (e) => e.some((t) => t.textContent === 'RADAR')));
    assert.ok(await page.$$eval('.cm-line .tok-directive', (e) => e.some((t) => t.textContent === 'ROBOT')));

    // Renamed, the robot is reported and downloaded under its new name, byte for byte the
    // native compiler's.
    await page.click('#rename-file');
    await page.waitForSelector('dialog[open] input');
    await page.$eval('dialog[open] input', (input) => { input.value = ''; });
    await page.type('dialog[open] input', 'PATROL.ZQ1');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.querySelector('#tabs .current').firstChild.textContent === 'PATROL.ZQ1');
    await waitForCompile(page, 'ok');
    const native = nativeCompile('PATROL.ZQ1', scout);
    assert.equal(native.status, 0);
    assert.equal(await page.$eval('#messages', (e) => e.textContent), native.printed);
    assert.match(native.printed, /<PATROL\.ZQ0>/);
    const robotFile = await download(page, session, '#download-robot', downloads, 'PATROL.ZQ0');
    assert.ok(robotFile.equals(native.robot), 'the downloaded PATROL.ZQ0 differs from the native one');
    await waitForDetails(page);
    // The code panel's source column holds the source line, names as the source has them.
    await page.click('#panel-tabs button[data-panel="code"]');
    const radarRow = await page.evaluateHandle(() => [...document.querySelectorAll('#code tbody tr')].find((row) => /RADAR/.test(row.cells[2].textContent)));
    assert.equal(await radarRow.evaluate((row) => row.cells[4].textContent), scout.split('\n')[23]);
    assert.match(await radarRow.evaluate((row) => row.cells[2].textContent), /RADAR SIDE/);
    // A click on the row selects its source line; the row and the line share a colour band.
    await radarRow.asElement().click();
    assert.equal(await page.$eval('.cm-activeLine', (e) => e.textContent), scout.split('\n')[23]);
    const band = await radarRow.evaluate((row) => [...row.classList].find((c) => c.startsWith('band-')));
    assert.ok(band && await page.$eval('.cm-activeLine', (e, b) => e.classList.contains(b), band));
    await radarRow.asElement().hover();
    assert.ok(await page.$eval('.cm-activeLine', (e) => e.classList.contains('lit')));
    await page.hover('.cm-activeLine');
    assert.ok(await radarRow.evaluate((row) => row.classList.contains('lit')));

    // ERROR 17, a jump to a label never defined, is marked at its use with the hint in the
    // tooltip; the Robot panel keeps the last good robot, marked as stale.
    await moveToLineEnd(page, 28);
    assert.equal((await editorLines(page))[27].trim(), 'GOTO PATROL');
    await page.keyboard.press('Enter');
    await page.keyboard.type('GOTO NOWHERE');
    await waitForCompile(page, 'failed');
    await page.waitForSelector('.cm-lintRange-error');
    assert.equal(await page.$eval('.cm-lintRange-error', (e) => e.textContent), 'NOWHERE');
    assert.match(await page.$eval('#diagnostic', (e) => e.textContent), /^PATROL\.ZQ1:29:14: ERROR 17: Unknown label \(Label NOWHERE \?\)$/);
    await page.hover('.cm-lintRange-error');
    await page.waitForSelector('.cm-tooltip-lint .hint');
    assert.match(await page.$eval('.cm-tooltip-lint', (e) => e.textContent), /ERROR 17.*Hint: NOWHERE is used but never defined/);
    await waitForDetails(page);
    await page.click('#panel-tabs button[data-panel="robot"]');
    assert.match(await page.$eval('#robot', (e) => e.textContent), /NameScout/);
    assert.equal(await page.$eval('#stale-note', (e) => e.hidden), false);
    // The problem in the list jumps to its place.
    await moveToLineEnd(page, 1);
    await page.click('#problems .problem');
    assert.deepEqual(await cursor(page), { line: 29, column: 21 });  // behind the name, which is selected
    assert.equal(await page.evaluate(() => document.getSelection().toString()), 'NOWHERE');

    // Completion and go to definition, from the compile's names.
    await page.keyboard.press('End');
    for (let i = 0; i < 'NOWHERE'.length; ++i) await page.keyboard.press('Backspace');
    await page.keyboard.type('PAT');
    await page.waitForFunction(() => [...document.querySelectorAll('.cm-tooltip-autocomplete li[aria-selected]')]
      .some((item) => item.textContent.startsWith('PATROL')));
    await new Promise((r) => setTimeout(r, 150));  // the popup takes no keys in its first 75 ms
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.querySelectorAll('.cm-line')[28].textContent.trim() === 'GOTO PATROL', { timeout: 3000 })
      .catch(async () => { throw new Error(`after completion: ${JSON.stringify((await editorLines(page)).slice(26, 31))}`); });
    await waitForCompile(page, 'ok');
    await page.keyboard.press('ArrowLeft');
    await page.keyboard.press('F12');
    await page.waitForFunction(() => document.querySelector('.cm-activeLine').textContent.startsWith('PATROL:'));
    assert.equal((await cursor(page)).line, 19);
    // Every place of the label, then the label renamed in all of them.
    await waitForDetails(page);
    await page.keyboard.down('Shift');
    await page.keyboard.press('F12');
    await page.keyboard.up('Shift');
    await page.waitForFunction(() => document.querySelectorAll('#references .reference').length > 0);
    assert.deepEqual(await page.$$eval('#references .reference', (l) => l.map((e) => e.textContent)), ['PATROL.ZQ1:19', 'PATROL.ZQ1:28', 'PATROL.ZQ1:29']);
    await page.keyboard.press('F2');
    await page.waitForSelector('dialog[open] input');
    await page.$eval('dialog[open] input', (input) => { input.value = ''; });
    await page.type('dialog[open] input', 'ROUND');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.querySelectorAll('.cm-line')[18].textContent.startsWith('ROUND:'));
    await waitForCompile(page, 'ok');
    const renamed = await editorLines(page);
    assert.deepEqual([renamed[18], renamed[27].trim(), renamed[28].trim()], ['ROUND: STEPS = 0', 'GOTO ROUND', 'GOTO ROUND']);
    assert.ok(!renamed.some((line) => line.includes('PATROL')));

    // Signature help: the forms of the command whose operands are being typed.
    await page.keyboard.down('Control');
    await page.keyboard.press('End');
    await page.keyboard.up('Control');
    await page.keyboard.type('SEND A ');
    await page.waitForFunction(() => (document.querySelector('.cm-tooltip.signature') || {}).textContent === 'SEND Var VarSEND Var');
    assert.deepEqual(await page.$$eval('.cm-tooltip.signature strong', (s) => s.map((e) => e.textContent)), [' Var']);
    for (let i = 0; i < 'SEND A '.length; ++i) await page.keyboard.press('Backspace');
    await page.waitForFunction(() => !document.querySelector('.cm-tooltip.signature'));
    await waitForCompile(page, 'ok');

    // A warning after a good compile: the = of IF(V = 0) (line 5, column 6), with the
    // check's explanation in the tooltip and in the list of problems.
    const header = 'ROBOT "R"\nAUTHOR "A"\n';
    await pasteSource(page, `${header}START:\nV = 1\nIF(V = 0) STEP\nSHOT 1\nGOTO START`);
    await waitForCompile(page, 'ok');
    await waitForDetails(page);
    assert.deepEqual(await page.$$eval('.cm-lintRange-warning', (l) => l.map((e) => e.textContent)), ['=']);
    assert.match(await page.$eval('#problems .problem.warning', (e) => e.textContent), /^PATROL\.ZQ1:5:6: W104: /);
    assert.match(await page.$eval('#problems .explanation', (e) => e.textContent), /^W104, an assignment inside a condition: A single = in a condition assigns/);
    // Its quick fixes, proven by the module as the editor server proves them, are the
    // mark's buttons and the list's.
    await page.waitForSelector('#problems .fix');
    assert.deepEqual(await page.$$eval('#problems .fix', (l) => l.map((e) => e.textContent)), ['Compare with ==', 'Silence W104 here']);
    await page.hover('.cm-lintRange-warning');
    await page.waitForSelector('.cm-tooltip-lint .explanation');
    assert.match(await page.$eval('.cm-tooltip-lint', (e) => e.textContent), /W104: .*==.*IF\(V = 0\) stores into V/);
    assert.deepEqual(await page.$$eval('.cm-tooltip-lint .cm-diagnosticAction', (l) => l.map((e) => e.textContent)), ['Compare with ==', 'Silence W104 here']);

    // A command misspelt: the fix on its mark respells it, and one Ctrl+Z takes the fix
    // back, whatever was typed just before.
    const misspelt = `${header}START:\nRIGTH\nGOTO START`;
    await pasteSource(page, misspelt);
    await waitForCompile(page, 'failed');
    await page.waitForFunction(() => [...document.querySelectorAll('#problems .fix')].some((b) => b.textContent === 'Did you mean RIGHT?'));
    await page.hover('.cm-lintRange-error');
    await page.waitForSelector('.cm-tooltip-lint .cm-diagnosticAction');
    assert.deepEqual(await page.$$eval('.cm-tooltip-lint .cm-diagnosticAction', (l) => l.map((e) => e.textContent)), ['Did you mean RIGHT?']);
    await page.click('.cm-tooltip-lint .cm-diagnosticAction');
    await waitForCompile(page, 'ok');
    assert.deepEqual(await editorLines(page), misspelt.replace('RIGTH', 'RIGHT').split('\n'));
    await page.click('.cm-content');
    await page.keyboard.down('Control');
    await page.keyboard.press('z');
    await page.keyboard.up('Control');
    await page.waitForFunction(() => document.querySelectorAll('.cm-line')[3].textContent === 'RIGTH');
    assert.deepEqual(await editorLines(page), misspelt.split('\n'));
    // A label misspelt, fixed from the list of problems: every use of it respelt.
    const jumps = `${header}START:\nLOOP: STEP\nIF(X > 0) GOTO LOPO\nGOTO LOPO`;
    await pasteSource(page, jumps);
    await waitForCompile(page, 'failed');
    await page.waitForFunction(() => [...document.querySelectorAll('#problems .fix')].some((b) => b.textContent === 'Did you mean LOOP?'));
    await page.click('#problems .fix');
    await waitForCompile(page, 'ok');
    assert.deepEqual(await editorLines(page), jumps.replaceAll('LOPO', 'LOOP').split('\n'));
    await page.keyboard.down('Control');
    await page.keyboard.press('z');
    await page.keyboard.up('Control');
    await page.waitForFunction(() => document.querySelectorAll('.cm-line')[5].textContent === 'GOTO LOPO');
    assert.deepEqual(await editorLines(page), jumps.split('\n'));
    await waitForCompile(page, 'failed');

    // Each switch of panel is a history entry: Back shows the panel before, with the same
    // robot and text; Forward the one after.
    const shownPanel = () => page.$eval('#panel-tabs button.current', (b) => b.dataset.panel);
    const before = await shownPanel();
    assert.notEqual(before, 'listing');
    await page.click('#panel-tabs button[data-panel="listing"]');
    await page.click('#panel-tabs button[data-panel="code"]');
    assert.equal(await page.$eval('#panel-code', (e) => e.hidden), false);
    await page.goBack();
    await page.waitForFunction(() => !document.querySelector('#panel-listing').hidden);
    assert.equal(await shownPanel(), 'listing');
    await page.goBack();
    await page.waitForFunction((name) => !document.querySelector(`#panel-${name}`).hidden, {}, before);
    await page.goForward();
    await page.waitForFunction(() => !document.querySelector('#panel-listing').hidden);
    assert.equal(await currentTab(page), 'PATROL.ZQ1');
    assert.deepEqual(await editorLines(page), jumps.split('\n'));

    // Three independent errors at once, each marked at its columns; Format refuses the
    // program, naming the line of its first error.
    await pasteSource(page, `${header}START:\nV = 1 +\nGOTO NOWHERE\nSTEPP\nGOTO START`);
    await waitForCompile(page, 'failed');
    await waitForDetails(page);
    assert.deepEqual(await page.$$eval('.cm-lintRange-error', (l) => l.map((e) => e.textContent)), ['+', 'NOWHERE', 'STEPP']);
    assert.equal(await page.$$eval('#problems .problem.error', (l) => l.length), 3);
    await pressFormatKey(page);
    await page.waitForFunction(() => /^Not formatted/.test(document.querySelector('#format-note').textContent));
    assert.match(await page.$eval('#format-note', (e) => e.textContent), /^Not formatted: line 4: .*ERROR 33/);

    // Format on a scrambled robot gives the one style (blocks by four spaces, blanks around
    // operators), proven; undo brings the scrambled text back, and the key formats again.
    const scrambled = `${header}MAIN()\n  {\n  CNT=0\nWHILE(CNT<10){\nCNT=CNT+1\n        IF(CNT==5) CONTINUE\n  }\n}`;
    const tidy = `${header}MAIN()\n{\n    CNT = 0\n    WHILE(CNT < 10){\n        CNT = CNT + 1\n        IF(CNT == 5) CONTINUE\n    }\n}\n`;
    await pasteSource(page, scrambled);
    await waitForCompile(page, 'ok');
    await page.click('#format');
    await page.waitForFunction(() => /is formatted/.test(document.querySelector('#format-note').textContent));
    assert.deepEqual(await editorLines(page), tidy.split('\n'));
    assert.match(await page.$eval('#format-note', (e) => e.textContent), /proven to give the same robot file in both widths/);
    await page.click('.cm-content');
    await page.keyboard.down('Control');
    await page.keyboard.press('z');
    await page.keyboard.up('Control');
    await page.waitForFunction(() => document.querySelectorAll('.cm-line')[3].textContent === '  {');
    assert.deepEqual(await editorLines(page), scrambled.split('\n'));
    await pressFormatKey(page);
    await page.waitForFunction(() => document.querySelectorAll('.cm-line')[3].textContent === '{');
    assert.deepEqual(await editorLines(page), tidy.split('\n'));
    await waitForCompile(page, 'ok');

    await audit(page, 'the playground');
    fs.mkdirSync(path.dirname(screenshot), { recursive: true });
    await page.screenshot({ path: screenshot });

    // The share link is copied with one click and opens the same sources, with the
    // compiler's version, in a fresh page.
    await page.click('#share');
    await page.waitForFunction(() => document.querySelector('#share-link').value.includes('#z='));
    const link = await page.$eval('#share-link', (e) => e.value);
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), link);
    assert.match(await page.$eval('#announce', (e) => e.textContent), /copied/);
    const shared = await editorLines(page);
    const fresh = await (await browser.createBrowserContext()).newPage();
    await fresh.goto(link);
    await waitForCompile(fresh, 'ok');
    assert.deepEqual(await editorLines(fresh), shared);
    // A link that cannot be read says so, and the page works on.
    await fresh.goto(url + '#z=' + 'A'.repeat(99));
    await fresh.reload();
    await waitForCompile(fresh, 'ok');
    assert.match(await fresh.$eval('#link-problem', (e) => (e.hidden ? '' : e.textContent)), /^This share link cannot be opened: it is cut short or changed\.$/);
    await fresh.close();

    // A lesson of the tour: its checks fail on the start and pass on the solution.
    await page.click('#panel-tabs button[data-panel="tour"]');
    for (let i = 0; i < 8; ++i) await page.click('#lesson-next');
    assert.match(await page.$eval('#lesson-title', (e) => e.textContent), /^Lesson 9 of \d+: FOR$/);
    await page.click('#lesson-start');
    await page.waitForFunction(() => document.querySelector('#tabs .current').firstChild.textContent === 'TURNS.ZQ1');
    await page.waitForFunction(() => document.querySelectorAll('#lesson-checks .check.failed').length > 0);
    assert.equal(await page.$eval('#lesson-done', (e) => e.hidden), true);
    await page.click('#lesson-show-solution');
    await page.click('#lesson-use-solution');
    await page.waitForFunction(() => !document.querySelector('#lesson-done').hidden, { timeout: 10000 });
    assert.deepEqual(await page.$$eval('#lesson-checks .check', (l) => l.map((e) => e.className)), ['check passed', 'check passed']);
    assert.ok((await editorLines(page)).some((line) => line.includes('FOR(')));

    // A robot deleted, after asking, is gone from the menu and from the browser's store.
    const robotsBefore = await page.$$eval('#robots option', (o) => o.length);
    await page.click('#delete-robot');
    await page.waitForSelector('dialog[open] button[value="yes"]');
    await page.click('dialog[open] button[value="yes"]');
    await page.waitForFunction((n) => document.querySelectorAll('#robots option').length === n - 1, {}, robotsBefore);
    assert.equal(await page.evaluate(() => JSON.parse(localStorage.getItem('zq1c-playground')).robots.length), robotsBefore - 1);

    // On a phone (here in the dark theme) the panels stack under a usable editor, with no
    // sideways scrolling.
    const phone = await browser.newPage();
    await phone.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: 'dark' }]);
    await phone.setViewport({ width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 2 });
    // The tour has an address of its own: ?lesson=N opens lesson N and its robot.
    await phone.goto(url + '?lesson=3');
    await phone.waitForFunction(() => document.querySelector('#tabs .current').firstChild.textContent === 'LOOK.ZQ1');
    assert.match(await phone.$eval('#lesson-title', (e) => e.textContent), /^Lesson 3 of \d+: Looking around$/);
    assert.equal(await phone.$eval('#panel-tour', (e) => e.hidden), false);
    await waitForCompile(phone, 'ok');
    await waitForDetails(phone);
    const layout = await phone.evaluate(() => ({
      pageWidth: document.documentElement.scrollWidth,
      editor: document.querySelector('#editor').getBoundingClientRect().toJSON(),
      panels: document.querySelector('#right').getBoundingClientRect().toJSON(),
    }));
    assert.ok(layout.pageWidth <= 390, `the page is ${layout.pageWidth} px wide`);
    assert.ok(layout.editor.width >= 370 && layout.editor.height >= 400, JSON.stringify(layout.editor));
    assert.ok(layout.panels.top >= layout.editor.bottom, 'the panels are not under the editor');
    await audit(phone, 'the playground on a phone, dark');
    await phone.screenshot({ path: screenshot.replace(/\.png$/, '-phone.png') });
    await phone.close();

    assert.deepEqual(pageErrors, []);
    assert.deepEqual(foreign, [], 'the page asked other sites');
    console.log(`browser test passed; screenshots in ${path.dirname(screenshot)}`);
  } finally {
    await browser.close();
    server.kill();
    fs.rmSync(work, { recursive: true, force: true });
  }
}

await main();
