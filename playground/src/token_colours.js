// The editor's colours come from the library's scanner: the worker sends the tokens of
// each file with its compile, and this field marks them, mapped through the edits made
// since, until the next compile's tokens come. The page knows no word of the language.
import { StateEffect, StateField, RangeSetBuilder } from '@codemirror/state';
import { Decoration, EditorView } from '@codemirror/view';
import { offsetsOfBytes } from './byte_columns.js';

// { kinds: [name of each kind], tokens: [line, begin, end, kind, ...] } with lines from 1
// and byte columns from 0, in line order; applied to the document as it was compiled.
export const setTokens = StateEffect.define();

const marks = new Map();
const markOf = (kind) => {
  if (!marks.has(kind)) marks.set(kind, Decoration.mark({ class: `tok-${kind}` }));
  return marks.get(kind);
};

export function tokenDecorations(doc, scanned) {
  const builder = new RangeSetBuilder();
  const { kinds, tokens } = scanned;
  for (let i = 0; i < tokens.length;) {
    const number = tokens[i];
    if (number > doc.lines) break;
    const line = doc.line(number);
    const spans = [];
    for (; i < tokens.length && tokens[i] === number; i += 4) spans.push(tokens[i + 1], tokens[i + 2], tokens[i + 3]);
    const bytes = [];
    for (let j = 0; j < spans.length; j += 3) bytes.push(spans[j], spans[j + 1]);
    const offsets = offsetsOfBytes(line.text, bytes);
    for (let j = 0; j < spans.length; j += 3) {
      const from = line.from + offsets[(j / 3) * 2];
      const to = line.from + offsets[(j / 3) * 2 + 1];
      if (to > from) builder.add(from, to, markOf(kinds[spans[j + 2]]));
    }
  }
  return builder.finish();
}

export const tokenColours = StateField.define({
  create: () => Decoration.none,
  update(decorations, transaction) {
    for (const effect of transaction.effects) {
      if (effect.is(setTokens)) return tokenDecorations(transaction.state.doc, effect.value);
    }
    return transaction.docChanged ? decorations.map(transaction.changes) : decorations;
  },
  provide: (field) => EditorView.decorations.from(field),
});
