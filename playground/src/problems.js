// The lists under the editor: the compile's problems (where, what, the hint and notes of
// an error, the explanation of a warning, the buttons of its quick fixes), and the places of a name; each entry jumps to
// its place when chosen. Their words are the library's.
import { errorParagraphs, warningParagraphs } from './diagnostics.js';

const element = (tag, properties) => Object.assign(document.createElement(tag), properties);

export function placeOf(error) {
  if (error.line <= 0) return error.file ? `${error.file}: ` : '';
  return `${error.file}:${error.line}:${error.column}: `;
}

// The most entries the list shows: a robot may have thousands of warnings, which the
// editor marks where they are; the list names how many more there are.
export const MAX_LISTED = 100;

// `errors` as the library's error documents and `warnings` as the checks give them;
// `goTo(problem)` shows a problem's place; `fixesOf(problem)` gives its quick fixes
// (each { title }), each a button that `apply(fix)` applies.
export function renderProblems(list, foundErrors, allWarnings, goTo, fixesOf = () => [], apply = () => {}) {
  // In the order of the files and lines, as the warnings come; the recovering compile
  // finds the errors in its own order.
  const errors = [...foundErrors].sort((a, b) => a.file_index - b.file_index || a.line - b.line || a.column - b.column);
  const warnings = allWarnings.slice(0, Math.max(MAX_LISTED - errors.length, 0));
  const more = allWarnings.length - warnings.length;
  const entry = (problem, className, headline, paragraphs) => {
    const jump = element('button', { className: `problem ${className}`, textContent: `${placeOf(problem)}${headline}` });
    jump.onclick = () => goTo(problem);
    const item = element('li', {});
    item.append(jump, ...paragraphs.map(([name, text]) => element('p', { className: name, textContent: text })));
    const fixes = fixesOf(problem);
    if (fixes.length > 0) {
      const buttons = element('p', { className: 'fixes' });
      buttons.append(...fixes.map((fix) => {
        const button = element('button', { className: 'fix', textContent: fix.title });
        button.onclick = () => apply(fix);
        return button;
      }));
      item.append(buttons);
    }
    return item;
  };
  list.replaceChildren(
    ...errors.map((error) => {
      const item = entry(error, 'error', error.text, errorParagraphs(error));
      if (error.budget === 'macro-expansions') {
        item.append(element('p', { className: 'hint',
          textContent: 'The page stops a compile after a million macro expansions, a tenth of what zq1c allows, to stay quick as you type.' }));
      }
      return item;
    }),
    ...warnings.map((warning) => entry(warning, 'warning', `${warning.code}: ${warning.message}`, warningParagraphs(warning))),
    ...(more > 0 ? [element('li', { className: 'more', textContent: `and ${more} more warnings, marked in the editor` })] : []));
}

// `answer` as the module gives the places of a name ({ word, places }), or null;
// `goTo(file, line)` shows a place. Gives the sentence to announce.
export function renderReferences(list, answer, goTo) {
  if (!answer) {
    list.replaceChildren();
    return 'No name of the program stands there.';
  }
  const title = element('li', { textContent: `${answer.places.length} places of ${answer.word}:` });
  list.replaceChildren(title, ...answer.places.map((place) => {
    const jump = element('button', { className: 'reference', textContent: `${place.file}:${place.line}` });
    jump.onclick = () => goTo(place.file, place.line);
    const item = element('li', {});
    item.append(jump);
    return item;
  }));
  return `${answer.places.length} places of ${answer.word}.`;
}
