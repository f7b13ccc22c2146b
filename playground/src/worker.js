// The compile runs here, away from the page, so that typing never waits on it. Each width
// has its own WebAssembly module, loaded the first time a compile asks for it.
//
// A compile is answered in two messages: first what the editor needs at once (the status,
// the printed text, the first error, the outputs), then what the panels show (the
// inspection of the robot file and the program's statements), which takes longer to build
// and to hand over for a large robot.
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

// The outputs by kind, found by the endings the compiler gives their names.
function outputsOf(written) {
  const outputs = {};
  for (const [name, bytes] of written) {
    const kind = /\.ZQ0$/i.test(name) ? 'robot' : /\.lst$/i.test(name) ? 'listing' : /\.ZQ!$/i.test(name) ? 'preprocessed' : null;
    if (kind) outputs[kind] = { name, bytes };
  }
  return outputs;
}

async function compileRequest({ id, files, source, width, debug }) {
  const zq1c = await moduleOf(width);
  const started = performance.now();
  const result = zq1c.compile(files, source, { preprocessed: true, listing: true, debug });
  const outputs = outputsOf(result.written);
  // The outputs are views into one buffer, the answer's, which is handed over whole.
  const buffers = [...new Set(Object.values(outputs).map((output) => output.bytes.buffer))];
  self.postMessage({
    id,
    part: 'result',
    status: result.status,
    printed: decoder.decode(result.printed),
    error: result.error,
    fileNames: result.fileNames,
    outputs,
    compileMs: performance.now() - started,  // the compile and its outputs, not the details
  }, buffers);
  // The details are handed over as JSON text: one string crosses faster than thousands
  // of statement objects.
  self.postMessage({ id, part: 'details', details: zq1c.details() });
}

self.onmessage = async (event) => {
  const { id } = event.data;
  try {
    await compileRequest(event.data);
  } catch (error) {
    self.postMessage({ id, failure: String(error) });
  }
};
