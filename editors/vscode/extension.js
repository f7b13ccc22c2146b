// The VS Code side of ZQ1: starts zq1c-lsp over stdio for every ZQ1 document and lets
// the language client carry diagnostics, definitions, references, renames, hover,
// completion, signature help, semantic colours, quick fixes and the rest; and offers the
// tasks "zq1: check" and "zq1: build" on the current robot, read by the zq1c matcher.
'use strict';

const vscode = require('vscode');
const { LanguageClient, TransportKind } = require('vscode-languageclient/node');

let client;

function serverCommand() {
    const configured = vscode.workspace.getConfiguration('zq1').get('server.path');
    return configured && configured.trim() !== '' ? configured.trim() : 'zq1c-lsp';
}

// zq1 check (or build) FILE, with --int16 when the robots follow zq1c16's rules.
function zq1Task(subcommand) {
    const definition = { type: 'zq1', subcommand };
    const args = [subcommand];
    if (vscode.workspace.getConfiguration('zq1').get('int16') === true) args.push('--int16');
    args.push('${file}');
    const task = new vscode.Task(definition, vscode.TaskScope.Workspace, subcommand, 'zq1',
        new vscode.ShellExecution('zq1', args), ['$zq1c']);
    task.group = subcommand === 'build' ? vscode.TaskGroup.Build : undefined;
    return task;
}

function activate(context) {
    context.subscriptions.push(vscode.tasks.registerTaskProvider('zq1', {
        provideTasks: () => [zq1Task('check'), zq1Task('build')],
        resolveTask: (task) => (task.definition.subcommand ? zq1Task(task.definition.subcommand) : undefined),
    }));
    const command = serverCommand();
    const serverOptions = {
        run: { command, transport: TransportKind.stdio },
        debug: { command, transport: TransportKind.stdio },
    };
    const clientOptions = {
        documentSelector: [
            { scheme: 'file', language: 'zq1' },
            { scheme: 'untitled', language: 'zq1' },
        ],
        // zq1.int16: the server compiles by zq1c16's rules.
        initializationOptions: { int16: vscode.workspace.getConfiguration('zq1').get('int16') === true },
    };
    client = new LanguageClient('zq1c-lsp', 'ZQ1 language server', serverOptions, clientOptions);
    context.subscriptions.push(
        vscode.workspace.onDidChangeConfiguration((event) => {
            if (event.affectsConfiguration('zq1.server.path') || event.affectsConfiguration('zq1.int16')) {
                vscode.window.showInformationMessage('Reload the window to start the new zq1c-lsp.');
            }
        }));
    return client.start();
}

function deactivate() {
    return client ? client.stop() : undefined;
}

module.exports = { activate, deactivate };
