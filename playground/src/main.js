// The playground page: robots kept in the browser, each with a tab per file; the compile
// in a worker after each change; the panels that show what came of it. Every switch the
// user makes (of robot, of file tab, of panel) is a history entry, so Back returns to
// the view before it.
import { EditorState } from '@codemirror/state';
import { EditorView, keymap, lineNumbers, highlightActiveLine, highlightActiveLineGutter, drawSelection } from '@codemirror/view';
import { defaultKeymap, history, historyKeymap, indentWithTab, isolateHistory } from '@codemirror/commands';
import { bracketMatching } from '@codemirror/language';
import { setDiagnostics, lintGutter } from '@codemirror/lint';
import { CompileClient } from './compile_client.js';
import { editorDiagnostics, warningDiagnostics, errorRange, warningRange } from './diagnostics.js';
import { tokenColours, setTokens } from './token_colours.js';
import { codeBands, setBands, setLitLine, pointerLines } from './code_bands.js';
import { renderRobot, renderCode, renderText } from './panels.js';
import { encodeShare, decodeShare } from './share.js';
import { loadStore, saveStore, newRobotId } from './robot_store.js';
import { showDownloads, armDownloads } from './downloads.js';
import { showPanel, armPanelTabs, currentPanel } from './panel_tabs.js';
import { placeOf, renderProblems, renderReferences } from './problems.js';
import { ask, askName } from './dialogs.js';
import { offsetOfByte } from './byte_columns.js';
import { editorFeatures } from './editor_features.js';
import { startTour } from './tour.js';
import examples from 'zq1c-examples';  // the bundled robots, gathered by build.mjs

const $ = (selector) => document.querySelector(selector);
const COMPILE_DELAY_MS = 150;
const SAVE_DELAY_MS = 500;

const page = {
  robots: [],          // { id, tabs: [{ name, state }], width, debug }
  robot: null,         // the robot in the editor
  tab: 0,
  result: null,        // the latest compile's answer
  problems: null,      // its every independent error and its warnings, from its details
  fixes: null,         // their quick fixes, by their places in those lists
  details: null,       // the panels' view of the last compile that made a robot
  detailsStale: false, // the panels show an older compile than the source's
  sent: null,          // { id, robot, docs }: what the latest compile was asked of
  version: '',
  timer: null,
  saveTimer: null,
  sentAt: 0,
};

// ---- Editor ---------------------------------------------------------------------------

const features = editorFeatures({
  ask: (what, file, line, at, text) => client.ask(what, file, line, at, text),
  fileName: () => page.robot.tabs[page.tab].name,
  openFile: (name, line) => goToFileLine(name, line),
  showReferences: (answer) => announce(renderReferences($('#references'), answer, goToFileLine)),
  rename: (answer) => renameEverywhere(answer),
});

function newState(text) {
  return EditorState.create({
    doc: text,
    extensions: [
      // Lines end at line feeds alone, as the compiler counts them.
      EditorState.lineSeparator.of('\n'),
      lineNumbers(), highlightActiveLineGutter(), highlightActiveLine(), drawSelection(), history(),
      bracketMatching(), lintGutter(), tokenColours, codeBands, features,
      pointerLines((line) => litLine(page.tab, line)),
      EditorView.contentAttributes.of({ 'aria-label': 'Robot source', 'aria-multiline': 'true' }),
      keymap.of([{ key: 'Mod-Enter', run: () => { compileNow(); return true; } },
                 { key: 'Shift-Alt-f', run: () => { formatFile(); return true; } }, indentWithTab,
                 ...defaultKeymap, ...historyKeymap]),
    ],
  });
}

const view = new EditorView({
  parent: $('#editor'),
  dispatchTransactions(transactions, editor) {
    editor.update(transactions);
    page.robot.tabs[page.tab].state = editor.state;
    if (transactions.some((t) => t.docChanged)) {
      if (!transactions.some((t) => t.isUserEvent('format'))) $('#format-note').hidden = true;
      scheduleCompile();
      scheduleSave();
    }
    if (transactions.some((t) => t.selection || t.docChanged)) markStatementsOfCursor();
  },
});

// ---- Robots and tabs --------------------------------------------------------------------

// A robot: its tabs, its settings, and the lesson of the tour it was opened for (or null).
function robotOf(files, { width = 32, debug = true, id = newRobotId(), lesson = null } = {}) {
  return { id, tabs: files.map(([name, text]) => ({ name, state: newState(text) })), width, debug, lesson };
}

const robotFiles = (robot) => robot.tabs.map((tab) => [tab.name, tab.state.doc.toString()]);
const robotTitle = (robot) => robot.tabs[0].name;

function storeNow() {
  clearTimeout(page.saveTimer);
  const saved = saveStore({
    robots: page.robots.map((robot) => ({ id: robot.id, files: robotFiles(robot), width: robot.width, debug: robot.debug, lesson: robot.lesson })),
    current: page.robot.id,
  });
  $('#save-state').textContent = saved ? '' : 'not saved: the browser keeps no data for this page';
}

function scheduleSave() {
  clearTimeout(page.saveTimer);
  page.saveTimer = setTimeout(storeNow, SAVE_DELAY_MS);
}

// What the view is, as a history entry holds it: the robot, its file tab and the panel.
// `how`: "push" for a switch the user made (a new entry), "replace" for one the page
// made on its own (the entry is brought up to date), "history" for Back and Forward.
function recordView(how) {
  const state = { robot: page.robot.id, tab: page.tab, panel: currentPanel() };
  const address = location.pathname + location.search;
  if (how === 'push') window.history.pushState(state, '', address);
  if (how === 'replace') window.history.replaceState(state, '', address);
}

// Back or Forward to the view of a history entry.
function returnToView(state) {
  const robot = state && page.robots.find((r) => r.id === state.robot);
  if (!robot) return;
  if (robot !== page.robot) showRobot(robot, 'history');
  if (Number.isInteger(state.tab) && state.tab !== page.tab && state.tab < robot.tabs.length) showTab(state.tab);
  if (state.panel && state.panel !== currentPanel()) showPanel(state.panel);
}

// Shows `robot` in the editor, at its first file.
function showRobot(robot, how = 'push') {
  page.robot = robot;
  page.result = null;
  page.details = null;
  $('#width16').checked = robot.width === 16;
  $('#debug').checked = robot.debug;
  renderRobotMenu();
  showTab(0);
  recordView(how);
  storeNow();
  compileNow();
}

function addRobot(robot) {
  page.robots.push(robot);
  showRobot(robot);
  return robot;
}

function renderRobotMenu() {
  const menu = $('#robots');
  const counts = new Map();
  menu.replaceChildren(...page.robots.map((robot) => {
    const title = robotTitle(robot);
    counts.set(title, (counts.get(title) || 0) + 1);
    const label = counts.get(title) > 1 ? `${title} (${counts.get(title)})` : title;
    return new Option(label, robot.id, false, robot === page.robot);
  }));
}

function showTab(index) {
  page.tab = index;
  view.setState(page.robot.tabs[index].state);
  renderTabs();
  showDiagnostics();
  showTokens();
  showBands();
}

function renderTabs() {
  const bar = $('#tabs');
  bar.replaceChildren(...page.robot.tabs.map((tab, index) => {
    const button = document.createElement('button');
    button.textContent = tab.name;
    button.className = index === page.tab ? 'tab current' : 'tab';
    button.setAttribute('role', 'tab');
    button.setAttribute('aria-selected', String(index === page.tab));
    button.title = index === 0 ? 'the robot source (double-click to rename)' : `an include file, found by +${tab.name} (double-click to rename)`;
    button.onclick = () => {
      if (index === page.tab) return;
      showTab(index);
      recordView('push');
    };
    button.ondblclick = () => renameFile(index);
    if (index > 0) {
      const close = document.createElement('span');
      close.textContent = ' ×';
      close.className = 'close';
      close.setAttribute('aria-label', `remove ${tab.name}`);
      close.onclick = (event) => { event.stopPropagation(); removeTab(index); };
      button.append(close);
    }
    return button;
  }));
}

// A file name the compile can take: a plain name, no folder, distinct from the others.
function nameProblem(name, except) {
  if (!name) return 'A file needs a name.';
  if (/[\/\\\x00-\x1f]/.test(name)) return 'A name holds no folder and no control character.';
  if (name.length > 200) return 'That name is too long.';
  if (page.robot.tabs.some((tab, index) => index !== except && tab.name.toUpperCase() === name.toUpperCase())) {
    return 'Another file of this robot has that name.';
  }
  return null;
}

async function renameFile(index) {
  const tab = page.robot.tabs[index];
  const what = index === 0 ? 'New name of the robot source (its outputs take it too):' : 'New name of the include file:';
  const name = await askName(what, tab.name, (n) => nameProblem(n, index));
  if (!name || name === tab.name) return;
  tab.name = name;
  renderTabs();
  renderRobotMenu();
  storeNow();
  compileNow();
}

async function addIncludeFile() {
  const name = await askName('Name of the include file (as its +NAME line writes it):', 'MORE.ZQH', (n) => nameProblem(n, -1));
  if (!name) return;
  page.robot.tabs.push({ name, state: newState('') });
  showTab(page.robot.tabs.length - 1);
  recordView('replace');
  storeNow();
  compileNow();
}

async function removeTab(index) {
  const tab = page.robot.tabs[index];
  if (tab.state.doc.length > 0 && await ask(`Remove ${tab.name} and its text?`, [['Remove', 'yes'], ['Keep it', 'no']]) !== 'yes') return;
  page.robot.tabs.splice(index, 1);
  showTab(Math.min(page.tab, page.robot.tabs.length - 1));
  recordView('replace');
  storeNow();
  compileNow();
}

async function deleteRobot() {
  const robot = page.robot;
  const answer = await ask(`Delete the robot ${robotTitle(robot)} and all its files from this browser?`,
                           [['Delete', 'yes'], ['Keep it', 'no']]);
  if (answer !== 'yes') return;
  page.robots = page.robots.filter((r) => r !== robot);
  if (page.robots.length === 0) page.robots.push(robotOf(examples.robots[0].files));
  showRobot(page.robots[page.robots.length - 1], 'replace');
}

// ---- The compile ----------------------------------------------------------------------

const client = new CompileClient(() => new Worker('worker.js'), {
  onResult: (answer) => received(answer),
  onDetails: (id, details, tokens) => receivedDetails(id, details, tokens),
  onFailure: (id, failure) => {
    $('#status').textContent = `the compiler failed: ${failure}`;
    $('#status').className = 'failed';
  },
});

function scheduleCompile() {
  clearTimeout(page.timer);
  page.timer = setTimeout(compileNow, COMPILE_DELAY_MS);
}

function compileNow() {
  clearTimeout(page.timer);
  const robot = page.robot;
  $('#status').textContent = 'compiling…';
  $('#status').className = 'busy';
  $('#status').dataset.details = '';
  page.sentAt = performance.now();
  const id = client.compile({ files: robotFiles(robot), source: robot.tabs[0].name, width: robot.width, debug: robot.debug });
  page.sent = { id, robot, docs: robot.tabs.map((tab) => tab.state.doc) };
  showCounts();
}

function showCounts() {
  const status = $('#status');
  status.dataset.compilesSent = client.counts.sent;
  status.dataset.compilesStopped = client.counts.stopped;
  status.dataset.staleAnswers = client.counts.staleAnswers;
}

function received(answer) {
  if (!page.sent || answer.id !== page.sent.id || page.sent.robot !== page.robot) return;
  page.result = answer;
  page.version = answer.version || page.version;
  // A link made by another version of the compiler may compile otherwise: say so once.
  if (page.sharedVersion && page.version && page.sharedVersion !== page.version) {
    announceProblem(`This link was made with zq1c ${page.sharedVersion}; this page compiles with zq1c ${page.version}.`);
  }
  page.sharedVersion = '';
  showResult();
  // From the request to the diagnostics shown, for the benchmark.
  $('#status').dataset.answerMs = (performance.now() - page.sentAt).toFixed(1);
  showCounts();
}

function receivedDetails(id, text, tokens) {
  if (!page.sent || id !== page.sent.id || page.sent.robot !== page.robot) return;
  const details = JSON.parse(text);
  page.tokens = JSON.parse(tokens);
  showTokens();
  page.problems = { id, errors: details.errors, warnings: details.warnings, docs: page.sent.docs };
  showProblems();
  askFixes(id);
  // After an error the panels keep the last robot that compiled, marked as stale.
  if (page.result.status === 0 || !page.details) {
    page.details = { ...details, result: page.result, docs: page.sent.docs };
    page.detailsStale = page.result.status !== 0;
  } else {
    page.detailsStale = true;
  }
  showDetails();
  $('#status').dataset.detailsMs = (performance.now() - page.sentAt).toFixed(1);
  $('#status').dataset.details = 'shown';
  document.dispatchEvent(new CustomEvent('zq1-compiled', {
    detail: { result: page.result, details, robot: page.robot, tokens: page.tokens,
              files: page.sent.docs.map((doc, index) => [page.robot.tabs[index] ? page.robot.tabs[index].name : '', doc.toString()]) } }));
}

// The tab of a file the compile names by index; include files are named as their +FILE
// line wrote them.
function tabOfFile(result, fileIndex) {
  const name = result.fileNames[fileIndex];
  const found = page.robot.tabs.findIndex((tab) => tab.name === name);
  return found >= 0 ? found : (fileIndex === 0 ? 0 : -1);
}

// Every independent error and the warnings once the details are in; until then the
// compile's first error.
function currentProblems() {
  const result = page.result;
  if (!result) return { errors: [], warnings: [] };
  if (page.problems && page.problems.id === result.id) return page.problems;
  return { errors: result.error ? [result.error] : [], warnings: [] };
}

function showProblems() {
  const { errors, warnings } = currentProblems();
  renderProblems($('#problems'), errors, warnings, goToProblem, fixesOf, applyFix);
  showDiagnostics();
}

// The quick fixes of the diagnostics of compile `id`, asked for once its details are in:
// the module makes them as the editor server does, and proves the warnings' fixes.
async function askFixes(id) {
  const answer = await client.ask('fixes');
  if (!answer || !page.problems || page.problems.id !== id || !page.sent || page.sent.id !== id) return;
  page.fixes = { id, errors: answer.errors, warnings: answer.warnings };
  showProblems();
}

// The quick fixes of an error or a warning of the details; none while the text differs
// from the one compiled, whose places they are.
function fixesOf(problem) {
  const problems = page.problems;
  const fixes = page.fixes;
  if (!problems || !fixes || fixes.id !== problems.id || !compiledUnchanged()) return [];
  const list = problem.code ? fixes.warnings[problems.warnings.indexOf(problem)] : fixes.errors[problems.errors.indexOf(problem)];
  return list || [];
}

const compiledUnchanged = () => page.sent && page.sent.robot === page.robot &&
  page.robot.tabs.every((tab, i) => page.sent.docs[i] === tab.state.doc);

// Applies a quick fix: its edits in each file as one change, which is one step of that
// file's undo, kept apart from the typing before it.
function applyFix(fix) {
  if (!compiledUnchanged()) return announce('The text changed since the compile: take the fix from the next one.');
  for (const [index, tab] of page.robot.tabs.entries()) {
    const doc = tab.state.doc;
    const changes = fix.edits.filter((e) => e.file === tab.name && e.line <= doc.lines).map((e) => {
      const line = doc.line(e.line);
      return { from: line.from + offsetOfByte(line.text, e.from), to: line.from + offsetOfByte(line.text, e.to), insert: e.text };
    });
    if (changes.length === 0) continue;
    const update = { changes, userEvent: 'input.fix', annotations: isolateHistory.of('full') };
    if (index === page.tab) view.dispatch(update);
    else tab.state = tab.state.update(update).state;
  }
  announce(`Applied: ${fix.title} Ctrl+Z takes it back.`);
  storeNow();
  compileNow();
}

// The marks of the current tab. The details' places are those of the text compiled: they
// are shown while the tab holds it (the first error's mark, set at once, moves with edits).
function showDiagnostics() {
  const result = page.result;
  const diagnostics = [];
  if (result) {
    const problems = currentProblems();
    const compiledHere = !problems.docs || problems.docs[page.tab] === view.state.doc;
    const errors = compiledHere ? problems.errors : problems.errors.slice(0, 1);
    const actions = (problem) => fixesOf(problem).map((fix) => ({ name: fix.title, apply: () => applyFix(fix) }));
    for (const error of errors) {
      if (tabOfFile(result, error.file_index) === page.tab) diagnostics.push(...editorDiagnostics(error, view.state.doc, actions(error)));
    }
    for (const warning of compiledHere ? problems.warnings : []) {
      if (tabOfFile(result, warning.file_index) === page.tab) diagnostics.push(...warningDiagnostics(warning, view.state.doc, actions(warning)));
    }
  }
  view.dispatch(setDiagnostics(view.state, diagnostics));
}

// Colours the current tab from the tokens of the last compile, when its text is still
// the text that was compiled (the colours of an older text, mapped, stay meanwhile).
function showTokens() {
  if (!page.tokens || !page.sent || page.sent.robot !== page.robot) return;
  const scanned = page.tokens.files[page.robot.tabs[page.tab].name];
  if (scanned && page.sent.docs[page.tab] === view.state.doc) {
    view.dispatch({ effects: setTokens.of({ kinds: page.tokens.kinds, tokens: scanned }) });
  }
}

function showResult() {
  const result = page.result;
  const ok = result.status === 0;
  const status = $('#status');
  status.textContent = ok ? `compiled in ${result.compileMs.toFixed(1)} ms` : 'error';
  status.className = ok ? 'ok' : 'failed';
  $('#messages').textContent = result.printed;
  $('#diagnostic').textContent = result.error ? `${placeOf(result.error)}${result.error.text}` : '';
  showProblems();
  showDownloads(result.outputs);
}

function goToError() {
  const error = page.result && page.result.error;
  if (error) goToProblem(error);
}

// Selects the span of an error or a warning (which has a code) in its tab.
function goToProblem(problem) {
  if (!page.result || problem.line <= 0) return;
  const tab = tabOfFile(page.result, problem.file_index);
  if (tab < 0) return;
  if (tab !== page.tab) {
    showTab(tab);
    recordView('replace');
  }
  const range = problem.code ? warningRange(problem, view.state.doc) : errorRange(problem, view.state.doc);
  if (!range) return;
  view.dispatch({ selection: { anchor: range.from, head: range.to }, scrollIntoView: true });
  view.focus();
}

// Formats the file in the editor with the library's formatter, which proves its text
// gives the same robot file in both widths (or, for an include file alone, the same
// tokens); the change is one step of the file's undo. A refusal names the line that
// stopped it, which a click on the note goes to.
async function formatFile() {
  const robot = page.robot;
  const tab = robot.tabs[page.tab];
  const doc = tab.state.doc;
  const others = robot.tabs.filter((other) => other !== tab).map((other) => [other.name, other.state.doc.toString()]);
  const note = $('#format-note');
  const say = (text, refusedAt = 0) => {
    note.textContent = text;
    note.hidden = false;
    note.className = refusedAt > 0 || /^Not formatted/.test(text) ? 'refused' : '';
    note.onclick = refusedAt > 0 ? () => goToFileLine(tab.name, refusedAt) : null;
    announce(text);
  };
  say(`formatting ${tab.name}…`);
  const answer = await client.format(others, tab.name, doc.toString());
  if (!answer) return say('Not formatted: the compiler was restarted meanwhile; format again.');
  if (page.robot !== robot || tab.state.doc !== doc) return say('Not formatted: the text changed meanwhile; format again.');
  if (answer.verdict === 'formatted') {
    if (!answer.changed) return say(`${tab.name} is formatted already.`);
    const update = { changes: { from: 0, to: doc.length, insert: answer.text }, userEvent: 'format' };
    if (robot.tabs[page.tab] === tab) view.dispatch(update);
    else tab.state = tab.state.update(update).state;
    const proof = answer.proof === 'program' ? ', proven to give the same robot file in both widths' : answer.proof === 'tokens' ? ', proven to hold the same tokens' : '';
    return say(`${tab.name} is formatted${proof}. Ctrl+Z takes it back.`);
  }
  const where = answer.line > 0 ? `line ${answer.line}: ` : '';
  return say(`Not formatted: ${where}${answer.message}`, answer.line);
}

// Renames a name or macro of the program in every file, as one change per file (each
// file's undo takes it back). The places are those of the last compile, so every file
// must still hold the text that was compiled.
async function renameEverywhere(answer) {
  if (!answer) return announce('No name of the program stands there.');
  if (!answer.renamable) return announce(`${answer.word} is not a name of this program: it cannot be renamed.`);
  if (!compiledUnchanged()) return announce('The compile of the latest change is not in yet: rename again in a moment.');
  const name = await askName(`Rename ${answer.word} to:`, answer.word, (n) => (/^[A-Za-z_][A-Za-z0-9_]*$/.test(n) ? null : 'A name is letters, digits and _, not starting with a digit.'));
  if (!name || name.toUpperCase() === answer.word) return;
  for (const [index, tab] of page.robot.tabs.entries()) {
    const doc = tab.state.doc;
    const changes = answer.places.filter((p) => p.file === tab.name && p.line <= doc.lines).map((p) => {
      const line = doc.line(p.line);
      return { from: line.from + offsetOfByte(line.text, p.from), to: line.from + offsetOfByte(line.text, p.to), insert: name };
    });
    if (changes.length === 0) continue;
    if (index === page.tab) view.dispatch({ changes, userEvent: 'rename' });
    else tab.state = tab.state.update({ changes, userEvent: 'rename' }).state;
  }
  announce(`${answer.word} is now ${name} in ${answer.places.length} places.`);
  storeNow();
  compileNow();
}

function goToFileLine(name, line) {
  const tab = page.robot.tabs.findIndex((t) => t.name === name);
  if (tab < 0) return false;
  if (tab !== page.tab) {
    showTab(tab);
    recordView('replace');
  }
  const target = view.state.doc.line(Math.min(Math.max(line, 1), view.state.doc.lines));
  view.dispatch({ selection: { anchor: target.from }, scrollIntoView: true });
  view.focus();
  return true;
}

// ---- Panels ---------------------------------------------------------------------------

function showDetails() {
  const details = page.details;
  if (!details) return;
  const result = details.result;
  renderRobot($('#robot'), details.inspection);
  const bands = renderCode($('#code tbody'), details, {
    fileName: (index) => result.fileNames[index] || '',
    sourceLine: (index, line) => {
      const doc = details.docs[tabOfFile(result, index)];
      return doc && line <= doc.lines ? doc.line(line).text : '';
    },
    onRowClick: selectSourceOf,
  });
  details.bands = bands;
  for (const row of document.querySelectorAll('#code tbody tr')) {
    row.onmouseenter = () => litRows(Number(row.dataset.file), Number(row.dataset.line), true);
    row.onmouseleave = () => litRows(0, 0, true);
  }
  renderText($('#listing'), result.outputs.listing);
  renderText($('#preprocessed'), result.outputs.preprocessed);
  for (const panel of document.querySelectorAll('.panel')) panel.classList.toggle('stale', page.detailsStale);
  $('#stale-note').hidden = !page.detailsStale;
  showBands();
  markStatementsOfCursor();
}

// The bands of the current tab's lines, while its text is the one the panels show.
function showBands() {
  const details = page.details;
  const bands = new Map();
  if (details && details.bands && details.docs[page.tab] === view.state.doc) {
    const fileIndex = details.result.fileNames.indexOf(page.robot.tabs[page.tab].name);
    for (const [key, band] of details.bands) {
      const [file, line] = key.split(':').map(Number);
      if (file === fileIndex) bands.set(line, band);
    }
  }
  view.dispatch({ effects: setBands.of(bands) });
}

// The pointer on a line of the editor lights the rows it made, and on a row its line.
function litLine(tab, line) {
  const details = page.details;
  if (!details) return;
  const fileIndex = details.result.fileNames.indexOf(page.robot.tabs[tab].name);
  litRows(fileIndex, line, false);
}

function litRows(fileIndex, line, fromPanel) {
  for (const row of document.querySelectorAll('#code tbody tr.lit')) row.classList.remove('lit');
  if (line > 0) {
    for (const row of document.querySelectorAll(`#code tbody tr[data-line="${line}"][data-file="${fileIndex}"]`)) row.classList.add('lit');
  }
  if (fromPanel) {
    const onThisTab = page.details && tabOfFile(page.details.result, fileIndex) === page.tab;
    view.dispatch({ effects: setLitLine.of(onThisTab ? line : 0) });
  }
}

function selectSourceOf(row) {
  if (!row.dataset.line || !page.details) return;
  const tab = tabOfFile(page.details.result, Number(row.dataset.file));
  if (tab < 0) return;
  if (tab !== page.tab) {
    showTab(tab);
    recordView('replace');
  }
  const line = view.state.doc.line(Math.min(Number(row.dataset.line), view.state.doc.lines));
  view.dispatch({ selection: { anchor: line.from, head: line.to }, scrollIntoView: true });
  view.focus();
}

// The statements that came from the cursor's line are marked in the code panel.
function markStatementsOfCursor() {
  if (!page.details) return;
  const line = view.state.doc.lineAt(view.state.selection.main.head).number;
  let first = null;
  for (const row of document.querySelectorAll('#code tbody tr')) {
    const here = row.dataset.line && Number(row.dataset.line) === line && tabOfFile(page.details.result, Number(row.dataset.file)) === page.tab;
    row.classList.toggle('selected', Boolean(here));
    if (here && !first) first = row;
  }
  if (first && !$('#panel-code').hidden) first.scrollIntoView({ block: 'nearest' });
}

// ---- Menus, switches, share -----------------------------------------------------------

function fillExamples() {
  const menu = $('#examples');
  for (const example of examples.robots) menu.append(new Option(example.name, example.name));
  // An example opens as a robot of its own: the work in the editor stays, a switch away.
  menu.onchange = () => {
    const example = examples.robots.find((e) => e.name === menu.value);
    menu.value = '';
    if (example) addRobot(robotOf(example.files, { width: page.robot.width, debug: page.robot.debug }));
  };
}

async function share() {
  const robot = page.robot;
  const link = location.href.split('#')[0] + '#' + (await encodeShare({ files: robotFiles(robot), width: robot.width, debug: robot.debug }, page.version));
  $('#share-link').value = link;
  let copied = false;
  try {
    await navigator.clipboard.writeText(link);
    copied = true;
  } catch { /* the field shows it, selected */ }
  $('#share-link').select();
  announce(copied ? 'The share link is copied.' : 'The share link is in the field beside the button: copy it from there.');
}

function announce(text) {
  $('#announce').textContent = text;
}

async function firstRobot() {
  const shared = await decodeShare(location.hash);
  const store = loadStore();
  page.robots = store ? store.robots.map((r) => robotOf(r.files, r)) : [];
  if (shared && shared.problem) announceProblem(shared.problem);
  if (shared && shared.project) {
    const project = shared.project;
    page.sharedVersion = project.version || '';
    const robot = robotOf(project.files, { width: project.width === 16 ? 16 : 32, debug: project.debug !== false });
    page.robots.push(robot);
    return robot;
  }
  if (page.robots.length === 0) page.robots.push(robotOf(examples.robots[0].files));
  return page.robots.find((r) => r.id === (store && store.current)) || page.robots[0];
}

function announceProblem(text) {
  const box = $('#link-problem');
  box.textContent = text;
  box.hidden = false;
}

async function start() {
  fillExamples();
  $('#width16').onchange = (e) => { page.robot.width = e.target.checked ? 16 : 32; storeNow(); compileNow(); };
  $('#debug').onchange = (e) => { page.robot.debug = e.target.checked; storeNow(); compileNow(); };
  $('#add-file').onclick = addIncludeFile;
  $('#rename-file').onclick = () => renameFile(page.tab);
  $('#new-robot').onclick = () => addRobot(robotOf([['ROBOT.ZQ1', 'ROBOT "Mine"\nAUTHOR "Me"\n\nSTART:\n']]));
  $('#delete-robot').onclick = deleteRobot;
  $('#robots').onchange = (e) => {
    const robot = page.robots.find((r) => r.id === e.target.value);
    if (robot) showRobot(robot);
  };
  $('#share').onclick = share;
  $('#format').onclick = formatFile;
  $('#status').onclick = goToError;
  $('#diagnostic').onclick = goToError;
  $('#help-button').onclick = () => $('#help').showModal();
  $('#help-close').onclick = () => $('#help').close();
  document.addEventListener('keydown', (event) => {
    if (event.key === 'F1') { event.preventDefault(); $('#help').showModal(); }
  });
  window.addEventListener('popstate', (event) => returnToView(event.state));
  armDownloads(() => page.result && page.result.outputs);
  armPanelTabs(() => recordView('push'));
  showPanel('robot');
  const robot = await firstRobot();
  // A link opened once is kept as a robot; the address loses the fragment, so that a
  // reload opens the work, not the link again.
  showRobot(robot, 'replace');
  startTour({
    // A lesson's robot is opened once and kept: opened again, it is the one already there.
    lessonRobot: (lesson, files) => {
      const kept = page.robots.find((r) => r.lesson === lesson);
      if (kept) {
        if (kept !== page.robot) showRobot(kept);
        return kept;
      }
      return addRobot(robotOf(files, { lesson }));
    },
    currentRobot: () => page.robot,
    showPanel: (name) => { showPanel(name); recordView('replace'); },
              setSource: (text) => view.dispatch({ changes: { from: 0, to: view.state.doc.length, insert: text } }),
              showTab: () => { showTab(0); recordView('replace'); } });
}

start();
