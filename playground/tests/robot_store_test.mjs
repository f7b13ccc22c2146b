// The robots kept in the browser: what was saved comes back, and a store that another
// version, another page or a full disk left in any state never keeps the page from opening.
//   node --test playground/tests/robot_store_test.mjs
import assert from 'node:assert/strict';
import test from 'node:test';
import { loadStore, saveStore } from '../src/robot_store.js';

class FakeStorage {
  constructor(items = {}, { full = false } = {}) { this.items = { ...items }; this.full = full; }
  getItem(key) { return key in this.items ? this.items[key] : null; }
  setItem(key, value) {
    if (this.full) throw new DOMException('the quota is exceeded', 'QuotaExceededError');
    this.items[key] = value;
  }
}

const robot = (id, files) => ({ id, files, width: 32, debug: true, lesson: null });

test('saved robots come back as they were saved', () => {
  const storage = new FakeStorage();
  const store = { robots: [robot('a', [['R.ZQ1', 'START:\n'], ['P.ZQH', '']]), robot('b', [['S.ZQ1', '']])], current: 'b' };
  assert.equal(saveStore(store, storage), true);
  assert.deepEqual(loadStore(storage), store);
});

test('a store that cannot be read opens as none, and robots of the wrong shape are left out', () => {
  const cases = [
    [undefined, null],
    ['not json', null],
    ['null', null],
    ['{"robots": "many"}', null],
    ['{"robots": []}', null],
    [JSON.stringify({ robots: [robot('a', []), { id: 7, files: [['R.ZQ1', '']] }, robot('c', [['R.ZQ1', 3]])] }), null],
    [JSON.stringify({ robots: [robot('a', [['R.ZQ1', 'x']]), null, robot('b', 'R.ZQ1')], current: 'z' }),
     { robots: [robot('a', [['R.ZQ1', 'x']])], current: 'z' }],
  ];
  for (const [stored, expected] of cases) {
    const storage = new FakeStorage(stored === undefined ? {} : { 'zq1c-playground': stored });
    assert.deepEqual(loadStore(storage), expected, String(stored));
  }
  const throwing = { getItem() { throw new Error('storage is off'); } };
  assert.equal(loadStore(throwing), null);
});

test('a store the browser refuses to write says so', () => {
  assert.equal(saveStore({ robots: [robot('a', [['R.ZQ1', '']])], current: 'a' }, new FakeStorage({}, { full: true })), false);
});
