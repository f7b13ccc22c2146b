// Every lesson of the tour, compiled by the page's module: its solution passes each of
// its checks and its start does not pass them all, so that no lesson rots and none is
// done before it is begun.
//   node --test playground/tests/tour_test.mjs   (the modules from $ZQ1C_WASM_DIR, by
//   default build/wasm)
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import test from 'node:test';
import { lessons } from '../tour/lessons.js';
import { runChecks, tokenWords } from '../src/tour_checks.js';

const here = path.dirname(new URL(import.meta.url).pathname);
const wasmDir = path.resolve(process.env.ZQ1C_WASM_DIR || path.join(here, '..', '..', 'build', 'wasm'));
const require = createRequire(import.meta.url);
const zq1c = await require(path.join(wasmDir, 'zq1c.js'))({ wasmBinary: fs.readFileSync(path.join(wasmDir, 'zq1c.wasm')) });

// What the page's checks see of a compile of `files`, as the page gathers it.
function compiled(files) {
  const answer = zq1c.compile(files, files[0][0], { debug: true });
  const details = JSON.parse(zq1c.details());
  const tokens = JSON.parse(zq1c.tokens());
  const words = files.flatMap(([name, text]) => tokenWords(text, tokens.files[name], tokens.kinds));
  return { status: answer.status, error: answer.result.error, inspection: details.inspection, words };
}

test('the tour has at least twelve lessons, each with sentences, a robot, checks and a solution', () => {
  assert.ok(lessons.length >= 12);
  for (const lesson of lessons) {
    assert.ok(lesson.title && lesson.text.split('. ').length >= 2, lesson.title);
    assert.ok(lesson.start.length >= 1 && lesson.solution.length === lesson.start.length, lesson.title);
    assert.ok(lesson.checks.length >= 1, lesson.title);
  }
});

for (const [index, lesson] of lessons.entries()) {
  test(`lesson ${index + 1}, ${lesson.title}: the solution passes every check, the start not all`, () => {
    const solved = runChecks(lesson.checks, compiled(lesson.solution));
    assert.deepEqual(solved.filter((c) => !c.passed), [], JSON.stringify(compiled(lesson.solution).error));
    const begun = runChecks(lesson.checks, compiled(lesson.start));
    assert.ok(begun.some((c) => !c.passed), 'the start passes every check already');
  });
}
