// The lists under the editor: the compile's problems (where, what, the hint and notes of
// an error, the explanation of a warning), and the places of a name; each entry jumps to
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
// `goTo(problem)` shows a problem's place.
export function renderProblems(list, foundErrors, allWarnings, goTo) {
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
