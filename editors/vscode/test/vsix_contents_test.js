// Opens the built VS Code package and checks what it holds: exactly the files VS Code
// needs (no sources, tests or node_modules), a manifest with the project's version, the
// extension bundled into one file that needs nothing but VS Code and Node's own modules,
// and the icon.
//   node vsix_contents_test.js zq1-VERSION.vsix VERSION
'use strict';

const assert = require('assert');
const fs = require('fs');
const { builtinModules } = require('module');
const zlib = require('zlib');

const [vsixPath, version] = process.argv.slice(2);
if (!vsixPath || !version) {
    console.error('usage: node vsix_contents_test.js zq1-VERSION.vsix VERSION');
    process.exit(2);
}

// A .vsix is a zip file: its central directory, found from the end record, names every
// entry and where its data starts.
function readZip(bytes) {
    let end = bytes.length - 22;
    while (end >= 0 && bytes.readUInt32LE(end) !== 0x06054b50) end--;
    assert.ok(end >= 0, 'no end of central directory: not a zip file');
    const count = bytes.readUInt16LE(end + 10);
    let at = bytes.readUInt32LE(end + 16);
    const entries = new Map();
    for (let i = 0; i < count; i++) {
        assert.strictEqual(bytes.readUInt32LE(at), 0x02014b50, 'bad central directory entry');
        const method = bytes.readUInt16LE(at + 10);
        const packedSize = bytes.readUInt32LE(at + 20);
        const nameLength = bytes.readUInt16LE(at + 28);
        const skip = nameLength + bytes.readUInt16LE(at + 30) + bytes.readUInt16LE(at + 32);
        const local = bytes.readUInt32LE(at + 42);
        const name = bytes.toString('utf8', at + 46, at + 46 + nameLength);
        const dataStart = local + 30 + bytes.readUInt16LE(local + 26) + bytes.readUInt16LE(local + 28);
        const packed = bytes.subarray(dataStart, dataStart + packedSize);
        entries.set(name, () => (method === 8 ? zlib.inflateRawSync(packed) : packed));
        at += 46 + skip;
    }
    return entries;
}

const entries = readZip(fs.readFileSync(vsixPath));
const text = (name) => {
    assert.ok(entries.has(name), `the package has no ${name}`);
    return entries.get(name)().toString('utf8');
};

// What .vscodeignore lets through, under the names vsce gives them (the licence gets
// a .txt extension), and vsce's own two files.
const expected = [
    '[Content_Types].xml',
    'extension.vsixmanifest',
    'extension/package.json',
    'extension/readme.md',
    'extension/LICENSE.txt',
    'extension/language-configuration.json',
    'extension/syntaxes/zq1.tmLanguage.json',
    'extension/images/icon.png',
    'extension/snippets/zq1.json',
    'extension/dist/extension.js',
].sort();
assert.deepStrictEqual([...entries.keys()].sort(), expected);

const manifest = JSON.parse(text('extension/package.json'));
assert.strictEqual(manifest.version, version);
assert.strictEqual(manifest.main, './dist/extension.js');
assert.strictEqual(manifest.license, 'MIT');
assert.strictEqual(manifest.icon, 'images/icon.png');
assert.match(manifest.repository.url, /^https:\/\/.+\.git$/);
assert.match(text('extension.vsixmanifest'), new RegExp(`<Identity [^>]*Version="${version.replace(/\./g, '\\.')}"`));
assert.match(text('extension/LICENSE.txt'), /^MIT License\n/);
assert.match(text('extension/readme.md'), /^# ZQ1 robot programs\n/);

// The bundle: the language client is inside, so every module it still asks for is
// VS Code's API or one of Node's own.
const bundle = text('extension/dist/extension.js');
const required = new Set([...bundle.matchAll(/require\(\s*["']([^"']+)["']\s*\)/g)].map((m) => m[1]));
assert.ok(required.has('vscode'), 'the bundle does not load the VS Code API');
const builtins = new Set(builtinModules.flatMap((m) => [m, `node:${m}`]));
for (const name of required) {
    assert.ok(name === 'vscode' || builtins.has(name), `the bundle still requires ${name}`);
}
assert.ok(bundle.includes('zq1c-lsp'), 'the bundle does not start zq1c-lsp');

// The icon: a PNG of 128 x 128 pixels, the size the marketplace shows.
const icon = entries.get('extension/images/icon.png')();
assert.strictEqual(icon.toString('latin1', 1, 4), 'PNG');
assert.deepStrictEqual([icon.readUInt32BE(16), icon.readUInt32BE(20)], [128, 128]);

console.log(`${vsixPath}: ${entries.size} files, as expected`);
