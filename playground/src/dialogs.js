// The page's own small dialogs, in place of the browser's prompt and confirm: a question
// with buttons, or a name to enter, answered by a promise.
function dialogOf(parts) {
  const dialog = document.createElement('dialog');
  dialog.className = 'ask';
  const form = document.createElement('form');
  form.method = 'dialog';
  form.append(...parts);
  dialog.append(form);
  document.body.append(dialog);
  return { dialog, form };
}

function button(label, value, primary) {
  const made = Object.assign(document.createElement('button'), { textContent: label, value });
  if (primary) made.className = 'primary';
  return made;
}

// Resolves with the value of the button chosen, or null when the dialog is dismissed.
export function ask(question, choices) {
  const text = Object.assign(document.createElement('p'), { textContent: question });
  const row = document.createElement('div');
  row.className = 'buttons';
  row.append(...choices.map(([label, value], index) => button(label, value, index === 0)));
  const { dialog } = dialogOf([text, row]);
  dialog.setAttribute('aria-label', question);
  return new Promise((resolve) => {
    dialog.addEventListener('close', () => { dialog.remove(); resolve(dialog.returnValue || null); });
    dialog.showModal();
  });
}

// Resolves with the name entered, or null. `check(name)` gives a sentence when the name
// cannot be taken, which is shown without closing.
export function askName(question, initial, check) {
  const input = Object.assign(document.createElement('input'), { value: initial, required: true, spellcheck: false });
  input.id = 'name-input';
  const label = Object.assign(document.createElement('label'), { textContent: question, htmlFor: 'name-input' });
  const problem = document.createElement('p');
  problem.className = 'problem';
  problem.setAttribute('role', 'alert');
  const row = document.createElement('div');
  row.className = 'buttons';
  row.append(button('OK', 'ok', true), button('Cancel', 'cancel'));
  const { dialog, form } = dialogOf([label, input, problem, row]);
  form.addEventListener('submit', (event) => {
    if (event.submitter && event.submitter.value === 'cancel') return;
    const why = check(input.value.trim());
    if (why) { event.preventDefault(); problem.textContent = why; }
  });
  return new Promise((resolve) => {
    dialog.addEventListener('close', () => {
      dialog.remove();
      resolve(dialog.returnValue === 'ok' ? input.value.trim() : null);
    });
    dialog.showModal();
    input.select();
  });
}
