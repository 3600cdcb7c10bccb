'use strict';
// Reading what a peer sends. Every frame is checked before anything acts on it: a frame that is
// too large, cut short, not MessagePack or of the wrong shape yields null and is dropped.
const { Unpackr } = require('@colyseus/msgpackr');

const MAX_FRAME = 64 * 1024;
const ROOM_DATA = 13;

// Maps come out as Map, so that every key, "__proto__" included, stays what the peer sent.
const unpackr = new Unpackr({ mapsAsObjects: false, useRecords: false });
// The deepest a message's maps and arrays go that the server reads; anything deeper is refused.
const MOST_DEPTH = 8;

// The stock client's packer writes an object as a "record" (a MessagePack extension that names
// its keys once), which the decoder reads as a plain object whatever it is told: such objects,
// at any depth, are taken as maps of their own keys. Null when a message goes deeper than
// MOST_DEPTH or holds an object of another kind.
function asMaps(value, depth = 0) {
  if (value === null || typeof value !== 'object' || value instanceof Uint8Array) return value;
  if (depth > MOST_DEPTH) return undefined;
  if (Array.isArray(value)) {
    const items = value.map((item) => asMaps(item, depth + 1));
    return items.includes(undefined) ? undefined : items;
  }
  const entries = value instanceof Map ? [...value] : recordEntries(value);
  if (!entries) return undefined;
  const result = new Map();
  for (const [key, item] of entries) {
    const taken = asMaps(item, depth + 1);
    if (taken === undefined) return undefined;
    result.set(key, taken);
  }
  return result;
}

function recordEntries(value) {
  const prototype = Object.getPrototypeOf(value);
  if (prototype !== Object.prototype && prototype !== null) return null;
  return Object.keys(value).map((key) => [key, value[key]]);
}

// Reads one MessagePack string header at `at`; returns [text, next] or null.
function readType(buffer, at) {
  if (at >= buffer.length) return null;
  const first = buffer[at];
  let length;
  let start;
  if (first >= 0xa0 && first <= 0xbf) {
    length = first & 0x1f;
    start = at + 1;
  } else if (first === 0xd9 && at + 1 < buffer.length) {
    length = buffer[at + 1];
    start = at + 2;
  } else {
    return null;
  }
  if (start + length > buffer.length) return null;
  return [buffer.toString('utf8', start, start + length), start + length];
}

// A room message: [13][type as a MessagePack string][one MessagePack map]. Returns
// {type, message} with the message as a Map, or null.
function readRoomMessage(buffer) {
  if (!Buffer.isBuffer(buffer) || buffer.length < 2 || buffer.length > MAX_FRAME) return null;
  if (buffer[0] !== ROOM_DATA) return null;
  const type = readType(buffer, 1);
  if (type === null || type[1] >= buffer.length) return null;
  let message;
  try {
    message = unpackr.unpack(buffer.subarray(type[1]));
  } catch {
    return null;
  }
  if (message === null || typeof message !== 'object' || Array.isArray(message) || message instanceof Uint8Array) return null;
  message = asMaps(message);
  if (!(message instanceof Map)) return null;
  return { type: type[0], message };
}

const isBin = (value) => value instanceof Uint8Array;
const isInt = (value, low, high) => Number.isInteger(value) && value >= low && value <= high;
const isText = (value, most) => typeof value === 'string' && value.length <= most;
const isBool = (value) => typeof value === 'boolean';

function isTextList(value, count, most) {
  return Array.isArray(value) && value.length <= count && value.every((item) => isText(item, most));
}

// A map of string keys to values carried as bins; with `nulls`, nil is allowed (it deletes).
// Returns a new Map in the sender's key order, or null.
function readBinMap(value, nulls) {
  if (!(value instanceof Map)) return null;
  const result = new Map();
  for (const [key, item] of value) {
    if (typeof key !== 'string') return null;
    if (item === null && nulls) result.set(key, null);
    else if (isBin(item)) result.set(key, Buffer.from(item));
    else return null;
  }
  return result;
}

module.exports = { MAX_FRAME, readRoomMessage, isBin, isInt, isText, isBool, isTextList, readBinMap };
