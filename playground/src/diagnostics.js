// A compile's errors and warnings as the page shows them: a squiggle over each span in
// the editor (the columns the library found, not the whole line), the headline with the
// hint and the notes (an error) or the check's explanation (a warning) in the tooltip.
// The words are the library's (the error's headline, hint and notes; the warning table's
// title and cause), and so are the columns (UTF-16 units for an error, bytes of the line
// for a warning). Their quick fixes come from the module (the editor server's own) and
// are shown as the marks' buttons.
import { offsetOfByte } from './byte_columns.js';

// Where the error lies in the document `doc`, as editor offsets { from, to }; null when it
// lies in no line.
export function errorRange(error, doc) {
  if (!error || error.line <= 0 || error.line > doc.lines) return null;
  const line = doc.line(error.line);
  const from = line.from + Math.min(Math.max(error.utf16_column - 1, 0), line.length);
  const to = line.from + Math.min(Math.max(error.utf16_end_column - 1, 0), line.length);
  return { from, to: Math.max(to, Math.min(from + 1, line.to)) };
}

// Where a warning lies in `doc`, as editor offsets { from, to }; null when in no line.
export function warningRange(warning, doc) {
  if (!warning || warning.line <= 0 || warning.line > doc.lines) return null;
  const line = doc.line(warning.line);
  const from = line.from + offsetOfByte(line.text, Math.max(warning.column - 1, 0));
  const to = line.from + offsetOfByte(line.text, Math.max(warning.end_column - 1, 0));
  return { from, to: Math.max(to, Math.min(from + 1, line.to)) };
}

// A note of an error as a line of text: the library's "in file included from
// ROBOT.ZQ1:3" as it stands, another note behind its place ("ROBOT.ZQ1:7: first
// defined here").
export function noteText(note) {
  if (note.kind === 'included_from') return note.text;
  const place = note.line > 0 ? `${note.file}:${note.line}` : note.file;
  return place ? `${place}: ${note.text}` : note.text;
}

function messageBox(title, paragraphs) {
  const box = document.createElement('div');
  box.className = 'diagnostic-message';
  const heading = document.createElement('strong');
  heading.textContent = title;
  box.append(heading);
  for (const [className, text] of paragraphs) {
    const paragraph = document.createElement('p');
    paragraph.className = className;
    paragraph.textContent = text;
    box.append(paragraph);
  }
  return box;
}

// What the tooltip and the list say beside an error's headline: its hint and notes.
export function errorParagraphs(error) {
  const paragraphs = (error.notes || []).map((note) => ['note', noteText(note)]);
  if (error.hint) paragraphs.push(['hint', `Hint: ${error.hint}`]);
  return paragraphs;
}

// ...and beside a warning's message: the warning table's explanation of the check.
export function warningParagraphs(warning) {
  return [['explanation', `${warning.code}, ${warning.title}: ${warning.cause}`]];
}

// The CodeMirror diagnostics of `error` in the document of the tab that holds it, with
// `actions` (its quick fixes, as CodeMirror's { name, apply }) as its buttons.
export function editorDiagnostics(error, doc, actions = []) {
  const range = errorRange(error, doc);
  if (!range) return [];
  return [{
    ...range,
    severity: 'error',
    source: `ERROR ${error.number}`,
    message: error.text,
    renderMessage: () => messageBox(error.text, errorParagraphs(error)),
    ...(actions.length > 0 ? { actions } : {}),
  }];
}

// The CodeMirror diagnostics of a warning of the checks in the document of its tab.
export function warningDiagnostics(warning, doc, actions = []) {
  const range = warningRange(warning, doc);
  if (!range) return [];
  return [{
    ...range,
    severity: 'warning',
    source: warning.code,
    message: `${warning.code}: ${warning.message}`,
    renderMessage: () => messageBox(`${warning.code}: ${warning.message}`, warningParagraphs(warning)),
    ...(actions.length > 0 ? { actions } : {}),
  }];
}
