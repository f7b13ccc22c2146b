// The VS Code side of ZQ1: starts zq1c-lsp over stdio for every ZQ1 document and lets
// the language client carry diagnostics, definitions, references, renames, hover,
// completion, signature help, semantic colours, quick fixes and the rest.
'use strict';

const vscode = require('vscode');
const { LanguageClient, TransportKind } = require('vscode-languageclient/node');

let client;

function serverCommand() {
    const configured = vscode.workspace.getConfiguration('zq1').get('server.path');
    return configured && configured.trim() !== '' ? configured.trim() : 'zq1c-lsp';
}

function activate(context) {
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
