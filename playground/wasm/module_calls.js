// The module's calls as JavaScript sees them (added to the module by --post-js): the
// arguments packed into one buffer in the module's memory, the answer read from one
// buffer, as playground_module.cpp describes the packing.
//
//   compile(files, sourceName, { preprocessed, listing, debug })
//     -> { status, printed, written: [[name, bytes]...], error, fileNames }
//   details() -> the JSON text of { statements, inspection } of the last compile
//   runCommandLine(args, files) -> { status, printed, written }
//   width() -> 32 or 16
// Files are [name, text or Uint8Array] pairs; printed texts and files come back as bytes.
// Written without destructuring, which the minifier of the emscripten at hand garbles.

const zq1Encoder = new TextEncoder();
const zq1Decoder = new TextDecoder();

function zq1Bytes(value) {
  return typeof value === 'string' ? zq1Encoder.encode(value) : value;
}

// Packs pieces (numbers and byte arrays) into the module's argument buffer.
function zq1Pack(pieces) {
  let size = 0;
  for (const piece of pieces) size += typeof piece === 'number' ? 4 : 4 + piece.length;
  const at0 = _zq1_arguments(size);
  const heap = HEAPU8;  // taken after the call, which may have grown the memory
  const view = new DataView(heap.buffer);
  let at = at0;
  for (const piece of pieces) {
    if (typeof piece === 'number') {
      view.setUint32(at, piece, true);
      at += 4;
    } else {
      view.setUint32(at, piece.length, true);
      heap.set(piece, at + 4);
      at += 4 + piece.length;
    }
  }
}

function zq1FilePieces(files) {
  const pieces = [files.length];
  for (const file of files) pieces.push(zq1Bytes(file[0]), zq1Bytes(file[1]));
  return pieces;
}

// Reads the answer of the last call: status, printed text, written files, and the rest
// as a reader for what follows them.
function zq1Unpack() {
  const start = _zq1_answer();
  const heap = HEAPU8;
  const view = new DataView(heap.buffer);
  let at = start;
  const number = () => { const value = view.getUint32(at, true); at += 4; return value; };
  const piece = () => { const length = number(); at += length; return heap.slice(at - length, at); };
  const status = number() | 0;
  const printed = piece();
  const written = [];
  for (let count = number(); count > 0; --count) written.push([zq1Decoder.decode(piece()), piece()]);
  return { status: status, printed: printed, written: written, piece: piece };
}

Module['compile'] = function (files, sourceName, options) {
  const flags = options ? (options.preprocessed ? 1 : 0) | (options.listing ? 2 : 0) | (options.debug ? 4 : 0) : 0;
  zq1Pack([zq1Bytes(sourceName), flags].concat(zq1FilePieces(files)));
  _zq1_compile();
  const run = zq1Unpack();
  const program = JSON.parse(zq1Decoder.decode(run.piece()));
  return { status: run.status, printed: run.printed, written: run.written, error: program.error, fileNames: program.fileNames };
};

Module['details'] = function () {
  _zq1_details();
  const start = _zq1_answer();
  return zq1Decoder.decode(HEAPU8.subarray(start, start + _zq1_answer_size()));
};

Module['runCommandLine'] = function (args, files) {
  zq1Pack([args.length].concat(args.map(zq1Bytes), zq1FilePieces(files)));
  _zq1_run_command_line();
  const run = zq1Unpack();
  return { status: run.status, printed: run.printed, written: run.written };
};

Module['width'] = function () {
  return _zq1_width();
};
