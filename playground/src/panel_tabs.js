// The tab list of the panels beside the editor: one panel shown at a time, the tabs
// marked for assistive technology, the arrow keys moving between them.
const buttons = () => [...document.querySelectorAll('#panel-tabs button')];

export function showPanel(name) {
  for (const button of buttons()) {
    const current = button.dataset.panel === name;
    button.classList.toggle('current', current);
    button.setAttribute('aria-selected', String(current));
    button.tabIndex = current ? 0 : -1;
  }
  for (const panel of document.querySelectorAll('.panel')) panel.hidden = panel.id !== `panel-${name}`;
}

// The panel shown, by its name.
export function currentPanel() {
  const shown = buttons().find((button) => button.classList.contains('current'));
  return shown ? shown.dataset.panel : '';
}

// `chosen(name)` is told of each switch the user makes (a click, an arrow key), after
// the panel is shown.
export function armPanelTabs(chosen = () => {}) {
  const all = buttons();
  const choose = (name) => {
    if (name === currentPanel()) return;
    showPanel(name);
    chosen(name);
  };
  for (const [index, button] of all.entries()) {
    button.onclick = () => choose(button.dataset.panel);
    button.onkeydown = (event) => {
      const step = event.key === 'ArrowRight' ? 1 : event.key === 'ArrowLeft' ? -1 : 0;
      if (!step) return;
      const next = all[(index + step + all.length) % all.length];
      choose(next.dataset.panel);
      next.focus();
    };
  }
}
