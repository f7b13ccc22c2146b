// The share link read as a stranger may write it: a link the page made opens as it was
// made; any other link, however it is broken or however large it inflates, is refused
// with a sentence and never read past its bounds.
//   node --test playground/tests/share_test.mjs
import assert from 'node:assert/strict';
import test from 'node:test';
import zlib from 'node:zlib';
import { decodeShare, encodeShare, MAX_INFLATED_BYTES } from '../src/share.js';

const linkOf = (bytes) => '#z=' + zlib.deflateRawSync(bytes).toString('base64url');
const linkOfJson = (value) => linkOf(Buffer.from(JSON.stringify(value)));

test('a link the page made opens as it was made, with the version that made it', async () => {
  const project = { files: [['R.ZQ1', 'ROBOT "R"\n// ünïcode ✓\n'], ['PART.ZQH', '']], width: 16, debug: true };
  const fragment = await encodeShare(project, '1.0.0');
  assert.deepEqual(await decodeShare('#' + fragment), { project: { ...project, version: '1.0.0' } });
});

test('an address without a fragment holds no link', async () => {
  assert.equal(await decodeShare(''), null);
  assert.equal(await decodeShare('#'), null);
});

test('sources that inflate past the bound are refused, and inflated no further', async () => {
  // 64 MiB of one letter deflate to about 64 KiB.
  const bomb = Buffer.alloc(64 << 20, 'a');
  const fragment = linkOf(Buffer.concat([Buffer.from('{"files":[["R.ZQ1","'), bomb, Buffer.from('"]]}')]));
  assert.ok(fragment.length < 200000);
  const before = process.memoryUsage().arrayBuffers;
  const decoded = await decodeShare(fragment);
  assert.deepEqual(decoded, { problem: 'This share link cannot be opened: its sources take more than 8 MiB.' });
  assert.ok(process.memoryUsage().arrayBuffers - before < 4 * MAX_INFLATED_BYTES);
  // Just under the bound opens.
  const text = 'A'.repeat(MAX_INFLATED_BYTES - 100);
  assert.equal((await decodeShare(linkOfJson({ files: [['R.ZQ1', text]] }))).project.files[0][1], text);
});

test('every link that cannot be read is refused with a sentence saying why', async () => {
  const refusals = [
    ['#q=abc', 'it is not a link the playground made'],
    ['#z=', 'it holds characters a link made by the playground never has'],
    ['#z=ab+c', 'it holds characters a link made by the playground never has'],
    ['#z=A', 'it is cut short or changed'],
    ['#z=' + Buffer.from('not deflate at all, not at all').toString('base64url'), 'it is cut short or changed'],
    [linkOf(Buffer.from('{"files": [["R.ZQ1", "cut')), 'it is cut short or changed'],
    [linkOf(Buffer.from([0x7b, 0xff, 0xfe, 0x7d])), 'it is cut short or changed'],
    [linkOfJson(null), 'it holds no files'],
    [linkOfJson({ files: [] }), 'it holds no files'],
    [linkOfJson({ files: 'R.ZQ1' }), 'it holds no files'],
    [linkOfJson({ files: [[1, 'x']] }), 'a file in it is not a name and a text'],
    [linkOfJson({ files: [['R.ZQ1']] }), 'a file in it is not a name and a text'],
    [linkOfJson({ files: [['R.ZQ1', 'a'], ['R.ZQ1', 'b']] }), 'two of its files have one name, or one has none'],
    [linkOfJson({ files: [['', 'a']] }), 'two of its files have one name, or one has none'],
    [linkOfJson({ files: [['R.ZQ1', 'a']], width: 8 }), 'its width is neither 32 nor 16'],
    [linkOfJson({ files: [['R.ZQ1', 'a']], debug: 'yes' }), 'its debug switch is not on or off'],
  ];
  for (const [fragment, why] of refusals) {
    assert.deepEqual(await decodeShare(fragment), { problem: `This share link cannot be opened: ${why}.` }, fragment.slice(0, 60));
  }
  const long = '#z=' + 'A'.repeat(5 << 20);
  assert.match((await decodeShare(long)).problem, /longer than 4 Mi characters/);
});
