// The lists under the editor: the compile's problems (where, what, the hint), and the
// places of a name; each entry jumps to its place when chosen. Their words are the
// library's: the error's headline and hint.
const element = (tag, properties) => Object.assign(document.createElement(tag), properties);

export function placeOf(error) {
  if (error.line <= 0) return error.file ? `${error.file}: ` : '';
  return `${error.file}:${error.line}:${error.column}: `;
}

// `error` from the library's error document, or null; `goToError()` shows its place.
export function renderProblems(list, error, goToError) {
  if (!error) {
    list.replaceChildren();
    return;
  }
  const jump = element('button', { className: 'problem error', textContent: `${placeOf(error)}${error.text}` });
  jump.onclick = goToError;
  const item = element('li', {});
  item.append(jump);
  if (error.hint) item.append(element('p', { className: 'hint', textContent: `Hint: ${error.hint}` }));
  if (error.budget === 'macro-expansions') {
    item.append(element('p', { className: 'hint',
      textContent: 'The page stops a compile after a million macro expansions, a tenth of what zq1c allows, to stay quick as you type.' }));
  }
  list.replaceChildren(item);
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
