// The compile runs here, away from the page, so that typing never waits on it. Each width
// has its own WebAssembly module, loaded the first time a compile asks for it.
//
// A compile is answered in two parts: first what the editor needs at once (the status,
// the printed text, the first error, the outputs), then, when the page asks for them, what
// the panels show (the inspection of the robot file and the source map), which takes
// longer to build and to hand over for a large robot.
/* global importScripts, createZq1c, createZq1c16 */

const modules = {};

function moduleOf(width) {
  if (!modules[width]) {
    modules[width] = new Promise((resolve) => {
      importScripts(width === 16 ? 'zq1c16.js' : 'zq1c.js');
      resolve(width === 16 ? createZq1c16() : createZq1c());
    });
  }
  return modules[width];
}

const decoder = new TextDecoder();

let lastModule = null;  // the module of the last compile, which keeps its details

async function compileRequest({ id, files, source, width, debug }) {
  const zq1c = await moduleOf(width);
  const started = performance.now();
  const answer = zq1c.compile(files, source, { preprocessed: true, listing: true, debug });
  const outputs = answer.outputs;  // named by the library: robot, listing, preprocessed
  self.postMessage({
    id,
    part: 'result',
    status: answer.status,
    printed: decoder.decode(answer.printed),
    error: answer.result.error,
    fileNames: answer.file_names,
    budgetSpent: answer.work_budget_spent,
    outputs,
    version: answer.version,
    compileMs: performance.now() - started,  // the compile and its outputs, not the details
  }, Object.values(outputs).map((output) => output.bytes.buffer));
  lastModule = zq1c;
}

// The details (with the diagnostics: every independent error, the warnings) and the
// tokens are handed over as JSON texts: one string crosses faster
// than thousands of small objects.
function detailsRequest({ id }) {
  self.postMessage({ id, part: 'details', details: lastModule.details(), tokens: lastModule.tokens() });
}

// A question of the editor about the last compile's source.
function askRequest({ askId, what, file, line, at, text }) {
  self.postMessage({ askId, answer: lastModule ? lastModule.ask(what, file, line, at, text) : null });
}

// The formatter, with its proof in both widths, is the 32-bit module's whatever the
// robot's width.
async function formatRequest({ askId, files, source, text }) {
  const zq1c = await moduleOf(32);
  let answer;
  try {
    answer = zq1c.format(files, source, text);
  } catch (error) {
    answer = { verdict: 'failed', message: String(error), line: 0 };
  }
  self.postMessage({ askId, answer });
}

self.onmessage = async (event) => {
  const { id } = event.data;
  try {
    if (event.data.call === 'format') await formatRequest(event.data);
    else if (event.data.call === 'ask') askRequest(event.data);
    else if (event.data.call === 'details') detailsRequest(event.data);
    else await compileRequest(event.data);
  } catch (error) {
    self.postMessage({ id, failure: String(error) });
  }
};
