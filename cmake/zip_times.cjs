// Sets the time of every entry of a zip file (the .vsix) to one moment, given in seconds
// since 1970 (SOURCE_DATE_EPOCH), so that two packs of the same files are the same bytes.
// The archive is patched in place: only the time fields of the local and central
// headers change, the compressed data and its checksums do not.
'use strict';
const fs = require('fs');

function dosTime(seconds) {
  // Zip times count from 1980, in two-second steps; earlier moments become 1980-01-01.
  const d = new Date(Math.max(seconds, 315532800) * 1000);
  const time = (d.getUTCHours() << 11) | (d.getUTCMinutes() << 5) | (d.getUTCSeconds() >> 1);
  const date = ((d.getUTCFullYear() - 1980) << 9) | ((d.getUTCMonth() + 1) << 5) | d.getUTCDate();
  return { time, date };
}

function endOfCentralDirectory(zip) {
  for (let at = zip.length - 22; at >= 0; --at)
    if (zip.readUInt32LE(at) === 0x06054b50) return at;
  throw new Error('no end of central directory: not a zip file');
}

function setTimes(zip, seconds) {
  const { time, date } = dosTime(seconds);
  const end = endOfCentralDirectory(zip);
  const count = zip.readUInt16LE(end + 10);
  let at = zip.readUInt32LE(end + 16);
  for (let entry = 0; entry < count; ++entry) {
    if (zip.readUInt32LE(at) !== 0x02014b50) throw new Error('a broken central directory');
    zip.writeUInt16LE(time, at + 12);
    zip.writeUInt16LE(date, at + 14);
    const local = zip.readUInt32LE(at + 42);
    if (zip.readUInt32LE(local) !== 0x04034b50) throw new Error('a broken local header');
    zip.writeUInt16LE(time, local + 10);
    zip.writeUInt16LE(date, local + 12);
    at += 46 + zip.readUInt16LE(at + 28) + zip.readUInt16LE(at + 30) + zip.readUInt16LE(at + 32);
  }
}

const [file, epoch] = process.argv.slice(2);
if (!file || !/^[0-9]+$/.test(epoch || '')) {
  console.error('usage: zip_times.cjs FILE.zip SECONDS');
  process.exit(2);
}
const zip = fs.readFileSync(file);
setTimes(zip, Number(epoch));
// Written whole beside the file, then put in its place.
fs.writeFileSync(file + '.tmp', zip);
fs.renameSync(file + '.tmp', file);
