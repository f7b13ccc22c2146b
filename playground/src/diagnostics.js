// A compile's error as the page shows it: a squiggle over its span in the editor (the
// columns the library found, not the whole line), its message with the hint in the
// tooltip, and an entry in the list of problems that jumps to it.
import { offsetOfByte } from './byte_columns.js';

// The text of an error, composed from what the library says: its number, message,
// the expression's reason and the name never defined.
export function errorTitle(error) {
  if (error.kind === 'text') return `TextError ${error.number}: ${error.message}`;
  let text = `ERROR ${error.number}: ${error.message}`;
  if (error.expr_reason) text += ` (${error.expr_reason})`;
  if (error.number === 17 && error.name) text += ` (Label ${error.name} ?)`;
  return text;
}

// Where the error lies in the document `doc`, as editor offsets { from, to }; null when it
// lies in no line. A span the library could not narrow is the line's text.
export function errorRange(error, doc) {
  if (!error || error.line <= 0 || error.line > doc.lines) return null;
  const line = doc.line(error.line);
  const from = line.from + offsetOfByte(line.text, Math.max(error.column - 1, 0));
  const to = line.from + offsetOfByte(line.text, Math.max(error.end_column - 1, error.column));
  return { from, to: Math.max(to, Math.min(from + 1, line.to)) };
}

// The CodeMirror diagnostics of `error` in the document of the tab that holds it.
export function editorDiagnostics(error, doc) {
  const range = errorRange(error, doc);
  if (!range) return [];
  return [{
    ...range,
    severity: 'error',
    source: `ERROR ${error.number}`,
    message: errorTitle(error),
    renderMessage() {
      const box = document.createElement('div');
      box.className = 'diagnostic-message';
      const title = document.createElement('strong');
      title.textContent = errorTitle(error);
      box.append(title);
      if (error.hint) {
        const hint = document.createElement('p');
        hint.className = 'hint';
        hint.textContent = `Hint: ${error.hint}`;
        box.append(hint);
      }
      return box;
    },
  }];
}
