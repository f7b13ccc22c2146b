// The page's module on its own protocol: the compile call keeps to the editor server's
// budget of macro expansions where the command line keeps to its own, names its outputs
// as the library names them, and answers a request it cannot read with a failure; the
// details carry every independent error of a failed compile and the warnings of a good
// one; the 32-bit module formats with the proof; the quick fixes of the details'
// diagnostics, in both widths, are the editor server's (src/fixes/).
//   node --test playground/tests/module_test.mjs   (modules from $ZQ1C_WASM_DIR, by
//   default build/wasm)
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import test from 'node:test';

const here = path.dirname(new URL(import.meta.url).pathname);
const wasmDir = path.resolve(process.env.ZQ1C_WASM_DIR || path.join(here, '..', '..', 'build', 'wasm'));
const require = createRequire(import.meta.url);
const load = (suffix) => require(path.join(wasmDir, `zq1c${suffix}.js`))({ wasmBinary: fs.readFileSync(path.join(wasmDir, `zq1c${suffix}.wasm`)) });
const modules = { 32: await load(''), 16: await load('16') };
const text = (bytes) => new TextDecoder().decode(bytes);

// 1,500 uses of a chain of 1,000 macros: 1.5 million expansions, past the editor's
// million and within the command line's ten million.
function expansionHeavyRobot() {
  const lines = ['ROBOT "B"', 'AUTHOR "A"'];
  for (let i = 1; i < 1000; ++i) lines.push(`@M${i}=@M${i + 1}`);
  lines.push('@M1000=1', 'START:');
  for (let i = 0; i < 1500; ++i) lines.push('V = @M1');
  return lines.join('\n') + '\n';
}

for (const width of [32, 16]) {
  test(`zq1c${width === 16 ? '16' : ''}: the page's compile stops at the editor's budget, the command line does not`, () => {
    const zq1c = modules[width];
    const files = [['BUDGET.ZQ1', expansionHeavyRobot()]];
    const page = zq1c.compile(files, 'BUDGET.ZQ1');
    assert.equal(page.status, 1);
    assert.equal(page.work_budget_spent, true);
    assert.equal(page.result.error.number, 25);
    assert.equal(page.outputs.robot, undefined);
    const command = zq1c.runCommandLine(['zq1c', 'BUDGET.ZQ1'], files);
    assert.equal(command.status, 0, text(command.printed));
    assert.equal(command.outputs.robot.name, 'BUDGET.ZQ0');
  });
}

test('the outputs are named by the library, whatever their names end in', () => {
  const source = 'ROBOT "R"\nAUTHOR "A"\nSTART:\nSTEP\n';
  const answer = modules[32].compile([['robots/odd.name', source]], 'robots/odd.name', { preprocessed: true, listing: true });
  assert.equal(answer.status, 0, text(answer.printed));
  assert.deepEqual(Object.fromEntries(Object.entries(answer.outputs).map(([kind, o]) => [kind, o.name])),
                   { preprocessed: 'robots/odd.nam!', listing: 'robots/odd.lst', robot: 'robots/odd.nam0' });
  assert.deepEqual(answer.written.map(([name]) => name).sort(), ['robots/odd.lst', 'robots/odd.nam!', 'robots/odd.nam0']);
});

test('a request the module cannot read is answered with a failure, and the module goes on', () => {
  const zq1c = modules[32];
  assert.throws(() => zq1c.compile([['R.ZQ1', 'x']], undefined), /a bad request/);
  assert.throws(() => zq1c.runCommandLine('not a list', []), /a bad request/);
  assert.equal(zq1c.compile([['R.ZQ1', 'ROBOT "R"\nAUTHOR "A"\nSTART:\n']], 'R.ZQ1').status, 0);
});

const header = 'ROBOT "R"\nAUTHOR "A"\n';

test('the details of a failed compile hold every independent error; its first is the compile\'s own', () => {
  const zq1c = modules[32];
  // Three faults that do not follow from one another: an operator with no operand, a jump
  // to a label never defined, a command that does not exist.
  const source = `${header}START:\nV = 1 +\nGOTO NOWHERE\nSTEPP\nGOTO START\n`;
  const answer = zq1c.compile([['R.ZQ1', source]], 'R.ZQ1');
  assert.equal(answer.status, 1);
  const details = JSON.parse(zq1c.details());
  assert.deepEqual(details.warnings, []);
  const places = details.errors.map((e) => [e.number, e.line, e.column, e.end_column]).sort((a, b) => a[1] - b[1]);
  assert.deepEqual(places, [[33, 4, 7, 8], [17, 5, 6, 13], [7, 6, 1, 6]]);
  assert.deepEqual(details.errors[0], answer.result.error);
  assert.ok(details.errors.every((e) => e.hint !== undefined && Array.isArray(e.notes)));
  // The panels' view stays the ordinary compile's: no robot was made.
  assert.equal(details.inspection, null);
});

test('an error in an include file carries the include line that brought it in as a note', () => {
  const zq1c = modules[32];
  zq1c.compile([['R.ZQ1', `${header}START:\n+MORE.ZQH\n`], ['MORE.ZQH', 'V = (\nSTEPP\n']], 'R.ZQ1');
  const { errors } = JSON.parse(zq1c.details());
  assert.deepEqual(errors.map((e) => [e.file, e.line]), [['MORE.ZQH', 1], ['MORE.ZQH', 2]]);
  for (const error of errors) {
    assert.deepEqual(error.notes.map((n) => [n.kind, n.file, n.line]), [['included_from', 'R.ZQ1', 4]]);
  }
});

test('the details of a good compile hold its warnings, at their columns, with the table\'s explanation', () => {
  const zq1c = modules[32];
  const source = `${header}START:\nV = 1\nIF(V = 0) STEP\nSHOT 1\nGOTO START\n`;
  assert.equal(zq1c.compile([['R.ZQ1', source]], 'R.ZQ1').status, 0);
  const details = JSON.parse(zq1c.details());
  assert.deepEqual(details.errors, []);
  assert.ok(details.inspection);
  const warnings = details.warnings.filter((w) => w.code === 'W104');
  assert.equal(warnings.length, 1, JSON.stringify(details.warnings));
  const [warning] = warnings;
  // The = of IF(V = 0) on line 5: column 6, one byte.
  assert.deepEqual([warning.number, warning.file, warning.line, warning.column, warning.end_column], [104, 'R.ZQ1', 5, 6, 7]);
  assert.match(warning.message, /==/);
  assert.equal(warning.title, 'an assignment inside a condition');
  assert.match(warning.cause, /IF\(V = 0\) stores into V/);
});

test('Format gives the one style, proven in both widths, and refuses a program that does not compile', () => {
  const zq1c = modules[32];
  // Blocks by four spaces, blanks around operators, the braces where the language takes them.
  const scrambled = `${header}MAIN()\n  {\n  CNT=0\nWHILE(CNT<10){\nCNT=CNT+1\n        IF(CNT==5) CONTINUE\n  }\n}\n`;
  const formatted = `${header}MAIN()\n{\n    CNT = 0\n    WHILE(CNT < 10){\n        CNT = CNT + 1\n        IF(CNT == 5) CONTINUE\n    }\n}\n`;
  const answer = zq1c.format([], 'TIDY.ZQ1', scrambled);
  assert.deepEqual([answer.verdict, answer.proof, answer.changed, answer.text], ['formatted', 'program', true, formatted]);
  const again = zq1c.format([], 'TIDY.ZQ1', formatted);
  assert.deepEqual([again.verdict, again.changed, again.text], ['formatted', false, formatted]);
  // An include file alone is no program: the same tokens are its proof. The robot's other
  // files are there for a program's include lines.
  const include = zq1c.format([['TIDY.ZQ1', scrambled]], 'MORE.ZQH', 'FN()\n  {\nRETURN(1+2)\n}\n');
  assert.deepEqual([include.verdict, include.proof], ['formatted', 'tokens']);
  const withInclude = zq1c.format([['MORE.ZQH', 'V=1\n']], 'R.ZQ1', `${header}START:\n+MORE.ZQH\n  STEP\n`);
  assert.deepEqual([withInclude.verdict, withInclude.proof], ['formatted', 'program']);
  const broken = zq1c.format([], 'R.ZQ1', `${header}START:\nV = (\n`);
  assert.equal(broken.verdict, 'not_compiled');
  assert.equal(broken.line, 4);
  assert.equal(broken.text, undefined);
  assert.match(broken.message, /ERROR 33/);
  // The format leaves the last compile's state alone.
  assert.ok(JSON.parse(zq1c.details()).inspection);
  assert.throws(() => modules[16].format([], 'TIDY.ZQ1', scrambled), /32-bit module formats/);
});

// The edits of a fix applied to the files ([name, text] pairs): each replaces bytes
// [from, to) of its line (from 1); the last edit of a line first.
function applied(files, edits) {
  return files.map(([name, text]) => {
    const lines = text.split('\n').map((line) => Buffer.from(line));
    const mine = edits.filter((e) => e.file === name).sort((a, b) => b.line - a.line || b.from - a.from);
    for (const edit of mine) {
      const line = lines[edit.line - 1];
      lines[edit.line - 1] = Buffer.concat([line.subarray(0, edit.from), Buffer.from(edit.text), line.subarray(edit.to)]);
    }
    return [name, lines.map((line) => line.toString()).join('\n')];
  });
}

test('the quick fixes of a failed compile\'s errors are the editor server\'s, and the fixed robot compiles', () => {
  const did = (word) => `Did you mean ${word}?`;
  const formatted = 'Write the line as the formatter does: IF(...){, }ELSE{, FOR(...;J++)';
  const cases = [
    // A command misspelt: the word, bytes 0 to 5 of line 4.
    { files: [['R.ZQ1', `${header}START:\nRIGTH\n`]], errors: [7],
      fixes: [[[did('RIGHT'), [['R.ZQ1', 4, 0, 5, 'RIGHT']]]]] },
    // A label misspelt: an error at each use, each mended by the one fix that respells
    // every use, in the include file too.
    { files: [['R.ZQ1', `${header}START:\nLOOP: STEP\nGOTO LOPO\n+MORE.ZQH\n`], ['MORE.ZQH', 'STEP\nGOTO LOPO\n']], errors: [17, 17],
      fixes: [0, 1].map(() => [[did('LOOP'), [['R.ZQ1', 5, 5, 9, 'LOOP'], ['MORE.ZQH', 2, 5, 9, 'LOOP']]]]) },
    // A macro misspelt: the name behind its @, bytes 8 to 13.
    { files: [['R.ZQ1', `${header}@SHOTS=3\nSTART:\nHITS = @SHTOS\n`]], errors: [25],
      fixes: [[[did('@SHOTS'), [['R.ZQ1', 5, 8, 13, 'SHOTS']]]]] },
    // &hits ends at byte 15, against the quote: a blank goes in there.
    { files: [['R.ZQ1', `${header}START:\nHITS = 1\nSAY "hits &hits"\n`]], errors: [7],
      fixes: [[['Put a blank between &hits and the closing quote', [['R.ZQ1', 5, 15, 15, ' ']]]]] },
    // A blank before a block's brace: the whole line as the formatter writes it.
    { files: [['R.ZQ1', `${header}MAIN()\n{\n    IF(X>1) {\n        STEP\n    }\n}\n`]], errors: [29],
      fixes: [[[formatted, [['R.ZQ1', 5, 0, 13, '    IF(X > 1){']]]]] },
    // No AUTHOR: a line of its own behind the ROBOT line.
    { files: [['R.ZQ1', 'ROBOT "R"\nSTART:\nSTEP\n']], errors: [31],
      fixes: [[['Add an AUTHOR line', [['R.ZQ1', 2, 0, 0, 'AUTHOR "me"\n']]]]] },
    // Two errors, each with its fix, in the order of the details' errors; a word close to
    // nothing gets none.
    { files: [['R.ZQ1', `${header}START:\nRIGTH\nQWXZVK\nGOTO STRAT\n`]], errors: [7, 7, 17],
      fixes: [[[did('RIGHT'), [['R.ZQ1', 4, 0, 5, 'RIGHT']]]], [], [[did('START'), [['R.ZQ1', 6, 5, 10, 'START']]]]],
      leftBroken: true },
  ];
  for (const width of [32, 16]) {
    const zq1c = modules[width];
    for (const c of cases) {
      const source = c.files[0][0];
      assert.equal(zq1c.compile(c.files, source).status, 1);
      const details = JSON.parse(zq1c.details());
      assert.deepEqual(details.errors.map((e) => e.number), c.errors, c.files[0][1]);
      const answer = zq1c.ask('fixes');
      assert.deepEqual(answer.warnings, []);
      const shape = answer.errors.map((fixes) => fixes.map((f) => [f.title, f.edits.map((e) => [e.file, e.line, e.from, e.to, e.text])]));
      assert.deepEqual(shape, c.fixes, c.files[0][1]);
      assert.ok(answer.errors.flat().every((f) => f.preferred));
      if (!c.leftBroken) {
        const fixed = applied(c.files, answer.errors[0][0].edits);
        const again = zq1c.compile(fixed, source);
        assert.equal(again.status, 0, `${fixed[0][1]}\n${text(again.printed)}`);
      }
    }
  }
});

test('a warning offers the checks\' fix that a compile proves and its silencing; the page asks for no more than it lists', () => {
  for (const width of [32, 16]) {
    const zq1c = modules[width];
    // The = of IF(V = 0) is byte 5 of line 5; the silencing goes on a line of its own
    // above, indented as the line is.
    const files = [['R.ZQ1', `${header}START:\nV = 1\n  IF(V = 0) STEP\nSHOT 1\nGOTO START\n`]];
    assert.equal(zq1c.compile(files, 'R.ZQ1').status, 0);
    const { warnings } = JSON.parse(zq1c.details());
    assert.deepEqual(warnings.map((w) => w.code), ['W104']);
    const answer = zq1c.ask('fixes');
    assert.deepEqual(answer.errors, []);
    assert.deepEqual(answer.warnings.map((fixes) => fixes.map((f) => [f.title, f.preferred, f.edits.map((e) => [e.file, e.line, e.from, e.to, e.text])])),
                     [[['Compare with ==', false, [['R.ZQ1', 5, 7, 8, '==']]],
                       ['Silence W104 here', false, [['R.ZQ1', 5, 0, 0, '  // zq1:ignore W104\n']]]]]);
    // Silenced, the program compiles with no warning left.
    assert.equal(zq1c.compile(applied(files, answer.warnings[0][1].edits), 'R.ZQ1').status, 0);
    assert.deepEqual(JSON.parse(zq1c.details()).warnings, []);
    // 150 variables written and never read: 150 warnings, the first 100 with fixes.
    const unread = Array.from({ length: 150 }, (_, i) => `V${i} = ${i}`).join('\n');
    assert.equal(zq1c.compile([['U.ZQ1', `${header}START:\n${unread}\nGOTO START\n`]], 'U.ZQ1').status, 0);
    const many = JSON.parse(zq1c.details()).warnings.length;
    assert.ok(many >= 150, `${many} warnings`);
    assert.equal(zq1c.ask('fixes').warnings.length, 100);
  }
});
