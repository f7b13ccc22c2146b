// The share link: the tabs and settings as JSON, deflated and written in base64url into
// the address's fragment, which the browser never sends to a server. The link carries
// the compiler's version, so that a link made by another version says so when opened.
//
// A link is read with bounds, because anyone can write one: its length first, then its
// sources as they inflate (a few hundred kilobytes of deflate can stand for gigabytes),
// then its shape. Whatever is wrong with a link is said in a sentence for the page.
export const MAX_LINK_CHARACTERS = 4 << 20;   // a fragment longer than this is refused unread
export const MAX_INFLATED_BYTES = 8 << 20;    // the sources and settings, inflated
const PREFIX = 'z=';

async function streamThrough(bytes, transform) {
  const stream = new Blob([bytes]).stream().pipeThrough(transform);
  return new Uint8Array(await new Response(stream).arrayBuffer());
}

function toBase64Url(bytes) {
  let text = '';
  for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  return btoa(text).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}

function fromBase64Url(text) {
  const binary = atob(text.replace(/-/g, '+').replace(/_/g, '/'));
  return Uint8Array.from(binary, (c) => c.charCodeAt(0));
}

// Inflates `bytes`, stopping as soon as the output passes `limit`: null then.
async function inflateWithin(bytes, limit) {
  const reader = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('deflate-raw')).getReader();
  const pieces = [];
  let size = 0;
  for (;;) {
    const { done, value } = await reader.read();
    if (done) break;
    size += value.length;
    if (size > limit) {
      await reader.cancel();
      return null;
    }
    pieces.push(value);
  }
  const whole = new Uint8Array(size);
  let at = 0;
  for (const piece of pieces) { whole.set(piece, at); at += piece.length; }
  return whole;
}

// The project as it must be: files are [name, text] pairs with distinct names, the
// first the robot's source; the width 32 or 16; the debug switch a boolean.
function shapeProblem(project) {
  if (!project || typeof project !== 'object' || !Array.isArray(project.files)) return 'it holds no files';
  if (project.files.length === 0) return 'it holds no files';
  const names = new Set();
  for (const file of project.files) {
    if (!Array.isArray(file) || file.length !== 2 || typeof file[0] !== 'string' || typeof file[1] !== 'string') {
      return 'a file in it is not a name and a text';
    }
    if (file[0] === '' || names.has(file[0])) return 'two of its files have one name, or one has none';
    names.add(file[0]);
  }
  if ('width' in project && project.width !== 32 && project.width !== 16) return 'its width is neither 32 nor 16';
  if ('debug' in project && typeof project.debug !== 'boolean') return 'its debug switch is not on or off';
  return null;
}

export async function encodeShare(project, version) {
  const json = new TextEncoder().encode(JSON.stringify({ ...project, version }));
  return PREFIX + toBase64Url(await streamThrough(json, new CompressionStream('deflate-raw')));
}

// What the fragment of an address holds: null when it holds no share link, else
// { project } or { problem: a sentence saying why the link cannot be opened }.
export async function decodeShare(fragment) {
  const text = fragment.startsWith('#') ? fragment.slice(1) : fragment;
  if (text === '') return null;
  const refuse = (why) => ({ problem: `This share link cannot be opened: ${why}.` });
  if (!text.startsWith(PREFIX)) return refuse('it is not a link the playground made');
  if (text.length > MAX_LINK_CHARACTERS) return refuse(`it is longer than ${MAX_LINK_CHARACTERS >> 20} Mi characters`);
  const body = text.slice(PREFIX.length);
  if (!/^[A-Za-z0-9_-]+$/.test(body)) return refuse('it holds characters a link made by the playground never has');
  let bytes;
  try {
    bytes = fromBase64Url(body);
  } catch {
    return refuse('it is cut short or changed');
  }
  let json;
  try {
    json = await inflateWithin(bytes, MAX_INFLATED_BYTES);
  } catch {
    return refuse('it is cut short or changed');
  }
  if (json === null) return refuse(`its sources take more than ${MAX_INFLATED_BYTES >> 20} MiB`);
  let project;
  try {
    project = JSON.parse(new TextDecoder('utf-8', { fatal: true }).decode(json));
  } catch {
    return refuse('it is cut short or changed');
  }
  const problem = shapeProblem(project);
  return problem ? refuse(problem) : { project };
}
