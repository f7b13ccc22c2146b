// The VS Code side of ZQ1: starts zq1c-lsp over stdio for every ZQ1 document and lets
// the language client carry diagnostics, definitions, references, renames, hover,
// completion, signature help, inlay hints, code lenses, call hierarchy and the rest.
// Beside it: the flattened code as a read-only document, a command that compiles the
// robot, one that restarts the server, and a task type that runs `zq1 check`.
'use strict';

const vscode = require('vscode');
const { LanguageClient, TransportKind } = require('vscode-languageclient/node');

const kFlatScheme = 'zq1-flattened';

let client;

function settings() {
    return vscode.workspace.getConfiguration('zq1');
}

function executable(key, fallback) {
    const configured = settings().get(key);
    return configured && configured.trim() !== '' ? configured.trim() : fallback;
}

function inlayHintSwitches() {
    const hints = settings().get('inlayHints') || {};
    return {
        arguments: hints.arguments !== false,
        addresses: hints.addresses !== false,
        macroValues: hints.macroValues !== false,
        sizes: hints.sizes !== false,
    };
}

function makeClient() {
    const command = executable('server.path', 'zq1c-lsp');
    const serverOptions = {
        run: { command, transport: TransportKind.stdio },
        debug: { command, transport: TransportKind.stdio },
    };
    const clientOptions = {
        documentSelector: [
            { scheme: 'file', language: 'zq1' },
            { scheme: 'untitled', language: 'zq1' },
        ],
        // zq1.int16: the server compiles by zq1c16's rules; zq1.inlayHints: which hints.
        initializationOptions: { int16: settings().get('int16') === true, inlayHints: inlayHintSwitches() },
        // Every change of the zq1 settings reaches the server as it is made.
        synchronize: { configurationSection: 'zq1' },
    };
    return new LanguageClient('zq1c-lsp', 'ZQ1 language server', serverOptions, clientOptions);
}

async function restartServer() {
    if (client) await client.stop();
    client = makeClient();
    await client.start();
}

// ---- The flattened code ---------------------------------------------------------------
// One read-only document per source, kept up to date as the source changes; its line
// that came from the cursor's line is marked, and so is the cursor's line in the source.

const flatViews = new Map();  // flattened URI (string) -> { source: Uri, lines: [...] }
const flatChanged = new vscode.EventEmitter();
const markedLine = vscode.window.createTextEditorDecorationType({
    isWholeLine: true,
    backgroundColor: new vscode.ThemeColor('editor.rangeHighlightBackground'),
});

function flatUriOf(source) {
    const name = source.path.split('/').pop();
    return vscode.Uri.from({ scheme: kFlatScheme, path: `/${name} (flattened)`, query: source.toString() });
}

async function fetchFlat(source, line) {
    if (!client) return null;
    const params = { textDocument: { uri: source.toString() } };
    if (line !== undefined) params.position = { line, character: 0 };
    return client.sendRequest('zq1/flattened', params);
}

const flatProvider = {
    onDidChange: flatChanged.event,
    async provideTextDocumentContent(uri) {
        const source = vscode.Uri.parse(uri.query);
        const view = await fetchFlat(source);
        if (!view) return '(no flattened code: the robot was never compiled)';
        flatViews.set(uri.toString(), { source, lines: view.lines });
        return view.text;
    },
};

// Marks the flattened line that came from the source editor's cursor line.
function markLines(sourceEditor) {
    if (!sourceEditor) return;
    const flatUri = flatUriOf(sourceEditor.document.uri).toString();
    const view = flatViews.get(flatUri);
    const flatEditor = vscode.window.visibleTextEditors.find((e) => e.document.uri.toString() === flatUri);
    if (!view || !flatEditor) return;
    const line = sourceEditor.selection.active.line;
    const source = sourceEditor.document.uri.toString();
    const at = view.lines.findIndex((entry) => entry.uri === source && entry.line === line);
    sourceEditor.setDecorations(markedLine, [new vscode.Range(line, 0, line, 0)]);
    flatEditor.setDecorations(markedLine, at >= 0 ? [new vscode.Range(at, 0, at, 0)] : []);
    if (at >= 0) flatEditor.revealRange(new vscode.Range(at, 0, at, 0), vscode.TextEditorRevealType.InCenterIfOutsideViewport);
}

async function showFlattened() {
    const editor = vscode.window.activeTextEditor;
    if (!editor || editor.document.languageId !== 'zq1') return;
    const flatUri = flatUriOf(editor.document.uri);
    const document = await vscode.workspace.openTextDocument(flatUri);
    await vscode.languages.setTextDocumentLanguage(document, 'zq1');
    await vscode.window.showTextDocument(document, { viewColumn: vscode.ViewColumn.Beside, preserveFocus: true, preview: true });
    markLines(editor);
}

// ---- Compiling and checking -------------------------------------------------------------

function compileTask(file) {
    const zq1c = executable('compiler.path', 'zq1c');
    const execution = new vscode.ProcessExecution(zq1c, ['--error-format=gnu', file], {
        cwd: require('path').dirname(file),
    });
    return new vscode.Task({ type: 'zq1', file, action: 'compile' }, vscode.TaskScope.Workspace,
        `compile ${require('path').basename(file)}`, 'zq1', execution, ['$zq1c']);
}

function checkTask(file) {
    const zq1 = executable('check.path', 'zq1');
    const execution = new vscode.ProcessExecution(zq1, ['check', file], { cwd: require('path').dirname(file) });
    return new vscode.Task({ type: 'zq1', file }, vscode.TaskScope.Workspace,
        `check ${require('path').basename(file)}`, 'zq1', execution, ['$zq1c']);
}

async function compileThisRobot() {
    const editor = vscode.window.activeTextEditor;
    if (!editor || editor.document.languageId !== 'zq1' || editor.document.uri.scheme !== 'file') return;
    await editor.document.save();
    await vscode.tasks.executeTask(compileTask(editor.document.uri.fsPath));
}

const taskProvider = {
    // A check task for each robot program open in the editor.
    provideTasks() {
        return vscode.workspace.textDocuments
            .filter((d) => d.languageId === 'zq1' && d.uri.scheme === 'file' && /\.zq1$/i.test(d.uri.fsPath))
            .map((d) => checkTask(d.uri.fsPath));
    },
    resolveTask(task) {
        const file = task.definition.file;
        return file ? checkTask(file) : undefined;
    },
};

function activate(context) {
    client = makeClient();
    context.subscriptions.push(
        vscode.workspace.registerTextDocumentContentProvider(kFlatScheme, flatProvider),
        vscode.commands.registerCommand('zq1.showFlattened', showFlattened),
        vscode.commands.registerCommand('zq1.compile', compileThisRobot),
        vscode.commands.registerCommand('zq1.restartServer', restartServer),
        vscode.tasks.registerTaskProvider('zq1', taskProvider),
        vscode.window.onDidChangeTextEditorSelection((event) => markLines(event.textEditor)),
        vscode.workspace.onDidChangeTextDocument((event) => {
            const flatUri = flatUriOf(event.document.uri);
            if (event.document.languageId === 'zq1' && flatViews.has(flatUri.toString())) flatChanged.fire(flatUri);
        }),
        vscode.workspace.onDidChangeConfiguration((event) => {
            // A new executable takes a new server; the other settings reach the running one.
            if (event.affectsConfiguration('zq1.server.path')) restartServer();
        }));
    return client.start();
}

function deactivate() {
    return client ? client.stop() : undefined;
}

module.exports = { activate, deactivate };
