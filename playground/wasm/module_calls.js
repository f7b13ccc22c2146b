// The module's calls as JavaScript sees them (added to the module by --post-js): the
// arguments packed into one buffer in the module's memory, the answer read from one
// buffer, as playground_module.cpp describes the packing.
//
//   compile(files, sourceName, { preprocessed, listing, debug })
//     -> { status, printed, written: [[name, bytes]...], error, fileNames }
//   details() -> the JSON text of { statements, inspection } of the last compile
//   runCommandLine(args, files) -> { status, printed, written }
//   width() -> 32 or 16
// Files are [name, text or Uint8Array] pairs; printed texts and files come back as bytes,
// views into one copy of the answer (so one buffer holds them all). Texts that are not
// UTF-8 are shown with U+FFFD in their place.
// Written without destructuring, which the minifier of the emscripten at hand garbles.

const zq1Encoder = new TextEncoder();
const zq1Decoder = new TextDecoder();

// Room in the argument buffer for a piece: a text takes at most three UTF-8 bytes for
// each of its UTF-16 units.
function zq1Room(piece) {
  return 4 + (typeof piece === 'string' ? 3 * piece.length : piece.length);
}

// Packs numbers and pieces (texts, written as UTF-8 straight into the module's memory, or
// byte arrays) into the argument buffer; gives the count of bytes filled.
function zq1Pack(pieces) {
  let room = 0;
  for (const piece of pieces) room += typeof piece === 'number' ? 4 : zq1Room(piece);
  const start = _zq1_arguments(room);
  const heap = HEAPU8;  // taken after the call, which may have grown the memory
  const view = new DataView(heap.buffer);
  let at = start;
  for (const piece of pieces) {
    if (typeof piece === 'number') {
      view.setUint32(at, piece, true);
      at += 4;
      continue;
    }
    let length = piece.length;
    if (typeof piece === 'string') {
      length = zq1Encoder.encodeInto(piece, heap.subarray(at + 4, at + zq1Room(piece))).written;
    } else {
      heap.set(piece, at + 4);
    }
    view.setUint32(at, length, true);
    at += 4 + length;
  }
  return at - start;
}

function zq1FilePieces(pieces, files) {
  pieces.push(files.length);
  for (const file of files) pieces.push(file[0], file[1]);
  return pieces;
}

// Reads the answer of the last call: status, printed text, written files, and a reader
// for what follows them.
function zq1Unpack() {
  const start = _zq1_answer();
  const bytes = HEAPU8.slice(start, start + _zq1_answer_size());
  const view = new DataView(bytes.buffer);
  let at = 0;
  const reader = {
    number: function () { const value = view.getUint32(at, true); at += 4; return value; },
    piece: function () { const length = reader.number(); at += length; return bytes.subarray(at - length, at); },
    text: function () { return zq1Decoder.decode(reader.piece()); },
  };
  const status = reader.number() | 0;
  const printed = reader.piece();
  const written = [];
  for (let count = reader.number(); count > 0; --count) written.push([reader.text(), reader.piece()]);
  return { status: status, printed: printed, written: written, reader: reader };
}

Module['compile'] = function (files, sourceName, options) {
  const flags = options ? (options.preprocessed ? 1 : 0) | (options.listing ? 2 : 0) | (options.debug ? 4 : 0) : 0;
  _zq1_compile(zq1Pack(zq1FilePieces([sourceName, flags], files)));
  const run = zq1Unpack();
  const read = run.reader;
  const error = {
    kind: read.number(), number: read.number() | 0, message: read.text(), exprReason: read.text(),
    hasLine: read.number() !== 0, fileIndex: read.number() | 0, fileName: read.text(),
    line: read.number() | 0, lineText: read.text(),
  };
  const fileNames = [];
  for (let count = read.number(); count > 0; --count) fileNames.push(read.text());
  return { status: run.status, printed: run.printed, written: run.written, error: error, fileNames: fileNames };
};

Module['details'] = function () {
  _zq1_details();
  const start = _zq1_answer();
  return zq1Decoder.decode(HEAPU8.subarray(start, start + _zq1_answer_size()));
};

Module['runCommandLine'] = function (args, files) {
  _zq1_run_command_line(zq1Pack(zq1FilePieces([args.length].concat(args), files)));
  const run = zq1Unpack();
  return { status: run.status, printed: run.printed, written: run.written };
};

Module['width'] = function () {
  return _zq1_width();
};
