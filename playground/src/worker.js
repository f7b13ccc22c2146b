// The compile runs here, away from the page, so that typing never waits on it. Each width
// has its own WebAssembly module, loaded the first time a compile asks for it.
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

const encoder = new TextEncoder();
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

async function compileRequest({ files, source, width, debug }) {
  const zq1c = await moduleOf(width);
  const started = performance.now();
  const result = zq1c.compile(files.map(([name, text]) => [name, encoder.encode(text)]), source, true, true, debug);
  const compileMs = performance.now() - started;  // the compile and its outputs, not the inspection
  const outputs = outputsOf(result.written);
  const inspection = outputs.robot ? JSON.parse(zq1c.inspect(outputs.robot.bytes, outputs.robot.name)) : null;
  const program = JSON.parse(result.program);
  return {
    status: result.status,
    printed: decoder.decode(result.printed),
    error: program.error,
    fileNames: program.fileNames,
    statements: program.statements,
    outputs,
    inspection,
    compileMs,
  };
}

self.onmessage = async (event) => {
  const { id } = event.data;
  try {
    self.postMessage({ id, ...(await compileRequest(event.data)) });
  } catch (error) {
    self.postMessage({ id, failure: String(error) });
  }
};
