// The checks a lesson of the tour runs on each compile of its robot, written as data in
// the lesson and read from the compile's answer: the status, the scanner's tokens of the
// source, and the inspector's reading of the robot file. The page and the test of the
// lessons run the same checks.
//   { compiles: true }                      the robot compiles
//   { uses: 'FOR', kind: 'structure' }      a token of that text (and kind) in the source
//   { codeAtMost: 40 }                      its code takes at most that many bytes
//   { mounted: 'FRONT', part: 'GUN' }       that side carries that part
//   { picture: true }                       it has a picture
// Each check says in words what it asks.

export function describeCheck(check) {
  if (check.compiles) return 'The robot compiles.';
  if (check.uses) return `The source uses ${check.uses}.`;
  if (check.codeAtMost) return `Its code takes at most ${check.codeAtMost} bytes.`;
  if (check.mounted) return `Its ${check.mounted} side carries a ${check.part}.`;
  if (check.picture) return 'It has a picture.';
  throw new Error(`a check of no known kind: ${JSON.stringify(check)}`);
}

// The token texts of a file, upper-cased, with their kinds: [[text, kind]...].
export function tokenWords(text, scanned, kinds) {
  const lines = text.split('\n').map((line) => new TextEncoder().encode(line.replace(/\r$/, '')));
  const decoder = new TextDecoder();
  const words = [];
  for (let i = 0; i < scanned.length; i += 4) {
    const line = lines[scanned[i] - 1];
    if (!line) continue;
    words.push([decoder.decode(line.subarray(scanned[i + 1], scanned[i + 2])).toUpperCase(), kinds[scanned[i + 3]]]);
  }
  return words;
}

// What a compile shows of a lesson's robot: { status, words (tokenWords of every file),
// inspection (or null) }. Gives [{ text, passed }] for the lesson's checks.
export function runChecks(checks, seen) {
  const ok = seen.status === 0;
  const header = ok && seen.inspection ? seen.inspection.header : null;
  return checks.map((check) => {
    let passed;
    if (check.compiles) passed = ok;
    else if (check.uses) passed = seen.words.some(([word, kind]) => word === check.uses.toUpperCase() && (!check.kind || kind === check.kind));
    else if (check.codeAtMost) passed = Boolean(header) && header.code_size <= check.codeAtMost;
    else if (check.mounted) passed = Boolean(header) && header.mounted[check.mounted] === check.part;
    else if (check.picture) passed = ok && Boolean(seen.inspection && seen.inspection.picture);
    return { text: describeCheck(check), passed: Boolean(passed) };
  });
}
