// The panels beside the editor: the robot (its header and picture), its code (each
// statement beside the source line it came from), the listing and the preprocessed text.
// After an error they keep the last good robot, marked as stale.

const BANDS = 6;  // colours that tell neighbouring source lines and their code apart

function element(tag, properties = {}, children = []) {
  const made = Object.assign(document.createElement(tag), properties);
  made.append(...children);
  return made;
}

export function cssColour(text) {
  const hex = /([0-9a-f]{6})/i.exec(String(text));
  return hex ? '#' + hex[1] : '#404040';
}

// The 16 x 16 picture on a canvas of 16 x 16 pixels, shown 12 times as large (the style
// keeps its pixels square and sharp). A robot without a picture says so.
function picture(rows, colour) {
  if (!rows) return element('p', { className: 'no-picture', textContent: 'This robot has no picture (no IMAGE lines).' });
  const canvas = element('canvas', { id: 'picture', width: 16, height: 16 });
  canvas.style.width = canvas.style.height = `${16 * 12}px`;
  canvas.setAttribute('role', 'img');
  canvas.setAttribute('aria-label', 'the robot\'s picture');
  const context = canvas.getContext('2d');
  context.fillStyle = '#f4f4f4';
  context.fillRect(0, 0, 16, 16);
  context.fillStyle = colour;
  rows.forEach((row, y) => [...row].forEach((pixel, x) => {
    if (pixel !== '.' && pixel !== ' ' && pixel !== '0') context.fillRect(x, y, 1, 1);
  }));
  return canvas;
}

export function renderRobot(panel, inspection) {
  if (!inspection || !inspection.header) {
    panel.replaceChildren(element('p', { textContent: 'No robot file yet.' }));
    return;
  }
  const header = inspection.header;
  const sides = ['FRONT', 'RIGHT', 'BACK', 'LEFT'].filter((side) => side in header.mounted)
    .map((side) => `${side}: ${header.mounted[side]}`).join(', ');
  const facts = [['Name', header.robot_name], ['Author', header.author], ['Colour', header.color],
                 ['Variables', header.variables], ['Code', `${header.code_size} bytes`], ['Sides', sides]];
  const table = element('table');
  for (const [key, value] of facts) {
    const row = table.insertRow();
    row.append(element('th', { scope: 'row', textContent: key }));
    row.insertCell().textContent = String(value);
  }
  table.rows[2].cells[0].append(' ', element('span', { className: 'swatch', style: `background:${cssColour(header.color)}` }));
  panel.replaceChildren(table, picture(inspection.picture ? inspection.picture.rows : null, cssColour(header.color)));
}

// The source line whose code holds `address`, from the library's source map
// ([address, end, file_index, line] in code order): { file_index, line } or null. The
// statements come in code order too, so the walk goes forward only.
function sourceMapReader(map) {
  let next = 0;
  return (address) => {
    while (next < map.length && map[next][1] <= address) next += 1;
    const entry = map[next];
    return entry && entry[0] <= address && address < entry[1] ? { file_index: entry[2], line: entry[3] } : null;
  };
}

// The disassembly beside the source lines: `sourceLine(fileIndex, line)` gives the text
// of a line as the editor holds it, `fileName(fileIndex)` its file's name. Each source
// line with code gets a colour band, which its rows share.
export function renderCode(body, details, { sourceLine, fileName, onRowClick }) {
  const rows = [];
  const sourceOf = sourceMapReader(details.source_map);
  const bandOf = new Map();
  for (const statement of details.inspection ? details.inspection.statements : []) {
    const source = sourceOf(statement.address);
    const row = element('tr');
    row.dataset.address = statement.address;
    let band = '';
    if (source && source.line > 0) {
      row.dataset.file = source.file_index;
      row.dataset.line = source.line;
      const key = `${source.file_index}:${source.line}`;
      if (!bandOf.has(key)) bandOf.set(key, bandOf.size % BANDS);
      band = bandOf.get(key);
      row.classList.add(`band-${band}`);
    }
    const cells = [statement.address.toString(16).toUpperCase().padStart(4, '0'),
                   statement.label ? statement.label + ':' : '', statement.text,
                   source && source.line > 0 ? `${fileName(source.file_index)}(${source.line})` : '',
                   source && source.line > 0 ? sourceLine(source.file_index, source.line) : ''];
    for (const text of cells) row.insertCell().textContent = text;
    row.tabIndex = 0;
    row.onclick = () => onRowClick(row);
    row.onkeydown = (event) => { if (event.key === 'Enter') onRowClick(row); };
    rows.push(row);
  }
  body.replaceChildren(...rows);
  return bandOf;  // "fileIndex:line" -> band, for the editor's side
}

export function renderText(pre, output) {
  pre.textContent = output ? new TextDecoder().decode(output.bytes) : '';
}
