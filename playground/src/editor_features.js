// The editor's features in the page, asked of the module on the last compile: completion
// of the word typed, go to definition (F12, or Ctrl+click), the places of a name
// (Shift+F12), its renaming (F2), and what a word is on hover.
// The module answers from the library's scanner and the compile's names; the page only
// turns places into lines and bytes and back.
import { autocompletion, completionKeymap } from '@codemirror/autocomplete';
import { EditorView, hoverTooltip, keymap } from '@codemirror/view';
import { byteOfOffset, offsetOfByte } from './byte_columns.js';

// `ask(call, file, line, byte, lineText)` resolves with the module's answer; `fileName()` is the
// name of the tab in the editor; `openFile(name, line)` shows a line of a file;
// `showReferences(answer)` lists the places of a name, and `rename(answer)` renames it.
export function editorFeatures({ ask, fileName, openFile, showReferences, rename }) {
  const placeOf = (state, position) => {
    const line = state.doc.lineAt(position);
    return { line, number: line.number, byte: byteOfOffset(line.text, position - line.from) };
  };

  async function complete(context) {
    const place = placeOf(context.state, context.pos);
    const answer = await ask('complete', fileName(), place.number, place.byte, place.line.text);
    if (!answer || answer.items.length === 0) return null;
    const from = place.line.from + offsetOfByte(place.line.text, answer.from);
    if (from === context.pos && !context.explicit) return null;
    return {
      from,
      options: answer.items.map((item) => ({ label: item.label, type: item.kind === 'name' ? 'variable' : item.kind === 'macro' ? 'function' : 'keyword', detail: item.detail })),
      validFor: /^@?[A-Za-z_0-9]*$/,
    };
  }

  async function goToDefinition(view, position) {
    const place = placeOf(view.state, position);
    const answer = await ask('definition', fileName(), place.number, place.byte, place.line.text);
    if (answer) openFile(answer.file, answer.line);
    return Boolean(answer);
  }

  async function references(view, then) {
    const place = placeOf(view.state, view.state.selection.main.head);
    const answer = await ask('references', fileName(), place.number, place.byte, place.line.text);
    then(answer);
    return true;
  }

  const hover = hoverTooltip(async (view, position) => {
    const place = placeOf(view.state, position);
    const answer = await ask('hover', fileName(), place.number, place.byte, place.line.text);
    if (!answer) return null;
    return {
      pos: place.line.from + offsetOfByte(place.line.text, answer.from),
      end: place.line.from + offsetOfByte(place.line.text, answer.to),
      create: () => {
        const dom = document.createElement('div');
        dom.className = 'hover-text';
        dom.textContent = answer.text;
        return { dom };
      },
    };
  });

  return [
    autocompletion({ override: [complete], activateOnTyping: true }),
    hover,
    keymap.of([...completionKeymap,
               { key: 'F12', run: (view) => { goToDefinition(view, view.state.selection.main.head); return true; } },
               { key: 'Shift-F12', run: (view) => { references(view, showReferences); return true; } },
               { key: 'F2', run: (view) => { references(view, rename); return true; } }]),
    EditorView.domEventHandlers({
      mousedown(event, view) {
        if (!(event.ctrlKey || event.metaKey)) return false;
        const position = view.posAtCoords({ x: event.clientX, y: event.clientY });
        if (position === null) return false;
        event.preventDefault();
        goToDefinition(view, position);
        return true;
      },
    }),
  ];
}
