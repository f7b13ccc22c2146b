// The share link: the tabs and settings as JSON, deflated and written in base64url into
// the address's fragment, which the browser never sends to a server.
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

export async function encodeShare(project) {
  const json = new TextEncoder().encode(JSON.stringify(project));
  return 'z=' + toBase64Url(await streamThrough(json, new CompressionStream('deflate-raw')));
}

// The project in a fragment made by encodeShare; null when the fragment holds none.
export async function decodeShare(fragment) {
  const match = /^#?z=([A-Za-z0-9_-]+)$/.exec(fragment);
  if (!match) return null;
  try {
    const json = await streamThrough(fromBase64Url(match[1]), new DecompressionStream('deflate-raw'));
    const project = JSON.parse(new TextDecoder().decode(json));
    return Array.isArray(project.files) ? project : null;
  } catch {
    return null;
  }
}
