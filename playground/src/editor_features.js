// The editor's features in the page, asked of the module on the last compile: completion
// of the word typed, go to definition (F12, or Ctrl+click), the places of a name
// (Shift+F12), its renaming (F2), the forms of the command or macro whose operands are
// being typed, and what a word is on hover.
// The module answers from the library's scanner and the compile's names; the page only
// turns places into lines and bytes and back.
import { autocompletion, completionKeymap } from '@codemirror/autocomplete';
import { StateEffect, StateField } from '@codemirror/state';
import { EditorView, ViewPlugin, hoverTooltip, keymap, showTooltip } from '@codemirror/view';
import { byteOfOffset, offsetOfByte } from './byte_columns.js';

// `ask(call, file, line, byte, lineText)` resolves with the module's answer; `fileName()` is the
// name of the tab in the editor; `openFile(name, line)` shows a line of a file;
// `showReferences(answer)` lists the places of a name, and `rename(answer)` renames it.
// The forms of a signature, the operand or argument the cursor is in set in bold.
function signatureDom(answer) {
  const dom = document.createElement('div');
  dom.className = 'signature';
  for (const form of answer.forms) {
    const line = document.createElement('div');
    const macro = form.startsWith('@');
    const parts = macro ? form.split(/(@\d)/) : form.split(' ');
    parts.forEach((part, index) => {
      const active = macro ? part === `@${answer.active + 1}` : index === answer.active + 1;
      const piece = document.createElement(active ? 'strong' : 'span');
      piece.textContent = macro || index === 0 ? part : ` ${part}`;
      line.append(piece);
    });
    dom.append(line);
  }
  return dom;
}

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

  // Signature help: after each edit or move of the cursor, the forms for the place, shown
  // above it until the place has none.
  const setSignature = StateEffect.define();
  const signature = StateField.define({
    create: () => null,
    update(value, transaction) {
      for (const effect of transaction.effects) if (effect.is(setSignature)) return effect.value;
      return value && transaction.docChanged ? { ...value, pos: transaction.changes.mapPos(value.pos) } : value;
    },
    provide: (field) => showTooltip.from(field, (value) => (value ? {
      pos: value.pos, above: true, strictSide: true, arrow: false,
      create: () => ({ dom: signatureDom(value.answer) }),
    } : null)),
  });
  const askSignature = ViewPlugin.fromClass(class {
    update(update) {
      if (!update.docChanged && !update.selectionSet) return;
      const view = update.view;
      const position = view.state.selection.main.head;
      const place = placeOf(view.state, position);
      const asked = ++this.asked;
      ask('signature', fileName(), place.number, place.byte, place.line.text).then((answer) => {
        if (asked !== this.asked) return;  // a newer place was asked about
        const shown = view.state.field(signature, false);
        if (!answer && !shown) return;
        view.dispatch({ effects: setSignature.of(answer ? { pos: position, answer } : null) });
      });
    }
    constructor() { this.asked = 0; }
  });

  return [
    signature, askSignature,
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
