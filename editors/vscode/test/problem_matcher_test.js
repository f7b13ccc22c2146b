// Runs the real zq1c on broken robots and reads its report with the problem matcher of
// package.json, line by line as VS Code does: every problem must name the right file,
// line, error number and message.
//   node problem_matcher_test.js PATH/TO/zq1c
'use strict';

const assert = require('assert');
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const compiler = process.argv[2];
if (!compiler) {
    console.error('usage: node problem_matcher_test.js PATH/TO/zq1c');
    process.exit(2);
}
const manifest = JSON.parse(fs.readFileSync(path.join(__dirname, '..', 'package.json'), 'utf8'));
const matcher = manifest.contributes.problemMatchers.find((m) => m.name === 'zq1c');
assert.ok(matcher, 'package.json has no problem matcher named zq1c');

// A multi-line matcher: pattern k must match line start + k; each pattern fills the
// fields that it names.
function problems(output) {
    const lines = output.split(/\r?\n/);
    const found = [];
    for (let start = 0; start + matcher.pattern.length <= lines.length; start++) {
        const problem = {};
        const matched = matcher.pattern.every((pattern, k) => {
            const m = new RegExp(pattern.regexp).exec(lines[start + k]);
            if (!m) return false;
            for (const field of ['file', 'line', 'code', 'message']) {
                if (pattern[field] !== undefined) problem[field] = m[pattern[field]];
            }
            return true;
        });
        if (matched) found.push(problem);
    }
    return found;
}

function compile(files, source) {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'zq1c-matcher-'));
    try {
        for (const [name, text] of Object.entries(files)) fs.writeFileSync(path.join(dir, name), text);
        try {
            return execFileSync(compiler, [source], { cwd: dir, encoding: 'utf8' });
        } catch (error) {
            return error.stdout;  // a failed compile may end with any status
        }
    } finally {
        fs.rmSync(dir, { recursive: true, force: true });
    }
}

const header = 'ROBOT "Matcher"\nAUTHOR "Tests"\n';
const cases = [
    {
        what: 'an error in the main file',
        files: { 'BROKEN.ZQ1': header + 'START:\n  STEP\n  X = 1\n' },
        expected: { file: 'BROKEN.ZQ1', line: '5', code: '12', message: 'Variable is read only' },
    },
    {
        what: 'an error in an include file, named as the include line writes it',
        files: {
            'MAIN.ZQ1': header + '+moves.zqh\nSTART:\n  @STEPS\n',
            'moves.zqh': '// moves\n@STEPS=STEP;STEP\n@STEPS=LEFT\n',
        },
        expected: { file: 'moves.zqh', line: '3', code: '24', message: 'Duplicate macro definition' },
    },
    {
        what: 'an expression error, whose reason line follows',
        files: { 'EXPR.ZQ1': header + 'START:\n  U = V +\n' },
        expected: { file: 'EXPR.ZQ1', line: '4', code: '33', message: 'Bad expression' },
    },
];

for (const c of cases) {
    const source = Object.keys(c.files)[0];
    const found = problems(compile(c.files, source));
    assert.deepStrictEqual(found, [c.expected], c.what);
}
assert.deepStrictEqual(problems(compile({ 'GOOD.ZQ1': header + 'START:\n  STEP\n' }, 'GOOD.ZQ1')), [],
                       'a good compile reports no problem');
console.log(`${cases.length + 1} passed, 0 failed`);
