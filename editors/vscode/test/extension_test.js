// The extension's commands, task provider and snippets, with stand-ins for VS Code's API
// and the language client: the commands are registered, the zq1 task runs `zq1 check`
// with the compiler's problem matcher, Compile This Robot runs zq1c in the gnu form, and
// every snippet, its placeholders filled with their defaults, compiles with the real zq1c.
//   node extension_test.js PATH_TO_ZQ1C
'use strict';

const assert = require('assert');
const childProcess = require('child_process');
const fs = require('fs');
const Module = require('module');
const os = require('os');
const path = require('path');

const [zq1c] = process.argv.slice(2);
if (!zq1c) {
    console.error('usage: node extension_test.js PATH_TO_ZQ1C');
    process.exit(2);
}

// ---- Stand-ins ------------------------------------------------------------------------
const registered = { commands: new Map(), taskProviders: new Map(), contentProviders: new Map() };
const executed = [];
const settings = { 'server.path': 'zq1c-lsp', int16: false, inlayHints: { arguments: false } };
class Task { constructor(definition, scope, name, source, execution, matchers) { Object.assign(this, { definition, scope, name, source, execution, matchers }); } }
class ProcessExecution { constructor(process, args, options) { Object.assign(this, { process, args, options }); } }
const disposable = { dispose() {} };
const vscode = {
    workspace: {
        getConfiguration: () => ({ get: (key) => settings[key] }),
        registerTextDocumentContentProvider: (scheme, provider) => { registered.contentProviders.set(scheme, provider); return disposable; },
        onDidChangeTextDocument: () => disposable,
        onDidChangeConfiguration: () => disposable,
        textDocuments: [{ languageId: 'zq1', uri: { scheme: 'file', fsPath: '/robots/HUNTER.ZQ1' } },
                        { languageId: 'zq1', uri: { scheme: 'file', fsPath: '/robots/moves.zqh' } }],
    },
    window: {
        createTextEditorDecorationType: () => disposable,
        onDidChangeTextEditorSelection: () => disposable,
        visibleTextEditors: [],
    },
    commands: { registerCommand: (name, action) => { registered.commands.set(name, action); return disposable; } },
    tasks: {
        registerTaskProvider: (type, provider) => { registered.taskProviders.set(type, provider); return disposable; },
        executeTask: async (task) => { executed.push(task); },
    },
    languages: {},
    EventEmitter: class { constructor() { this.event = () => disposable; } fire() {} },
    ThemeColor: class {},
    Task, ProcessExecution,
    TaskScope: { Workspace: 1 },
    ViewColumn: { Beside: -2 },
    Uri: { from: (parts) => parts, parse: (text) => ({ text }) },
};
let clientOptions;
const languageClient = {
    LanguageClient: class { constructor(id, name, server, options) { clientOptions = options; } start() { return Promise.resolve(); } stop() { return Promise.resolve(); } },
    TransportKind: { stdio: 0 },
};
const load = Module._load;
Module._load = function (request, ...rest) {
    if (request === 'vscode') return vscode;
    if (request === 'vscode-languageclient/node') return languageClient;
    return load.call(this, request, ...rest);
};

(async () => {
    const extension = require('../extension.js');
    await extension.activate({ subscriptions: [] });
    const manifest = JSON.parse(fs.readFileSync(path.join(__dirname, '..', 'package.json'), 'utf8'));
    const declared = manifest.contributes.commands.map((c) => c.command).sort();
    assert.deepStrictEqual([...registered.commands.keys()].sort(), declared);
    assert.deepStrictEqual(declared, ['zq1.compile', 'zq1.restartServer', 'zq1.showFlattened']);
    assert.ok(registered.contentProviders.has('zq1-flattened'));
    // The settings reach the server at its start and as they change.
    assert.deepStrictEqual(clientOptions.initializationOptions,
        { int16: false, inlayHints: { arguments: false, addresses: true, macroValues: true, sizes: true } });
    assert.strictEqual(clientOptions.synchronize.configurationSection, 'zq1');
    for (const key of ['arguments', 'addresses', 'macroValues', 'sizes'])
        assert.strictEqual(manifest.contributes.configuration.properties[`zq1.inlayHints.${key}`].type, 'boolean');

    // A check task for the open robot, none for the include file.
    const tasks = registered.taskProviders.get('zq1').provideTasks();
    assert.strictEqual(tasks.length, 1);
    assert.strictEqual(tasks[0].execution.process, 'zq1');
    assert.deepStrictEqual(tasks[0].execution.args, ['check', '/robots/HUNTER.ZQ1']);
    assert.strictEqual(tasks[0].execution.options.cwd, '/robots');
    assert.deepStrictEqual(tasks[0].matchers, ['$zq1c']);
    assert.strictEqual(manifest.contributes.taskDefinitions[0].type, 'zq1');

    // Compile This Robot saves the robot, then runs zq1c in the gnu form.
    let saved = false;
    vscode.window.activeTextEditor = { document: { languageId: 'zq1', uri: { scheme: 'file', fsPath: '/robots/HUNTER.ZQ1' }, save: async () => { saved = true; } } };
    settings['compiler.path'] = '';
    await registered.commands.get('zq1.compile')();
    assert.ok(saved);
    assert.strictEqual(executed.length, 1);
    assert.strictEqual(executed[0].execution.process, 'zq1c');
    assert.deepStrictEqual(executed[0].execution.args, ['--error-format=gnu', '/robots/HUNTER.ZQ1']);

    // Every snippet compiles: the ones that make a whole function stand behind MAIN(),
    // the others inside it.
    const snippets = JSON.parse(fs.readFileSync(path.join(__dirname, '..', 'snippets', 'zq1.json'), 'utf8'));
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'zq1-snippets-'));
    for (const [name, snippet] of Object.entries(snippets)) {
        const body = snippet.body.join('\n')
            .replace(/\$\{\d+:([^}]*)\}/g, '$1')
            .replace(/\$0/g, 'STEP')
            .replace(/\$\d+/g, 'STEP')
            .replace(/\t/g, '    ');
        const whole = /^(\/\/.*\n)?[A-Z_]+\(\)\n\{/.test(body);
        const program = ['ROBOT "Snip"', 'AUTHOR "Tests"',
            ...(body.startsWith('MAIN()') ? [body] : whole ? ['MAIN()', '{', '    NAME(1)', '}', body] : ['MAIN()', '{', body, '}']),
            ''].join('\n');
        const source = path.join(folder, 'SNIP.ZQ1');
        fs.writeFileSync(source, program);
        const run = childProcess.spawnSync(zq1c, ['--error-format=gnu', 'SNIP.ZQ1'], { cwd: folder, encoding: 'utf8' });
        assert.strictEqual(run.status, 0, `the snippet ${name} does not compile:\n${program}\n${run.stdout}${run.stderr}`);
    }
    fs.rmSync(folder, { recursive: true, force: true });
    console.log(`extension: ${declared.length} commands, the zq1 task, ${Object.keys(snippets).length} snippets that compile`);
})().catch((error) => {
    console.error(error);
    process.exit(1);
});
