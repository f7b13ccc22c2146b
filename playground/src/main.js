// The playground page: the editor with a tab per file, the compile in a worker after each
// change, and the panels that show what came of it.
import { EditorState } from '@codemirror/state';
import { EditorView, keymap, lineNumbers, highlightActiveLine, highlightActiveLineGutter, drawSelection } from '@codemirror/view';
import { defaultKeymap, history, historyKeymap } from '@codemirror/commands';
import { syntaxHighlighting, defaultHighlightStyle, bracketMatching } from '@codemirror/language';
import { setDiagnostics, lintGutter } from '@codemirror/lint';
import { zq1Language } from './zq1_language.js';
import { encodeShare, decodeShare } from './share.js';
import examples from 'zq1c-examples';  // the bundled robots, gathered by build.mjs

const $ = (selector) => document.querySelector(selector);
const COMPILE_DELAY_MS = 150;

const worker = new Worker('worker.js');
const page = {
  tabs: [],            // {name, state}
  current: 0,
  width: 32,
  debug: false,
  result: null,        // the last compile's answer: its result, then its details
  requestId: 0,
  sentAt: 0,
  timer: null,
};

// ---- Editor and tabs ------------------------------------------------------------------

function newState(text) {
  return EditorState.create({
    doc: text,
    extensions: [
      lineNumbers(), highlightActiveLineGutter(), highlightActiveLine(), drawSelection(), history(),
      bracketMatching(), lintGutter(), zq1Language, syntaxHighlighting(defaultHighlightStyle),
      keymap.of([...defaultKeymap, ...historyKeymap]),
    ],
  });
}

const view = new EditorView({
  parent: $('#editor'),
  dispatchTransactions(transactions, editor) {
    editor.update(transactions);
    page.tabs[page.current].state = editor.state;
    if (transactions.some((t) => t.docChanged)) scheduleCompile();
    if (transactions.some((t) => t.selection || t.docChanged)) markStatementsOfCursor();
  },
});

function openProject(files, { width = 32, debug = false } = {}) {
  page.tabs = files.map(([name, text]) => ({ name, state: newState(text) }));
  page.width = width;
  page.debug = debug;
  $('#width16').checked = width === 16;
  $('#debug').checked = debug;
  showTab(0);
  compileNow();
}

function showTab(index) {
  page.current = index;
  view.setState(page.tabs[index].state);
  renderTabs();
  showDiagnostics();
}

function renderTabs() {
  const bar = $('#tabs');
  bar.replaceChildren(...page.tabs.map((tab, index) => {
    const button = document.createElement('button');
    button.textContent = tab.name;
    button.className = index === page.current ? 'tab current' : 'tab';
    button.title = index === 0 ? 'the robot source' : 'an include file, found by +' + tab.name;
    button.onclick = () => showTab(index);
    if (index > 0) {
      const close = document.createElement('span');
      close.textContent = ' ×';
      close.className = 'close';
      close.onclick = (event) => { event.stopPropagation(); removeTab(index); };
      button.append(close);
    }
    return button;
  }));
}

function addIncludeFile() {
  const name = prompt('Name of the include file (as the +NAME line writes it):', 'MORE.ZQH');
  if (!name || page.tabs.some((tab) => tab.name === name)) return;
  page.tabs.push({ name, state: newState('') });
  showTab(page.tabs.length - 1);
  compileNow();
}

function removeTab(index) {
  page.tabs.splice(index, 1);
  showTab(Math.min(page.current, page.tabs.length - 1));
  compileNow();
}

// ---- The compile ----------------------------------------------------------------------

function projectFiles() {
  return page.tabs.map((tab) => [tab.name, tab.state.doc.toString()]);
}

function scheduleCompile() {
  clearTimeout(page.timer);
  page.timer = setTimeout(compileNow, COMPILE_DELAY_MS);
}

function compileNow() {
  clearTimeout(page.timer);
  page.requestId += 1;
  $('#status').textContent = 'compiling…';
  $('#status').className = 'busy';
  $('#status').dataset.details = '';
  page.sentAt = performance.now();
  worker.postMessage({ id: page.requestId, files: projectFiles(), source: page.tabs[0].name,
                       width: page.width, debug: page.debug });
}

// A compile's answer comes in two parts: the result, which the editor shows at once, then
// the details (the inspection and the statements) for the panels.
worker.onmessage = (event) => {
  const data = event.data;
  if (data.id !== page.requestId) return;  // a newer compile is on its way
  if (data.failure) {
    $('#status').textContent = 'the compiler failed: ' + data.failure;
    return;
  }
  if (data.part === 'result') {
    page.result = { ...data, statements: [], inspection: null };
    showResult();
    // From the request to the diagnostics shown, for the benchmark.
    $('#status').dataset.answerMs = (performance.now() - page.sentAt).toFixed(1);
  } else if (data.part === 'details' && page.result && page.result.id === data.id) {
    Object.assign(page.result, JSON.parse(data.details));
    showDetails();
    $('#status').dataset.detailsMs = (performance.now() - page.sentAt).toFixed(1);
    $('#status').dataset.details = 'shown';
  }
};

// The tab of a file the compile names; include files are named as the +FILE line wrote them.
function tabOfFile(fileIndex) {
  const name = page.result.fileNames[fileIndex];
  const found = page.tabs.findIndex((tab) => tab.name === name);
  return found >= 0 ? found : (fileIndex === 0 ? 0 : -1);
}

function showDiagnostics() {
  const result = page.result;
  const diagnostics = [];
  if (result && result.status !== 0 && result.error.hasLine && tabOfFile(result.error.fileIndex) === page.current) {
    const doc = view.state.doc;
    const line = doc.line(Math.min(Math.max(result.error.line, 1), doc.lines));
    diagnostics.push({ from: line.from, to: line.to, severity: 'error', message: errorText(result.error) });
  }
  view.dispatch(setDiagnostics(view.state, diagnostics));
}

function errorText(error) {
  const reason = error.exprReason ? ` (${error.exprReason})` : '';
  return error.kind === 2 ? `TextError ${error.number}: ${error.message}` : `ERROR ${error.number}: ${error.message}${reason}`;
}

function showResult() {
  const result = page.result;
  const ok = result.status === 0;
  $('#status').textContent = ok ? `compiled in ${result.compileMs.toFixed(1)} ms` : 'error';
  $('#status').className = ok ? 'ok' : 'failed';
  $('#messages').textContent = result.printed;
  const error = $('#diagnostic');
  if (ok) {
    error.textContent = '';
    error.removeAttribute('data-line');
  } else {
    const where = result.error.hasLine ? `${result.error.fileName}(${result.error.line}): ` : '';
    error.textContent = where + errorText(result.error);
    error.dataset.line = result.error.hasLine ? String(result.error.line) : '';
  }
  showDiagnostics();
  showDownloads();
}

// The panels: the robot, the code, the listing and the preprocessed text.
function showDetails() {
  const result = page.result;
  renderRobot(result.inspection);
  renderCode(result);
  $('#listing').textContent = result.outputs.listing ? new TextDecoder().decode(result.outputs.listing.bytes) : '';
  $('#preprocessed').textContent = result.outputs.preprocessed ? new TextDecoder().decode(result.outputs.preprocessed.bytes) : '';
}

// The download links are armed with the outputs' names; the file itself is made when a
// link is clicked, so that a compile the user only looks at copies no output into a Blob.
function showDownloads() {
  const result = page.result;
  for (const kind of ['robot', 'listing', 'preprocessed']) {
    const output = result.outputs[kind];
    const link = $(`#download-${kind}`);
    link.classList.toggle('disabled', !output);
    if (link.href.startsWith('blob:')) URL.revokeObjectURL(link.href);
    if (output) {
      link.href = '#';
      link.download = output.name;
    } else {
      link.removeAttribute('href');
    }
  }
}

function armDownloads() {
  for (const kind of ['robot', 'listing', 'preprocessed']) {
    const link = $(`#download-${kind}`);
    link.onclick = () => {
      const output = page.result && page.result.outputs[kind];
      if (!output) return false;
      if (link.href.startsWith('blob:')) URL.revokeObjectURL(link.href);
      link.href = URL.createObjectURL(new Blob([output.bytes], { type: 'application/octet-stream' }));
      link.download = output.name;
      return true;  // the browser follows the link it now holds
    };
  }
}

// ---- Panels -------------------------------------------------------------------------

function renderRobot(inspection) {
  const panel = $('#robot');
  if (!inspection || !inspection.header) {
    panel.replaceChildren(Object.assign(document.createElement('p'), { textContent: 'No robot file yet.' }));
    return;
  }
  const header = inspection.header;
  const facts = [['Name', header.robot_name], ['Author', header.author], ['Colour', header.color],
                 ['Variables', header.variables], ['Code', `${header.code_size} bytes`]];
  const table = document.createElement('table');
  for (const [key, value] of facts) {
    const row = table.insertRow();
    row.insertCell().textContent = key;
    row.insertCell().textContent = String(value);
  }
  const mounted = table.insertRow();
  mounted.insertCell().textContent = 'Sides';
  const sides = ['FRONT', 'RIGHT', 'BACK', 'LEFT'].filter((side) => side in header.mounted);
  mounted.insertCell().textContent = sides.map((side) => `${side}: ${header.mounted[side]}`).join(', ');
  const swatch = document.createElement('span');
  swatch.className = 'swatch';
  swatch.style.background = cssColour(header.color);
  table.rows[2].cells[1].append(' ', swatch);
  panel.replaceChildren(table, pictureCanvas(inspection.picture ? inspection.picture.rows : null, cssColour(header.color)));
}

function cssColour(text) {
  const hex = /([0-9a-f]{6})/i.exec(String(text));
  return hex ? '#' + hex[1] : '#404040';
}

// The 16 x 16 picture on a canvas of 16 x 16 pixels, shown 12 times as large (the style
// keeps its pixels square and sharp): a small canvas is quick to draw and to hand to the
// screen.
function pictureCanvas(rows, colour) {
  const canvas = document.createElement('canvas');
  canvas.id = 'picture';
  canvas.width = canvas.height = 16;
  canvas.style.width = canvas.style.height = `${16 * 12}px`;
  const context = canvas.getContext('2d');
  context.fillStyle = '#f4f4f4';
  context.fillRect(0, 0, canvas.width, canvas.height);
  if (!rows) return canvas;
  context.fillStyle = colour;
  rows.forEach((row, y) => [...row].forEach((pixel, x) => {
    if (pixel !== '.' && pixel !== ' ' && pixel !== '0') context.fillRect(x, y, 1, 1);
  }));
  return canvas;
}

// The disassembly beside the source lines. Statements and the compile's record of them
// meet at their addresses.
function renderCode(result) {
  const body = $('#code tbody');
  const rows = [];
  const sourceOf = new Map(result.statements.map((s) => [s.address, s]));
  for (const statement of result.inspection ? result.inspection.statements : []) {
    const row = document.createElement('tr');
    const source = sourceOf.get(statement.address);
    row.dataset.address = statement.address;
    if (source && source.line > 0) {
      row.dataset.file = source.fileIndex;
      row.dataset.line = source.line;
    }
    const cells = [statement.address.toString(16).toUpperCase().padStart(4, '0'),
                   statement.label ? statement.label + ':' : '', statement.text,
                   source && source.line > 0 ? `${result.fileNames[source.fileIndex]}(${source.line})` : '',
                   source ? source.text : ''];
    for (const text of cells) row.insertCell().textContent = text;
    row.onclick = () => selectSourceOf(row);
    rows.push(row);
  }
  body.replaceChildren(...rows);
  markStatementsOfCursor();
}

function selectSourceOf(row) {
  if (!row.dataset.line) return;
  const tab = tabOfFile(Number(row.dataset.file));
  if (tab < 0) return;
  if (tab !== page.current) showTab(tab);
  const line = view.state.doc.line(Math.min(Number(row.dataset.line), view.state.doc.lines));
  view.dispatch({ selection: { anchor: line.from, head: line.to }, scrollIntoView: true });
  view.focus();
}

// The statements that came from the cursor's line are marked in the code panel.
function markStatementsOfCursor() {
  if (!page.result) return;
  const line = view.state.doc.lineAt(view.state.selection.main.head).number;
  let first = null;
  for (const row of document.querySelectorAll('#code tbody tr')) {
    const here = row.dataset.line && Number(row.dataset.line) === line && tabOfFile(Number(row.dataset.file)) === page.current;
    row.classList.toggle('selected', Boolean(here));
    if (here && !first) first = row;
  }
  if (first) first.scrollIntoView({ block: 'nearest' });
}

// ---- Menus, switches, share ---------------------------------------------------------

function fillExamples() {
  const menu = $('#examples');
  for (const example of examples.robots) {
    menu.append(new Option(example.name, example.name));
  }
  menu.onchange = () => {
    const example = examples.robots.find((e) => e.name === menu.value);
    if (example) openProject(example.files, { width: page.width, debug: page.debug });
    menu.value = '';
  };
}

function projectForShare() {
  return { files: projectFiles(), width: page.width, debug: page.debug };
}

async function share() {
  const link = location.href.split('#')[0] + '#' + (await encodeShare(projectForShare()));
  $('#share-link').value = link;
  window.history.replaceState(null, '', link);
  try { await navigator.clipboard.writeText(link); } catch { /* the field shows it */ }
}

function showPanel(name) {
  for (const button of document.querySelectorAll('#panel-tabs button')) {
    button.classList.toggle('current', button.dataset.panel === name);
  }
  for (const panel of document.querySelectorAll('.panel')) panel.hidden = panel.id !== `panel-${name}`;
}

async function start() {
  fillExamples();
  $('#width16').onchange = (e) => { page.width = e.target.checked ? 16 : 32; compileNow(); };
  $('#debug').onchange = (e) => { page.debug = e.target.checked; compileNow(); };
  $('#add-file').onclick = addIncludeFile;
  $('#share').onclick = share;
  armDownloads();
  for (const button of document.querySelectorAll('#panel-tabs button')) button.onclick = () => showPanel(button.dataset.panel);
  showPanel('robot');
  const shared = await decodeShare(location.hash);
  if (shared) openProject(shared.files, shared);
  else openProject(examples.robots[0].files);
}

start();
