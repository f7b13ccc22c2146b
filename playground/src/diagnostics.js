// A compile's error as the page shows it: a squiggle over its span in the editor (the
// columns the library found, not the whole line), its headline with the hint in the
// tooltip, and an entry in the list of problems that jumps to it. The words are the
// library's (the error's headline and hint), and so are the columns (in UTF-16 units).

// Where the error lies in the document `doc`, as editor offsets { from, to }; null when it
// lies in no line.
export function errorRange(error, doc) {
  if (!error || error.line <= 0 || error.line > doc.lines) return null;
  const line = doc.line(error.line);
  const from = line.from + Math.min(Math.max(error.utf16_column - 1, 0), line.length);
  const to = line.from + Math.min(Math.max(error.utf16_end_column - 1, 0), line.length);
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
    message: error.text,
    renderMessage() {
      const box = document.createElement('div');
      box.className = 'diagnostic-message';
      const title = document.createElement('strong');
      title.textContent = error.text;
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
