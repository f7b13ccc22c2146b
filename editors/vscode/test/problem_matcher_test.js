// Runs the real zq1c on broken robots and reads what it writes with the problem matchers
// of package.json, line by line as VS Code does: `zq1c` reads the gnu form
// (--error-format=gnu, on standard error) and must find the file, line, column, error
// number and message of every case in gnu_cases.json; `zq1c-report` reads the report.
//   node problem_matcher_test.js PATH/TO/zq1c
'use strict';

const assert = require('assert');
const { spawnSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const compiler = process.argv[2];
if (!compiler) {
    console.error('usage: node problem_matcher_test.js PATH/TO/zq1c');
    process.exit(2);
}
const manifest = JSON.parse(fs.readFileSync(path.join(__dirname, '..', 'package.json'), 'utf8'));
function matcherNamed(name) {
    const matcher = manifest.contributes.problemMatchers.find((m) => m.name === name);
    assert.ok(matcher, `package.json has no problem matcher named ${name}`);
    return matcher;
}

// A multi-line matcher: pattern k must match line start + k; each pattern fills the
// fields that it names.
function problems(matcher, output) {
    const lines = output.split(/\r?\n/);
    const found = [];
    for (let start = 0; start + matcher.pattern.length <= lines.length; start++) {
        const problem = {};
        const matched = matcher.pattern.every((pattern, k) => {
            const m = new RegExp(pattern.regexp).exec(lines[start + k]);
            if (!m) return false;
            for (const field of ['file', 'line', 'column', 'code', 'message']) {
                if (pattern[field] !== undefined && m[pattern[field]] !== undefined)
                    problem[field] = m[pattern[field]];
            }
            return true;
        });
        if (matched) found.push(problem);
    }
    return found;
}

function compile(files, args) {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'zq1c-matcher-'));
    try {
        for (const [name, text] of Object.entries(files)) fs.writeFileSync(path.join(dir, name), text);
        const run = spawnSync(compiler, args(Object.keys(files)[0]), { cwd: dir, encoding: 'utf8' });
        return { stdout: run.stdout, stderr: run.stderr };
    } finally {
        fs.rmSync(dir, { recursive: true, force: true });
    }
}

const gnu = matcherNamed('zq1c');
const report = matcherNamed('zq1c-report');
const { cases } = JSON.parse(fs.readFileSync(path.join(__dirname, 'gnu_cases.json'), 'utf8'));
let passed = 0;
for (const c of cases) {
    const e = c.expected;
    const run = compile(c.files, (source) => ['--error-format=gnu', source]);
    assert.deepStrictEqual(problems(gnu, run.stderr), [{
        file: e.file, line: String(e.line), column: String(e.column), code: String(e.code), message: e.message,
    }], c.what);
    assert.deepStrictEqual(problems(gnu, run.stdout), [], `${c.what}: nothing on standard output`);
    passed++;
}
// A refused file name lies in no line: the matcher takes the file alone.
const named = compile({ 'ROBOT.ZQ0': 'ROBOT "R"\nAUTHOR "A"\nSTART:\n' }, (source) => ['--error-format=gnu', source]);
assert.deepStrictEqual(problems(gnu, named.stderr), [{ file: 'ROBOT.ZQ0', code: '2', message: 'Illegal extention' }]);
passed++;
// A failure of the line store, here a source that cannot be read, names the file alone.
const missing = compile({ 'OTHER.ZQ1': '' }, () => ['--error-format=gnu', 'GONE.ZQ1']);
assert.deepStrictEqual(problems(gnu, missing.stderr), [{ file: 'GONE.ZQ1', message: 'cannot open "GONE.ZQ1": No such file or directory' }]);
passed++;

// The report, without the option, as the matcher zq1c-report reads it.
const reported = [
    [cases[0], { file: 'BROKEN.ZQ1', line: '5', code: '12', message: 'Variable is read only' }],
    [cases[2], { file: 'moves.zqh', line: '3', code: '24', message: 'Duplicate macro definition' }],
    [cases[3], { file: 'EXPR.ZQ1', line: '4', code: '33', message: 'Bad expression' }],
];
for (const [c, expected] of reported) {
    assert.deepStrictEqual(problems(report, compile(c.files, (source) => [source]).stdout), [expected], c.what);
    passed++;
}
const good = compile({ 'GOOD.ZQ1': 'ROBOT "R"\nAUTHOR "A"\nSTART:\n  STEP\n' }, (source) => ['--error-format=gnu', source]);
assert.deepStrictEqual([problems(gnu, good.stderr), problems(report, good.stdout)], [[], []],
                       'a good compile reports no problem');
passed++;
console.log(`${passed} passed, 0 failed`);
