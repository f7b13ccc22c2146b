// Colour bands between the editor's lines and the code panel's rows: a source line that
// made code has the colour of its rows; the line under the pointer and its rows are lit
// together, whichever side the pointer is on.
import { StateEffect, StateField, RangeSetBuilder } from '@codemirror/state';
import { Decoration, EditorView } from '@codemirror/view';

export const setBands = StateEffect.define();      // Map: line number -> band
export const setLitLine = StateEffect.define();    // a line number, or 0 for none

const bandMarks = [];
const bandMark = (band) => (bandMarks[band] ||= Decoration.line({ class: `band-${band}` }));
const litMark = Decoration.line({ class: 'lit' });

function decorations(doc, bands, lit) {
  const builder = new RangeSetBuilder();
  const numbers = [...bands.keys()].filter((n) => n <= doc.lines);
  if (lit && lit <= doc.lines && !bands.has(lit)) numbers.push(lit);
  numbers.sort((a, b) => a - b);
  for (const number of numbers) {
    const from = doc.line(number).from;
    if (bands.has(number)) builder.add(from, from, bandMark(bands.get(number)));
    if (number === lit) builder.add(from, from, litMark);
  }
  return builder.finish();
}

export const codeBands = StateField.define({
  create: () => ({ bands: new Map(), lit: 0, decorations: Decoration.none }),
  update(value, transaction) {
    let { bands, lit } = value;
    let changed = false;
    for (const effect of transaction.effects) {
      if (effect.is(setBands)) { bands = effect.value; changed = true; }
      if (effect.is(setLitLine)) { lit = effect.value; changed = true; }
    }
    // An edit moves the lines away from the code they made: the bands wait for the
    // next compile.
    if (transaction.docChanged) return { bands: new Map(), lit: 0, decorations: Decoration.none };
    return changed ? { bands, lit, decorations: decorations(transaction.state.doc, bands, lit) } : value;
  },
  provide: (field) => EditorView.decorations.from(field, (value) => value.decorations),
});

// Reports the line under the pointer (0 when it leaves the text) to `onLine`.
export function pointerLines(onLine) {
  let last = -1;
  return EditorView.domEventHandlers({
    mousemove(event, view) {
      const position = view.posAtCoords({ x: event.clientX, y: event.clientY });
      const line = position === null ? 0 : view.state.doc.lineAt(position).number;
      if (line !== last) { last = line; onLine(line); }
    },
    mouseleave() { last = 0; onLine(0); },
  });
}
