// The page's compile client against a worker that answers only when told to: the answer to
// the last change is never queued behind older compiles, a compile that runs long while a
// newer one waits is stopped with its worker, and only the latest compile's answers reach
// the page.
//   node --test playground/tests/compile_client_test.mjs
import assert from 'node:assert/strict';
import test from 'node:test';
import { CompileClient, STALE_AFTER_MS } from '../src/compile_client.js';

// A worker that records what it was sent and answers when the test says so.
class FakeWorker {
  constructor(all) { this.sent = []; this.terminated = false; all.push(this); }
  postMessage(message) { this.sent.push(message); }
  terminate() { this.terminated = true; }
  answer(data) { if (!this.terminated) this.onmessage({ data }); }
}

function client() {
  const workers = [];
  const seen = [];
  const made = new CompileClient(() => new FakeWorker(workers), {
    onResult: (answer) => seen.push(['result', answer.id]),
    onDetails: (id) => seen.push(['details', id]),
    onFailure: (id, text) => seen.push(['failure', id, text]),
  });
  return { made, workers, seen };
}

const request = (n) => ({ files: [['R.ZQ1', `STEP ${n}`]], source: 'R.ZQ1', width: 32, debug: true });
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

test('changes made while a compile runs wait as one compile, the newest', () => {
  const { made, workers, seen } = client();
  const first = made.compile(request(1));
  made.compile(request(2));
  const third = made.compile(request(3));
  assert.deepEqual(workers[0].sent.map((m) => m.id), [first]);
  workers[0].answer({ id: first, part: 'result' });
  // The first compile's result is stale: not shown, no details asked; the newest is sent.
  assert.deepEqual(seen, []);
  assert.deepEqual(workers[0].sent.map((m) => [m.call, m.id]), [['compile', first], ['compile', third]]);
  workers[0].answer({ id: third, part: 'result' });
  assert.deepEqual(workers[0].sent.at(-1), { call: 'details', id: third });
  workers[0].answer({ id: third, part: 'details' });
  assert.deepEqual(seen, [['result', third], ['details', third]]);
  assert.deepEqual(made.counts, { sent: 2, stopped: 0, staleAnswers: 1 });
});

test('a compile that runs long while a newer one waits is stopped with its worker', async () => {
  const { made, workers, seen } = client();
  const slow = made.compile(request(1));
  await sleep(10);
  const newer = made.compile(request(2));
  assert.equal(workers.length, 1);
  await sleep(STALE_AFTER_MS + 50);
  assert.equal(workers[0].terminated, true);
  assert.equal(workers.length, 2);
  assert.deepEqual(workers[1].sent.map((m) => m.id), [newer]);
  workers[0].answer({ id: slow, part: 'result' });  // too late, from a stopped worker
  workers[1].answer({ id: newer, part: 'result' });
  assert.deepEqual(seen, [['result', newer]]);
  assert.equal(made.counts.stopped, 1);
});

test('a compile alone runs as long as it takes, and a question of a stopped worker gets null', async () => {
  const { made, workers, seen } = client();
  const only = made.compile(request(1));
  const question = made.ask('complete', 'R.ZQ1', 1, 2);
  await sleep(STALE_AFTER_MS + 50);
  assert.equal(workers.length, 1);
  workers[0].answer({ id: only, failure: 'out of memory' });
  assert.deepEqual(seen, [['failure', only, 'out of memory']]);
  const asked = workers[0].sent.find((m) => m.call === 'ask');
  workers[0].answer({ askId: asked.askId, answer: { items: [] } });
  assert.deepEqual(await question, { items: [] });
  made.compile(request(2));
  const unanswered = made.ask('hover', 'R.ZQ1', 1, 0);
  made.compile(request(3));
  await sleep(STALE_AFTER_MS + 50);
  assert.equal(await unanswered, null);
});

test('a format goes to the worker with the robot\'s other files and resolves with its answer, or null once the worker is stopped', async () => {
  const { made, workers } = client();
  made.compile(request(1));
  const others = [['MORE.ZQH', 'V=1\n']];
  const formatted = made.format(others, 'R.ZQ1', 'STEP');
  const sent = workers[0].sent.find((m) => m.call === 'format');
  assert.deepEqual([sent.files, sent.source, sent.text], [others, 'R.ZQ1', 'STEP']);
  workers[0].answer({ askId: sent.askId, answer: { verdict: 'formatted', text: 'STEP\n' } });
  assert.deepEqual(await formatted, { verdict: 'formatted', text: 'STEP\n' });
  const cut = made.format([], 'R.ZQ1', 'STEP');
  made.compile(request(2));
  await sleep(STALE_AFTER_MS + 50);
  assert.equal(workers.length, 2);
  assert.equal(await cut, null);
});
