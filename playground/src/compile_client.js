// The page's side of the worker: sends compiles and hands their answers on, so that the
// answer to the last change comes soon however long the compiles before it take. One
// compile is in the worker at a time; a change made meanwhile waits as the next compile
// (a newer change replaces it, unsent). A compile that has run STALE_AFTER_MS while a newer
// one waits is stopped with its worker, and a fresh worker takes the newer one. The
// panels' details of a compile are asked for only when no newer compile waits.
export const STALE_AFTER_MS = 300;

export class CompileClient {
  // `makeWorker()` starts a worker. onResult(answer) and onDetails(id, details, tokens)
  // get the answers of the latest compile only; onFailure(id, text) a compile the worker
  // could not make.
  constructor(makeWorker, { onResult, onDetails, onFailure }) {
    this.makeWorker = makeWorker;
    this.handlers = { onResult, onDetails, onFailure };
    this.nextId = 1;
    this.running = null;   // { id, sentAt, stage: 'compile' | 'details' }
    this.waiting = null;   // the request that waits for the worker
    this.latestId = 0;
    this.counts = { sent: 0, stopped: 0, staleAnswers: 0 };
    this.startWorker();
  }

  startWorker() {
    // Questions put to a worker that is stopped get no answer.
    for (const resolve of (this.asked || new Map()).values()) resolve(null);
    this.asked = new Map();
    this.nextAskId = 1;
    this.worker = this.makeWorker();
    this.worker.onmessage = (event) => {
      if ('askId' in event.data) this.answered(event.data);
      else this.received(event.data);
    };
  }

  // A question about the last compile's source (completion, definition, hover) at a
  // place (a line from 1, a byte in it, the line's text now): resolves with the module's
  // answer, or null.
  ask(what, file, line, at, text) {
    const askId = this.nextAskId++;
    return new Promise((resolve) => {
      this.asked.set(askId, resolve);
      this.worker.postMessage({ call: 'ask', askId, what, file, line, at, text });
    });
  }

  // The library's formatter on `text` as the file `source` of a robot whose other files
  // are `files`: resolves with its answer ({ verdict, text, line, message, ... }), or null
  // when the worker was stopped first. It waits behind the compile in the worker.
  format(files, source, text) {
    const askId = this.nextAskId++;
    return new Promise((resolve) => {
      this.asked.set(askId, resolve);
      this.worker.postMessage({ call: 'format', askId, files, source, text });
    });
  }

  answered({ askId, answer }) {
    const resolve = this.asked.get(askId);
    this.asked.delete(askId);
    if (resolve) resolve(answer);
  }

  // Asks for a compile of `request` ({ files, source, width, debug }); gives its id.
  compile(request) {
    const id = this.nextId++;
    this.latestId = id;
    this.waiting = { ...request, id };
    if (!this.running) this.sendWaiting();
    else this.stopIfStale();
    return id;
  }

  sendWaiting() {
    const request = this.waiting;
    this.waiting = null;
    this.running = { id: request.id, sentAt: performance.now(), stage: 'compile' };
    this.counts.sent += 1;
    this.worker.postMessage({ call: 'compile', ...request });
    clearTimeout(this.staleTimer);
    this.staleTimer = setTimeout(() => this.stopIfStale(), STALE_AFTER_MS);
  }

  // A compile that has run long while a newer one waits is worth no more waiting for.
  stopIfStale() {
    if (!this.running || !this.waiting) return;
    const ranFor = performance.now() - this.running.sentAt;
    if (ranFor < STALE_AFTER_MS) {
      clearTimeout(this.staleTimer);
      this.staleTimer = setTimeout(() => this.stopIfStale(), STALE_AFTER_MS - ranFor);
      return;
    }
    this.worker.terminate();
    this.counts.stopped += 1;
    this.startWorker();
    this.sendWaiting();
  }

  received(data) {
    if (!this.running || data.id !== this.running.id) return;
    const latest = data.id === this.latestId;
    if (!latest) this.counts.staleAnswers += 1;
    if (data.failure) {
      this.running = null;
      if (latest) this.handlers.onFailure(data.id, data.failure);
    } else if (data.part === 'result') {
      if (latest) this.handlers.onResult(data);
      if (latest && !this.waiting) {
        this.running.stage = 'details';
        this.worker.postMessage({ call: 'details', id: data.id });
        return;
      }
      this.running = null;
    } else if (data.part === 'details') {
      this.running = null;
      if (latest) this.handlers.onDetails(data.id, data.details, data.tokens);
    }
    if (!this.running && this.waiting) this.sendWaiting();
  }
}
