'use strict';
// How the processes that share one Redis know of each other, and what each of them holds there.
//
// Every process renews a key of its own each heartbeat. It counts as living while that key stands;
// for matchmaking it must also still listen on its channel, which a killed process stops doing at
// once. A process whose key lapsed (three missed beats) is swept by the first living process to
// see it: its match rooms leave the listing, its room names are freed and its share of the load is
// forgotten. A process that starts on the address of one that is gone (it could not have bound the
// port otherwise) sweeps that one at once. A process whose own key lapsed while it lived (it
// stalled, or lost Redis for a while) puts back what was swept of it.
//
// Alone, without Redis, there is one process: everything lives, and names are kept in memory.
const { EventEmitter } = require('events');
const { matchMaker } = require('@colyseus/core');

const HEARTBEAT_MS = 1000;
const MISSED_BEATS = 3;
// How long an answer of who lives is used again: matchmaking asks for every request.
const LIVING_MS = 100;

const nameKey = (version, name) => `vexmoor:room-name:${Buffer.from(version).toString('base64')}:${Buffer.from(name).toString('base64')}`;

// A name's value is "PROCESS ROOM": the process that holds it and, once made, its room.
const holding = (processId, roomId) => `${processId} ${roomId || ''}`;
function readHolding(text) {
  if (typeof text !== 'string') return null;
  const [processId, roomId] = text.split(' ');
  return processId ? { processId, roomId: roomId || null } : null;
}

class LocalCluster extends EventEmitter {
  constructor() {
    super();
    this.names = new Map();
    this.shared = false;
  }

  get processId() {
    return matchMaker.processId;
  }

  async start() {}

  stop() {}

  async isAlive() {
    return true;
  }

  async living() {
    return new Set([this.processId]);
  }

  async pickProcess() {
    return this.processId;
  }

  async claim(version, name) {
    const key = nameKey(version, name);
    if (this.names.has(key)) return false;
    this.names.set(key, holding(this.processId, null));
    return true;
  }

  async adopt(version, name, roomId) {
    this.names.set(nameKey(version, name), holding(this.processId, roomId));
  }

  async release(version, name) {
    this.names.delete(nameKey(version, name));
  }

  async roomOf(version, name) {
    return readHolding(this.names.get(nameKey(version, name)));
  }

  matchRoomMade() {}

  matchRoomClosed() {}
}

// Takes a name unless a living process holds it. KEYS: the name; ARGV: the value, the prefix of
// the processes' keys.
const CLAIM = `
local held = redis.call('GET', KEYS[1])
if held then
  local owner = string.match(held, '^(%S+)')
  if owner and redis.call('EXISTS', ARGV[2] .. owner) == 1 then return 0 end
end
redis.call('SET', KEYS[1], ARGV[1])
return 1`;

// Frees a name if that process holds it. KEYS: the name; ARGV: the process id.
const RELEASE = `
local held = redis.call('GET', KEYS[1])
if held and string.match(held, '^(%S+)') == ARGV[1] then redis.call('DEL', KEYS[1]) return 1 end
return 0`;

// Of the processes named, the one with the fewest match rooms, which is then counted one more, so
// that rooms asked for at once spread too. KEYS: the counts; ARGV: the process ids.
const LEAST = `
local best, least = nil, nil
for _, id in ipairs(ARGV) do
  local n = tonumber(redis.call('HGET', KEYS[1], id) or '0') or 0
  if least == nil or n < least then best, least = id, n end
end
if best then redis.call('HINCRBY', KEYS[1], best, 1) end
return best`;

class RedisCluster extends EventEmitter {
  constructor(url, { address, heartbeatMs }) {
    super();
    const Redis = require('ioredis');
    this.redis = new Redis(url, { maxRetriesPerRequest: 1 });
    this.redis.on('error', () => {});
    this.setMaxListeners(0);
    this.redis.defineCommand('claimName', { numberOfKeys: 1, lua: CLAIM });
    this.redis.defineCommand('releaseName', { numberOfKeys: 1, lua: RELEASE });
    this.redis.defineCommand('leastLoaded', { numberOfKeys: 1, lua: LEAST });
    this.address = address;
    this.heartbeatMs = heartbeatMs || HEARTBEAT_MS;
    this.lapseMs = this.heartbeatMs * MISSED_BEATS;
    this.shared = true;
    this.matchRooms = new Set();
    this.beats = 0;
    this.beating = false;
    this.livingAnswer = null;
    this.livingAt = 0;
  }

  get processId() {
    return matchMaker.processId;
  }

  aliveKey(id) {
    return `vexmoor:process:${id}`;
  }

  namesKey(id) {
    return `vexmoor:process-names:${id}`;
  }

  // Registers this process and sweeps those that held its address before.
  async start() {
    await this.beat();
    const all = (await this.redis.hgetall('vexmoor:processes')) || {};
    for (const [id, address] of Object.entries(all)) {
      if (id === this.processId || address !== this.address) continue;
      await this.redis.del(this.aliveKey(id));
      if (await this.redis.hdel('vexmoor:processes', id)) await this.sweep(id);
    }
    // Beats from now on, even while the matchmaker still makes sure of the others at its start.
    this.timer = setInterval(() => {
      if (this.beating) return;
      this.beating = true;
      this.beat()
        .catch((error) => process.stderr.write(`cluster: ${error.message}\n`))
        .finally(() => { this.beating = false; });
    }, this.heartbeatMs);
    this.timer.unref();
  }

  stop() {
    clearInterval(this.timer);
  }

  // Renews this process's key, puts back what was swept of it if the key had lapsed, and sweeps
  // the processes whose keys lapsed.
  async beat() {
    const first = this.beats++ === 0;
    const [[, lapsed]] = await this.redis.multi()
      .set(this.aliveKey(this.processId), this.address, 'PX', this.lapseMs, 'GET')
      .hset('vexmoor:processes', this.processId, this.address)
      .hset('vexmoor:match-rooms', this.processId, this.matchRooms.size)
      .exec();
    if (lapsed === null && !first) await this.revive();
    await this.sweepLapsed();
    this.emit('beat');
  }

  async sweepLapsed() {
    const others = Object.keys((await this.redis.hgetall('vexmoor:processes')) || {}).filter((id) => id !== this.processId);
    if (others.length === 0) return;
    const standing = await this.redis.exists(...others.map((id) => this.aliveKey(id)));
    if (standing === others.length) return;
    for (const id of others) {
      if (await this.redis.exists(this.aliveKey(id))) continue;
      // Only the process whose removal took the id out sweeps, so it is done once.
      if (await this.redis.hdel('vexmoor:processes', id)) await this.sweep(id);
    }
  }

  async sweep(id) {
    for (const key of await this.redis.smembers(this.namesKey(id))) await this.redis.releaseName(key, id);
    await this.redis.del(this.namesKey(id));
    await this.redis.hdel('vexmoor:match-rooms', id);
    await matchMaker.stats.excludeProcess(id);
    await matchMaker.driver.cleanup(id);
    this.livingAnswer = null;
    this.emit('swept', id);
  }

  async revive() {
    for (const room of this.matchRooms) {
      await room.listing.save();
      // A name that another took meanwhile stays theirs; this room goes on under it unlisted.
      if (await this.claim(room.version, room.name)) await this.adopt(room.version, room.name, room.roomId);
    }
    await matchMaker.stats.persist(true);
    this.emit('revived');
  }

  async isAlive(id) {
    return id === this.processId || (await this.redis.exists(this.aliveKey(id))) === 1;
  }

  // The processes that renew their keys and still listen on their channels.
  living() {
    if (this.livingAnswer && Date.now() - this.livingAt < LIVING_MS) return this.livingAnswer;
    this.livingAt = Date.now();
    this.livingAnswer = this.askLiving().catch((error) => {
      this.livingAnswer = null;
      throw error;
    });
    return this.livingAnswer;
  }

  async askLiving() {
    const ids = Object.keys((await this.redis.hgetall('vexmoor:processes')) || {});
    const alive = new Set([this.processId]);
    const others = ids.filter((id) => id !== this.processId);
    if (others.length === 0) return alive;
    const pipeline = this.redis.pipeline();
    for (const id of others) pipeline.exists(this.aliveKey(id));
    pipeline.pubsub('NUMSUB', ...others.map((id) => `p:${id}`));
    const answers = await pipeline.exec();
    const listening = answers[answers.length - 1][1];
    others.forEach((id, i) => {
      if (answers[i][1] === 1 && Number(listening[i * 2 + 1]) > 0) alive.add(id);
    });
    return alive;
  }

  async pickProcess() {
    const ids = [...(await this.living())].sort();
    return (await this.redis.leastLoaded('vexmoor:match-rooms', ...ids)) || this.processId;
  }

  // Takes a room name for this process until the room, made on whichever process, adopts it. A
  // name whose holder is gone is free, swept or not.
  async claim(version, name) {
    return (await this.redis.claimName(nameKey(version, name), holding(this.processId, null), 'vexmoor:process:')) === 1;
  }

  async adopt(version, name, roomId) {
    const key = nameKey(version, name);
    await this.redis.multi().set(key, holding(this.processId, roomId)).sadd(this.namesKey(this.processId), key).exec();
  }

  async release(version, name) {
    const key = nameKey(version, name);
    await this.redis.releaseName(key, this.processId);
    await this.redis.srem(this.namesKey(this.processId), key);
  }

  // Where a room of that name is, when a living process holds it.
  async roomOf(version, name) {
    const held = readHolding(await this.redis.get(nameKey(version, name)));
    if (!held || !(await this.living()).has(held.processId)) return null;
    return held;
  }

  matchRoomMade(room) {
    this.matchRooms.add(room);
  }

  matchRoomClosed(room) {
    this.matchRooms.delete(room);
  }
}

let current = new LocalCluster();

function useRedis(url, options) {
  current = new RedisCluster(url, options);
  return current;
}

module.exports = { cluster: () => current, useRedis, HEARTBEAT_MS, MISSED_BEATS };
