// The compiler counts columns in bytes of UTF-8; the editor counts UTF-16 units. These
// turn one into the other within a line of text.

// The UTF-16 offset in `text` of the byte offset `byte` (clamped to the line).
export function offsetOfByte(text, byte) {
  // Most lines are ASCII, where the two counts agree.
  if (!/[^\x00-\x7f]/.test(text)) return Math.min(byte, text.length);
  let bytes = 0;
  let at = 0;
  while (at < text.length && bytes < byte) {
    const code = text.codePointAt(at);
    bytes += code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
    at += code >= 0x10000 ? 2 : 1;
  }
  return at;
}

// Turns every byte offset of a sorted list into UTF-16 offsets in one walk of the line.
export function offsetsOfBytes(text, sortedBytes) {
  if (!/[^\x00-\x7f]/.test(text)) return sortedBytes.map((b) => Math.min(b, text.length));
  const offsets = [];
  let bytes = 0;
  let at = 0;
  for (const byte of sortedBytes) {
    while (at < text.length && bytes < byte) {
      const code = text.codePointAt(at);
      bytes += code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
      at += code >= 0x10000 ? 2 : 1;
    }
    offsets.push(at);
  }
  return offsets;
}

// The byte offset in `text` of the UTF-16 offset `offset`.
export function byteOfOffset(text, offset) {
  return new TextEncoder().encode(text.slice(0, offset)).length;
}
