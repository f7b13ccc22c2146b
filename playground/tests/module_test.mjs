// The page's module on its own protocol: the compile call keeps to the editor server's
// budget of macro expansions where the command line keeps to its own, names its outputs
// as the library names them, and answers a request it cannot read with a failure.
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
