'use strict';
// The hub: a player's connection to the match service. It checks the game version at the door
// (hubs are per version, so different versions never meet) and answers the matchmaking requests
// with seats in match rooms.
const { matchMaker, ServerError, ErrorCode, ClientState, generateId } = require('@colyseus/core');
const { GuardedRoom } = require('./guarded_room');
const { readBinMap, isInt, isText, isBool, isTextList } = require('./frames');
const { cluster } = require('./cluster');
const identities = require('./identities');

const MAX_SIZE = 16;

// Two pilots who ask for a random room at the same instant would both find none, both make one
// and wait apart. So the first random join that finds no room for its values takes the turn to
// make it, across every process that shares the presence; a random join for the same values
// meanwhile waits, for at most TURN_SECONDS, until that room takes seats. The turn ends when its
// holder has made a room, joined one or left the hub, or else when it runs out.
const TURN_SECONDS = 5;
const TURN_POLL_MS = 40;

// The user id is taken only with the secret bound to it (`proof`), so that a seat's id is proved.
async function checkIdentity(options) {
  const { version, userId, proof } = options || {};
  if (!isText(version, 64) || version === '' || !isText(userId, 128) || userId === '') {
    throw new ServerError(ErrorCode.AUTH_FAILED, 'a version and a user id are needed');
  }
  await identities.prove(userId, proof);
  return { version, userId };
}

// A room's lobby-visible values are listed as [key, base64] pairs: keys come from a client, and
// an object keyed by them would lose "__proto__".
function sameLobby(room, wanted) {
  const lobby = Array.isArray(room.metadata.lobby) ? room.metadata.lobby : [];
  if (lobby.length !== wanted.size) return false;
  return lobby.every(([key, value]) => wanted.has(key) && wanted.get(key).toString('base64') === value);
}

// Players in the room; seats handed out but not taken do not count, as the room gives them away
// once they have waited long enough.
const seatedIn = (room) => (Number.isInteger(room.metadata.seated) ? room.metadata.seated : room.clients);

// What a client needs to open the room's socket.
function seatOf(reservation) {
  const room = { name: reservation.room.name, roomId: reservation.room.roomId, processId: reservation.room.processId };
  if (reservation.room.publicAddress) room.publicAddress = reservation.room.publicAddress;
  return { sessionId: reservation.sessionId, room };
}

// The turn for one version, size and set of lobby-visible values (Map of key to Buffer).
function turnKey(version, size, lobby) {
  const values = [...lobby].map(([key, value]) => [key, value.toString('base64')]).sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0));
  const signature = Buffer.from(JSON.stringify([version, size, values])).toString('base64');
  return `vexmoor:quick-turn:${signature}`;
}

const pause = (ms) => new Promise((resolve) => { setTimeout(resolve, ms); });

// The match rooms of a version on the processes that live; a dead process's rooms are never offered.
async function versionRooms(version) {
  const [rooms, living] = await Promise.all([matchMaker.query({ name: 'match' }), cluster().living()]);
  return rooms.filter((room) => room.metadata && room.metadata.version === version && living.has(room.processId));
}

class HubRoom extends GuardedRoom {
  static onAuth(_token, options) {
    return checkIdentity(options);
  }

  onCreate(options) {
    this.maxClients = options.hubSize;
    this.handlers.random = this.onRandom;
    this.handlers.create = this.onCreateRequest;
    this.handlers.join = this.onJoinRequest;
  }

  onJoin(client, _options, auth) {
    client.userData = auth;
  }

  answer(client, type, fields) {
    if (client.state !== ClientState.LEAVING) client.send(type, fields);
  }

  // A hub connection holds at most one seat it has not taken: a new one takes back the one before.
  async reserve(room, client, creator) {
    const reservation = await matchMaker.reserveSeatFor(room, {}, { userId: client.userData.userId, creator });
    const before = client.userData.unusedSeat;
    client.userData.unusedSeat = { roomId: room.roomId, sessionId: reservation.sessionId };
    if (before) matchMaker.remoteRoomCall(before.roomId, 'dropSeat', [before.sessionId]).catch(() => {});
    return reservation;
  }

  onRandom(client, message) {
    const req = message.get('req');
    const size = message.get('size');
    const wanted = readBinMap(message.get('props'), false);
    if (!isInt(req, 0, 0x7fffffff) || !isInt(size, 1, MAX_SIZE) || !wanted) return false;
    this.seekRandom(client, size, wanted)
      .then((seat) => {
        if (!seat) return this.answer(client, 'random_failed', { req });
        this.endTurns(client);
        return this.answer(client, 'seat', { req, ...seat });
      })
      .catch(() => this.answer(client, 'random_failed', { req }));
    return true;
  }

  // A seat in the oldest matching room, or null when there is none and this client now holds
  // the turn to make it (or the wait for another's ran out).
  async seekRandom(client, size, wanted) {
    const turn = turnKey(client.userData.version, size, wanted);
    const deadline = Date.now() + TURN_SECONDS * 1000;
    for (;;) {
      const { seat, matching } = await this.takeMatching(client, size, wanted);
      if (seat) return seat;
      if (this.holds(client, turn) || client.state === ClientState.LEAVING) return null;
      if (matching === 0 && !(await this.presence.exists(turn))) {
        if ((await this.presence.hincrbyex(turn, 'takers', 1, TURN_SECONDS)) === 1) {
          // A room made between the look and the take ends that turn at once.
          if ((await this.takeMatching(client, size, wanted, true)).matching === 0) {
            this.turns(client).add(turn);
            return null;
          }
          await this.presence.del(turn);
        }
      }
      if (Date.now() >= deadline) return null;
      await pause(TURN_POLL_MS);
    }
  }

  // Tries the open rooms that match, oldest first; `matching` counts them, seated or not.
  async takeMatching(client, size, wanted, lookOnly = false) {
    const rooms = (await versionRooms(client.userData.version))
      .filter((room) => !room.metadata.named && room.metadata.open && room.metadata.visible &&
        room.maxClients === size && seatedIn(room) < room.maxClients && sameLobby(room, wanted))
      .sort((a, b) => new Date(a.createdAt) - new Date(b.createdAt));
    if (lookOnly || client.state === ClientState.LEAVING) return { seat: null, matching: rooms.length };
    for (const room of rooms) {
      try {
        const reservation = await this.reserve(room, client, false);
        return { seat: { name: room.metadata.name, reservation: seatOf(reservation) }, matching: rooms.length };
      } catch {
        // Taken meanwhile, or its maker is not in yet: try the next one.
      }
    }
    return { seat: null, matching: rooms.length };
  }

  turns(client) {
    if (!client.userData.turns) client.userData.turns = new Set();
    return client.userData.turns;
  }

  holds(client, turn) {
    return this.turns(client).has(turn);
  }

  endTurns(client) {
    for (const turn of this.turns(client)) Promise.resolve(this.presence.del(turn)).catch(() => {});
    this.turns(client).clear();
  }

  onLeave(client) {
    if (client.userData) this.endTurns(client);
  }

  onCreateRequest(client, message) {
    const req = message.get('req');
    const size = message.get('size');
    const props = readBinMap(message.get('props'), false);
    const lobby = message.get('lobby') ?? [];
    const publishUserIds = message.get('publishUserIds') ?? false;
    const open = message.get('open') ?? true;
    const visible = message.get('visible') ?? true;
    let name = message.get('name') ?? '';
    if (!isInt(req, 0, 0x7fffffff) || !isText(name, 128) || !isInt(size, 1, MAX_SIZE) || !props ||
        !isTextList(lobby, 64, 128) || !isBool(publishUserIds) || !isBool(open) || !isBool(visible)) {
      return false;
    }
    const named = name !== '';
    if (!named) name = `~${generateId(12)}`;
    const version = client.userData.version;
    (async () => {
      if (!(await cluster().claim(version, name))) {
        this.endTurns(client);
        return this.answer(client, 'create_failed', { req, reason: 'taken' });
      }
      let room;
      try {
        const encoded = [...props].map(([key, value]) => [key, value.toString('base64')]);
        room = await matchMaker.createRoom('match', {
          version, name, named, size, props: encoded, lobby, publishUserIds, open, visible,
        });
        const reservation = await this.reserve(room, client, true);
        this.endTurns(client);
        this.answer(client, 'seat', { req, name, reservation: seatOf(reservation) });
      } catch {
        if (!room) await cluster().release(version, name);
        this.endTurns(client);
        this.answer(client, 'create_failed', { req, reason: 'error' });
      }
    })().catch(() => this.answer(client, 'create_failed', { req, reason: 'error' }));
    return true;
  }

  onJoinRequest(client, message) {
    const req = message.get('req');
    const name = message.get('name');
    if (!isInt(req, 0, 0x7fffffff) || !isText(name, 128) || name === '') return false;
    (async () => {
      const held = await cluster().roomOf(client.userData.version, name);
      const room = held?.roomId && (await matchMaker.getRoomById(held.roomId));
      if (!room) return this.answer(client, 'join_failed', { req, reason: 'absent' });
      if (!room.metadata.open) return this.answer(client, 'join_failed', { req, reason: 'closed' });
      try {
        const reservation = await this.reserve(room, client, false);
        this.endTurns(client);
        this.answer(client, 'seat', { req, name, reservation: seatOf(reservation) });
      } catch {
        this.answer(client, 'join_failed', { req, reason: 'full' });
      }
    })().catch(() => this.answer(client, 'join_failed', { req, reason: 'absent' }));
    return true;
  }
}

module.exports = { HubRoom, checkIdentity };
