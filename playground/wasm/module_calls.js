// The module's calls as JavaScript sees them (added to the module by --post-js), on the
// protocol playground_module.cpp describes: files handed in as bytes, a JSON request, a
// JSON answer, and the printed text and written files read as blocks of bytes.
//
//   compile(files, sourceName, { preprocessed, listing, debug })
//     -> the answer: { status, printed, written: [[name, bytes]...], outputs: { robot,
//        listing, preprocessed: { name, bytes } }, result: { status, error }, file_names,
//        work_budget_spent }
//   details() -> the JSON text of { source_map, inspection, errors, warnings } of the
//     last compile: every independent error of a compile that failed (the library's
//     error documents), the warnings of one that succeeded
//   format(files, sourceName, text) -> { verdict, proof, changed, text, line, message }:
//     `text` formatted as the file `sourceName`, the other files of the robot in `files`
//     (the 32-bit module only, which holds both widths for the proof)
//   tokens() -> the JSON text of { kinds, files: { name: [line, begin, end, kind...] } }
//   ask('complete' | 'definition' | 'hover', file, line, byte, the line's text now)
//     -> the feature's answer
//   ask('fixes') -> { errors: [[fix...]...], warnings: [[fix...]...] }: the quick fixes of
//     the diagnostics of the last details, by their places in its lists; a fix is
//     { title, preferred, edits: [{ file, line, from, to, text }...] } (bytes of the line)
//   runCommandLine(args, files) -> { status, printed, written }
//   width() -> 32 or 16
// Files are [name, text or Uint8Array] pairs; printed texts and files come back as
// bytes, copied out of the module's memory.
// Written without destructuring, which the minifier of the emscripten at hand garbles.

const zq1Encoder = new TextEncoder();
const zq1Decoder = new TextDecoder();

// Writes a text (as UTF-8) or bytes into the module's room at `at`; gives the bytes' count.
function zq1Put(heap, at, piece) {
  if (typeof piece !== 'string') {
    heap.set(piece, at);
    return piece.length;
  }
  return zq1Encoder.encodeInto(piece, heap.subarray(at, at + 3 * piece.length)).written;
}

// A text takes at most three UTF-8 bytes for each of its UTF-16 units.
function zq1Room(piece) {
  return typeof piece === 'string' ? 3 * piece.length : piece.length;
}

function zq1AddFiles(files) {
  for (const file of files) {
    const at = _zq1_input(zq1Room(file[0]) + zq1Room(file[1]));
    const heap = HEAPU8;  // taken after the call, which may have grown the memory
    const nameSize = zq1Put(heap, at, file[0]);
    _zq1_add_file(nameSize, zq1Put(heap, at + nameSize, file[1]));
  }
}

function zq1Call(request) {
  const text = JSON.stringify(request);
  const at = _zq1_input(zq1Room(text));
  _zq1_call(zq1Put(HEAPU8, at, text));
  const start = _zq1_answer();
  return zq1Decoder.decode(HEAPU8.subarray(start, start + _zq1_answer_size()));
}

function zq1Block(index) {
  const start = _zq1_block(index);
  return HEAPU8.slice(start, start + _zq1_block_size(index));
}

// A run's answer with its printed text and written files read out of their blocks.
function zq1Run(request, files) {
  zq1AddFiles(files);
  const answer = JSON.parse(zq1Call(request));
  if (answer.failure) throw new Error(answer.failure);
  answer.printed = zq1Block(0);
  answer.outputs = {};
  answer.written = answer.written.map(function (file, index) {
    const bytes = zq1Block(index + 1);
    if (file.kind) answer.outputs[file.kind] = { name: file.name, bytes: bytes };
    return [file.name, bytes];
  });
  return answer;
}

Module['compile'] = function (files, sourceName, options) {
  const flags = options || {};
  return zq1Run({ call: 'compile', source: sourceName, preprocessed: Boolean(flags.preprocessed),
                  listing: Boolean(flags.listing), debug: Boolean(flags.debug) }, files);
};

Module['details'] = function () {
  return zq1Call({ call: 'details' });
};

// The scanner's tokens of the last compile's files (a JSON text, as the details), and
// the editor's features at a place of them (a file's name, a line from 1, a byte offset
// in it), parsed.
Module['tokens'] = function () {
  return zq1Call({ call: 'tokens' });
};

Module['ask'] = function (call, file, line, at, text) {
  return JSON.parse(zq1Call({ call: call, file: file, line: line, at: at, text: text }));
};

Module['format'] = function (files, sourceName, text) {
  zq1AddFiles(files);
  const answer = JSON.parse(zq1Call({ call: 'format', source: sourceName, text: text }));
  if (answer.failure) throw new Error(answer.failure);
  return answer;
};

Module['runCommandLine'] = function (args, files) {
  return zq1Run({ call: 'command_line', args: args }, files);
};

Module['width'] = function () {
  return _zq1_width();
};
