// The WebAssembly build against the native build of the same tree: generated programs
// (with include files beside the source and beside the compiler, and the options each
// case draws) and every bundled example, in both widths. For each run the exit status,
// everything printed and every file written must be the same, byte for byte.
//
//   node playground/tests/same_output.cjs BUILD_DIR WASM_DIR [--count N] [--seed S]
// BUILD_DIR holds the native zq1c and zq1c16, WASM_DIR the modules zq1c.js and zq1c16.js.
// The generator is ../shared/tools/gen_programs.py beside the project, or $ZQ1C_GEN_PROGRAMS;
// without one, only the examples are compared.
'use strict';
const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { spawnSync } = require('node:child_process');

const root = path.resolve(__dirname, '..', '..');

function parseArguments(argv) {
  const options = { count: 1000, seed: 1, positional: [] };
  for (let i = 0; i < argv.length; ++i) {
    if (argv[i] === '--count') options.count = Number(argv[++i]);
    else if (argv[i] === '--seed') options.seed = Number(argv[++i]);
    else options.positional.push(argv[i]);
  }
  if (options.positional.length !== 2) {
    throw new Error('usage: same_output.cjs BUILD_DIR WASM_DIR [--count N] [--seed S]');
  }
  return options;
}

// The generated cases, read from the generator in one run: files as base64.
function generateCases(seed, count) {
  const generator = process.env.ZQ1C_GEN_PROGRAMS ||
      path.resolve(root, '..', 'shared', 'tools', 'gen_programs.py');
  if (!fs.existsSync(generator)) {
    // A clone without the generator beside it still compares every example.
    console.log(`no program generator at ${generator}: comparing the examples only`);
    return { programDir: [], cases: [] };
  }
  const script = `
import base64, json, sys
sys.path.insert(0, sys.argv[1])
import gen_programs
def encoded(files):
    return {name: base64.b64encode(data).decode() for name, data in files.items()}
print(json.dumps({"programDir": encoded(gen_programs.PROGDIR_FILES)}))
for seed in range(int(sys.argv[2]), int(sys.argv[2]) + int(sys.argv[3])):
    case = gen_programs.generate(seed)
    print(json.dumps({"seed": seed, "argv": case.argv, "files": encoded(case.files)}))
`;
  const run = spawnSync('python3', ['-c', script, path.dirname(generator), String(seed), String(count)],
                        { maxBuffer: 1 << 30, encoding: 'utf8' });
  assert.strictEqual(run.status, 0, run.stderr);
  const lines = run.stdout.trim().split('\n').map((line) => JSON.parse(line));
  const decode = (files) => Object.entries(files).map(([name, data]) => [name, Buffer.from(data, 'base64')]);
  return {
    programDir: decode(lines[0].programDir),
    cases: lines.slice(1).map((c) => ({ name: `seed ${c.seed}`, argv: c.argv, files: decode(c.files) })),
  };
}

function bundledExamples() {
  const folder = path.join(root, 'examples');
  const files = fs.readdirSync(folder, { withFileTypes: true }).filter((entry) => entry.isFile())
    .map((entry) => entry.name).sort().map((name) => [name, fs.readFileSync(path.join(folder, name))]);
  const sources = files.map(([name]) => name).filter((name) => name.endsWith('.ZQ1'));
  assert.ok(sources.length > 0, 'no example robots found');
  const option_sets = [[], ['-p', '-l', '-d']];
  return sources.flatMap((source) => option_sets.map((options) => ({
    name: `${source} ${options.join(' ')}`, argv: [source, ...options], files })));
}

function writeFiles(folder, files) {
  for (const [name, data] of files) {
    fs.mkdirSync(path.dirname(path.join(folder, name)), { recursive: true });
    fs.writeFileSync(path.join(folder, name), data);
  }
}

function snapshot(folder, prefix = '', into = new Map()) {
  for (const entry of fs.readdirSync(path.join(folder, prefix), { withFileTypes: true })) {
    const name = prefix ? `${prefix}/${entry.name}` : entry.name;
    if (entry.isDirectory()) snapshot(folder, name, into);
    else into.set(name, fs.readFileSync(path.join(folder, name)));
  }
  return into;
}

// The native compiler, copied into the folder that holds the compiler's own include
// files, run in a fresh folder holding the case's files.
function runNative(exe, work, c) {
  const folder = path.join(work, 'case');
  fs.rmSync(folder, { recursive: true, force: true });
  fs.mkdirSync(folder);
  writeFiles(folder, c.files);
  const before = snapshot(folder);
  const run = spawnSync(exe, c.argv, { cwd: folder, timeout: 20000 });
  const written = [...snapshot(folder)].filter(([name, data]) => !before.has(name) || !before.get(name).equals(data));
  return { status: run.status, printed: run.stdout, written: new Map(written) };
}

// The module has no executable to ask for its folder: argv[0] names the native copy's
// path, and the compiler's include files lie there in memory.
function runWasm(module, programName, programDir, c) {
  const binDir = path.dirname(programName);
  const files = [...c.files, ...programDir.map(([name, data]) => [`${binDir}/${name}`, data])];
  const run = module.runCommandLine([programName, ...c.argv], files);
  return { status: run.status, printed: Buffer.from(run.printed),
           written: new Map(run.written.map(([name, data]) => [path.posix.normalize(name), Buffer.from(data)])) };
}

function differences(native, wasm) {
  const found = [];
  if (native.status !== wasm.status) found.push(`exit status ${native.status} against ${wasm.status}`);
  if (!native.printed.equals(wasm.printed)) {
    found.push(`printed text:\n--- native\n${native.printed}\n--- wasm\n${wasm.printed}`);
  }
  const names = new Set([...native.written.keys(), ...wasm.written.keys()]);
  for (const name of names) {
    const a = native.written.get(name);
    const b = wasm.written.get(name);
    if (!a || !b || !a.equals(b)) found.push(`file ${name}: ${a ? a.length : 'absent'} against ${b ? b.length : 'absent'} bytes`);
  }
  return found;
}

// The page's compile call: each example, with and without -p -l -d, must give what the
// native command gives for the same files (status, printed text, every file written); a
// compile that stops at an error must say where, as the report it printed says it.
const COMPILE_OPTION_SETS = [[[], {}], [['-p', '-l', '-d'], { preprocessed: true, listing: true, debug: true }]];
const examplesCompiled = () => fs.readdirSync(path.join(root, 'examples')).filter((name) => name.endsWith('.ZQ1')).length * COMPILE_OPTION_SETS.length;

function checkCompileCall(module, exe, work) {
  const found = [];
  const folder = path.join(root, 'examples');
  const sources = fs.readdirSync(folder).filter((name) => name.endsWith('.ZQ1')).sort();
  const examples = sources.map((source) => {
    const files = fs.readdirSync(folder).filter((name) => fs.statSync(path.join(folder, name)).isFile())
      .map((name) => [name, fs.readFileSync(path.join(folder, name))]);
    return { source, files };
  });
  for (const { source, files } of examples) {
    for (const [argv, options] of COMPILE_OPTION_SETS) {
      const c = { name: `compile call ${source} ${argv.join(' ')}`, argv: [source, ...argv], files };
      const native = runNative(exe, work, c);
      const result = module.compile(files, source, options);
      const wasm = { status: result.status, printed: Buffer.from(result.printed),
                     written: new Map(result.written.map(([name, data]) => [name, Buffer.from(data)])) };
      const different = differences(native, wasm);
      if (result.status === 0 && result.result.error !== null) different.push('an error on success');
      if (different.length) found.push(`${c.name}:\n  ${different.join('\n  ')}`);
    }
  }
  return found;
}

// Where an operand is expected, an operator at the end of an expression finds nothing:
// ERROR 33 "Bad expression", with the reason INVALID SYMBOL, at the line that holds it,
// named by the file that holds it: the source, or an include file (the compile's second
// file, as the preprocessor meets it).
const ERROR_CASES = [
  { name: 'the source', files: [['R.ZQ1', 'ROBOT "R"\nAUTHOR "A"\nSTART:\nA = 1\nB = A +\n']], fileIndex: 0, line: 5 },
  { name: 'an include file', files: [['R.ZQ1', 'ROBOT "R"\nAUTHOR "A"\nSTART:\nA = 1\n+PART.ZQH\nB = 2\n'],
                                    ['PART.ZQH', 'TOTAL = 3\nCOUNT = TOTAL *\n']], fileIndex: 1, line: 2 },
];

function checkCompileErrors(module) {
  const found = [];
  for (const c of ERROR_CASES) {
    const result = module.compile(c.files, 'R.ZQ1');
    const error = result.result.error;
    const expected = { status: 1, kind: 'compile', number: 33, message: 'Bad expression', expr_reason: 'INVALID SYMBOL',
                       file_index: c.fileIndex, line: c.line, file: c.files[c.fileIndex][0] };
    const got = { status: result.status, kind: error.kind, number: error.number, message: error.message,
                  expr_reason: error.expr_reason, file_index: error.file_index, line: error.line,
                  file: result.file_names[error.file_index] };
    try {
      assert.deepStrictEqual(got, expected);
      assert.ok(Buffer.from(result.printed).toString().includes(`${error.report.file}(${error.report.line}): ${error.report.text}`),
                'the printed report names another place');
    } catch (failure) {
      found.push(`compile call, an error in ${c.name}: ${failure.message}`);
    }
  }
  return found;
}

// Outputs the disk cannot take: a folder where an output goes. The native compiler
// refuses to write there (ERROR 1 for the robot file, TextError 3 for the others), and
// so must the module's file store.
const BLOCKED_OUTPUT_CASES = [
  ['a folder at the robot file', ['R.ZQ1'], 'R.ZQ0/keep'],
  ['a folder at the listing', ['R.ZQ1', '-l'], 'R.lst/keep'],
  ['a folder at the preprocessed file', ['R.ZQ1', '-p'], 'R.ZQ!/keep'],
  ['a folder at the robot file of a source in a folder', ['robots/R.ZQ1', '-l'], 'robots/R.ZQ0/a/keep'],
].map(([name, argv, blocker]) => ({
  name, argv, refused: true,
  files: [[argv[0], Buffer.from('ROBOT "R"\nAUTHOR "A"\nSTART:\nA = 1\n')], [blocker, Buffer.from('')]],
}));

async function main() {
  const options = parseArguments(process.argv.slice(2));
  const [buildDir, wasmDir] = options.positional.map((p) => path.resolve(p));
  const { programDir, cases } = generateCases(options.seed, options.count);
  const all = [...cases, ...bundledExamples(), ...BLOCKED_OUTPUT_CASES];
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'zq1c-same-output-'));
  fs.mkdirSync(path.join(work, 'bin'));
  writeFiles(path.join(work, 'bin'), programDir);
  let failed = 0;
  let checked = 0;
  try {
    for (const suffix of ['', '16']) {
      // The module is handed its bytes: its own loader would fetch() a file name in Node.
      const module = await require(path.join(wasmDir, `zq1c${suffix}.js`))(
        { wasmBinary: fs.readFileSync(path.join(wasmDir, `zq1c${suffix}.wasm`)) });
      assert.strictEqual(module.width(), suffix ? 16 : 32);
      const exe = path.join(work, 'bin', `zq1c${suffix}`);
      fs.copyFileSync(path.join(buildDir, `zq1c${suffix}`), exe);
      fs.chmodSync(exe, 0o755);
      const programName = exe;
      let outputs = 0;
      for (const c of all) {
        ++checked;
        const native = runNative(exe, work, c);
        assert.ok(native.status !== null, `${c.name}: the native compiler did not finish`);
        const found = differences(native, runWasm(module, programName, programDir, c));
        if (c.refused && native.status === 0) found.push('the native compiler did not refuse the output');
        outputs += native.written.size;
        if (found.length === 0) continue;
        ++failed;
        console.log(`zq1c${suffix} ${c.name} (${c.argv.join(' ')}):\n  ${found.join('\n  ')}`);
      }
      console.log(`zq1c${suffix}: ${all.length} runs, ${outputs} files written, compared with the native build`);
      const compileFound = [...checkCompileCall(module, exe, work), ...checkCompileErrors(module)];
      for (const difference of compileFound) console.log(`zq1c${suffix} ${difference}`);
      failed += compileFound.length;
      checked += examplesCompiled() + ERROR_CASES.length;
      console.log(`zq1c${suffix}: the compile call checked on the examples and ${ERROR_CASES.length} errors`);
    }
  } finally {
    fs.rmSync(work, { recursive: true, force: true });
  }
  console.log(`${checked - failed} agreed, ${failed} differed`);
  process.exitCode = failed ? 1 : 0;
}

main().catch((error) => {
  console.error(error);
  process.exitCode = 1;
});
