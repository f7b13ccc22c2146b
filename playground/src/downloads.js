// The download links of the outputs. A link is armed with its output's name at each
// compile; the file itself is made when the link is clicked, so that a compile the user
// only looks at copies no output into a Blob.
const KINDS = ['robot', 'listing', 'preprocessed'];
const linkOf = (kind) => document.querySelector(`#download-${kind}`);

// `outputs` as the compile named them: { robot, listing, preprocessed: { name, bytes } }.
export function showDownloads(outputs) {
  for (const kind of KINDS) {
    const output = outputs[kind];
    const link = linkOf(kind);
    link.classList.toggle('disabled', !output);
    link.setAttribute('aria-disabled', String(!output));
    if (link.href.startsWith('blob:')) URL.revokeObjectURL(link.href);
    if (output) {
      link.href = '#';
      link.download = output.name;
      link.title = `download ${output.name}`;
    } else {
      link.removeAttribute('href');
    }
  }
}

// `currentOutputs()` gives the outputs of the compile shown, or null.
export function armDownloads(currentOutputs) {
  for (const kind of KINDS) {
    const link = linkOf(kind);
    link.onclick = () => {
      const outputs = currentOutputs();
      const output = outputs && outputs[kind];
      if (!output) return false;
      if (link.href.startsWith('blob:')) URL.revokeObjectURL(link.href);
      link.href = URL.createObjectURL(new Blob([output.bytes], { type: 'application/octet-stream' }));
      link.download = output.name;
      return true;  // the browser follows the link it now holds
    };
  }
}
