'use strict';
// Who is who. A player's id is bound to a secret the first time the service sees the id, and from
// then on the id is taken only with that secret: whoever merely knows an id (it is shown beside
// every chat message) cannot log in as its player. Only a digest of each secret is kept, and two
// digests are compared in constant time.
//
// Alone, the bindings live in a file of the data folder, one JSON line each, written before the
// answer goes out, so that a restart forgets nothing; with Redis, in one hash there, shared by
// every process. A binding never lapses.
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');
const { ServerError } = require('@colyseus/core');

// The close code (and matchmaking error code) of a login whose id belongs to someone else.
const ID_REFUSED = 4103;
const MIN_PROOF = 16;
const MAX_PROOF = 256;
const FILE_NAME = 'identities.jsonl';
const REDIS_KEY = 'vexmoor:identities';

const digestOf = (proof) => crypto.createHash('sha256').update(proof, 'utf8').digest();

class FileBindings {
  constructor(folder) {
    fs.mkdirSync(folder, { recursive: true, mode: 0o700 });
    this.file = path.join(folder, FILE_NAME);
    this.digests = new Map();
    let text = '';
    try {
      text = fs.readFileSync(this.file, 'utf8');
    } catch (error) {
      if (error.code !== 'ENOENT') throw error;
    }
    for (const line of text.split('\n')) {
      const entry = parseLine(line);
      // The first binding of an id holds; a torn last line (a crash mid-write) is no binding.
      if (entry && !this.digests.has(entry.id)) this.digests.set(entry.id, Buffer.from(entry.digest, 'base64'));
    }
    this.fd = fs.openSync(this.file, 'a', 0o600);
    // A line torn by a crash must not run into the next one.
    if (text !== '' && !text.endsWith('\n')) fs.writeSync(this.fd, '\n');
  }

  async bind(id, digest) {
    const held = this.digests.get(id);
    if (held) return held;
    fs.writeSync(this.fd, `${JSON.stringify({ id, digest: digest.toString('base64') })}\n`);
    this.digests.set(id, digest);
    return digest;
  }

  close() {
    fs.closeSync(this.fd);
  }
}

function parseLine(line) {
  if (line === '') return null;
  try {
    const entry = JSON.parse(line);
    return typeof entry?.id === 'string' && typeof entry.digest === 'string' ? entry : null;
  } catch {
    return null;
  }
}

class RedisBindings {
  constructor(url) {
    const Redis = require('ioredis');
    this.redis = new Redis(url, { enableAutoPipelining: true });
    this.redis.on('error', () => {});
  }

  // The first process to set an id's field binds it; every process then reads the same digest.
  async bind(id, digest) {
    await this.redis.hsetnx(REDIS_KEY, id, digest.toString('base64'));
    const held = await this.redis.hget(REDIS_KEY, id);
    return held === null ? digest : Buffer.from(held, 'base64');
  }

  close() {
    this.redis.disconnect();
  }
}

let store = null;

function open({ redis, dataFolder }) {
  store = redis ? new RedisBindings(redis) : new FileBindings(dataFolder);
}

function close() {
  store?.close();
  store = null;
}

const refuse = () => new ServerError(ID_REFUSED, 'this id belongs to another player');

// Resolves when `proof` is the secret bound to `id` (binding it now when the id is new), and
// throws ID_REFUSED otherwise.
async function prove(id, proof) {
  if (typeof proof !== 'string' || proof.length < MIN_PROOF || proof.length > MAX_PROOF) throw refuse();
  const digest = digestOf(proof);
  const held = await store.bind(id, digest);
  if (held.length !== digest.length || !crypto.timingSafeEqual(held, digest)) throw refuse();
}

module.exports = { ID_REFUSED, open, close, prove };
