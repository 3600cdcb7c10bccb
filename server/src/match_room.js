'use strict';
// A match room: its members in join order, the room's properties, each member's property table
// and the master. Every change arrives on this room's one event loop and goes out in arrival
// order, so joins, leaves, properties and events share one order.
const { ServerError, ErrorCode } = require('@colyseus/core');
const { GuardedRoom } = require('./guarded_room');
const { readBinMap, isBin, isInt, isBool } = require('./frames');
const { log, quote } = require('./log');
const { cluster } = require('./cluster');

const KICKED = 4101;
const EMPTY_TABLE = Buffer.from([0x80]);
// A seat handed out lapses unless its socket comes within this time: long enough for a player on
// a server swamped with joins, while a room that is full only through untaken seats gives them
// away much sooner (SEAT_GRACE_MS).
const SEAT_SECONDS = 10;
// An unused seat younger than this is a player on the way, and is waited for; an older one, in a
// room that is full only through seats nobody took, is given to the next who asks.
const SEAT_GRACE_MS = 1000;
const SEAT_POLL_MS = 50;

const pause = (ms) => new Promise((resolve) => { setTimeout(resolve, ms); });

// The room's properties come from the hub as [key, base64] pairs, in the creator's order.
function binsFromBase64(pairs) {
  return new Map((Array.isArray(pairs) ? pairs : []).map(([key, value]) => [key, Buffer.from(value, 'base64')]));
}

class MatchRoom extends GuardedRoom {
  // Only the hub makes match rooms and hands out their seats: a client may not ask for either.
  static onAuth() {
    throw new ServerError(ErrorCode.AUTH_FAILED, 'match rooms are reached through the hub');
  }

  async onCreate(options) {
    this.autoDispose = true;
    this.version = options.version;
    this.name = options.name;
    this.maxClients = options.size;
    this.props = binsFromBase64(options.props);
    this.lobbyKeys = options.lobby;
    this.publishUserIds = options.publishUserIds;
    this.open = options.open;
    this.visible = options.visible;
    this.players = [];
    this.nextActor = 1;
    this.master = 0;
    // Joins and claims of mastership in order: the master may throw out only members who joined
    // after its standing as master began (see onKick).
    this.order = 0;
    this.masterSince = 0;
    this.creatorJoined = false;
    // When each seat not yet taken was handed out, by session.
    this.seatTimes = new Map();
    this.setSeatReservationTime(SEAT_SECONDS);
    this.setMetadata(this.listingData({ named: options.named }));
    // The name, claimed by the hub that asked for the room, is held from now on by this process.
    await cluster().adopt(this.version, this.name, this.roomId);
    log(`match ${this.roomId} ${quote(this.name)} made for version ${quote(this.version)}, size ${this.maxClients}`);

    this.handlers.player_props = this.onPlayerProps;
    this.handlers.room_props = this.onRoomProps;
    this.handlers.event = this.onEvent;
    this.handlers.master = this.onMaster;
    this.handlers.kick = this.onKick;
  }

  // What the hub sees of the room when it matches and joins: lobby-visible values in base64.
  listingData(extra) {
    const lobby = [];
    for (const key of new Set(this.lobbyKeys)) {
      const value = this.props.get(key);
      if (value) lobby.push([key, value.toString('base64')]);
    }
    return {
      version: this.version, name: this.name, open: this.open, visible: this.visible, lobby, seated: this.players.length, ...extra,
    };
  }

  // A seat is held for the creator alone until it has come in, and no other is given while closed.
  async _reserveSeat(sessionId, joinOptions, authData, seconds, allowReconnection, ...rest) {
    if (!authData?.creator && (!this.open || !this.creatorJoined)) return false;
    if (!allowReconnection) await this.freeUnusedSeat();
    const given = await super._reserveSeat(sessionId, joinOptions, authData, seconds, allowReconnection, ...rest);
    if (given) this.seatTimes.set(sessionId, Date.now());
    return given;
  }

  // Seats handed out and not taken, oldest first, as [session, when].
  unusedSeats() {
    for (const sessionId of this.seatTimes.keys()) {
      const seat = this.reservedSeats[sessionId];
      if (!seat || seat[2]) this.seatTimes.delete(sessionId);
    }
    return [...this.seatTimes];
  }

  // While the room is full only through seats nobody took, the oldest of them that has waited past
  // the grace goes; a younger one is waited for, as long as the grace.
  async freeUnusedSeat() {
    const deadline = Date.now() + SEAT_GRACE_MS;
    while (this.hasReachedMaxClients() && this.clients.length < this.maxClients) {
      const [oldest] = this.unusedSeats();
      if (!oldest) return;
      if (Date.now() - oldest[1] >= SEAT_GRACE_MS) {
        await this.dropSeat(oldest[0]);
        return;
      }
      if (Date.now() >= deadline) return;
      await pause(SEAT_POLL_MS);
    }
  }

  // Takes back a seat handed out to that session, unless its player has come (or is coming) in.
  async dropSeat(sessionId) {
    const seat = this.reservedSeats[sessionId];
    this.seatTimes.delete(sessionId);
    if (!seat || seat[2]) return false;
    clearTimeout(this.reservedSeatTimeouts[sessionId]);
    delete this.reservedSeatTimeouts[sessionId];
    delete this.reservedSeats[sessionId];
    await this._decrementClientCount();
    return true;
  }

  playerView(player, viewer) {
    const shown = this.publishUserIds || player === viewer;
    return { actor: player.actor, userId: shown ? player.userId : '', props: player.props };
  }

  onJoin(client, _options, auth) {
    const player = {
      actor: this.nextActor++, userId: auth.userId, client, props: EMPTY_TABLE, creator: Boolean(auth.creator), joinedAt: ++this.order,
    };
    client.userData = player;
    if (auth.creator) this.creatorJoined = true;
    this.players.push(player);
    if (this.master === 0 || auth.creator) {
      this.master = player.actor;
      this.masterSince = player.joinedAt;
    }
    client.send('joined', {
      actor: player.actor,
      master: this.master,
      name: this.name,
      size: this.maxClients,
      open: this.open,
      visible: this.visible,
      props: this.props,
      players: this.players.map((each) => this.playerView(each, player)),
    });
    for (const other of this.players) {
      if (other === player) continue;
      other.client.send('entered', { ...this.playerView(player, other), count: this.players.length });
    }
    this.setMetadata({ seated: this.players.length });
  }

  // The server going down closes the members' sockets one by one. None of them left the match,
  // so none is reported to the rest: each only sees its own line drop, as when the server dies.
  disconnect(closeCode) {
    this.goingDown = true;
    return super.disconnect(closeCode);
  }

  onLeave(client) {
    const player = client.userData;
    const at = this.players.indexOf(player);
    if (at < 0) return;
    this.players.splice(at, 1);
    if (this.goingDown) return;
    if (this.master === player.actor) {
      const next = this.players[0];
      this.master = next ? next.actor : 0;
      if (next?.creator) this.masterSince = next.joinedAt;
    }
    this.broadcast('left', { actor: player.actor, master: this.master, count: this.players.length });
    this.setMetadata({ seated: this.players.length });
  }

  onDispose() {
    log(`match ${this.roomId} ${quote(this.name)} closed`);
    return cluster().release(this.version, this.name);
  }

  member(actor) {
    return this.players.find((player) => player.actor === actor);
  }

  onPlayerProps(client, message) {
    const props = message.get('props');
    if (!isBin(props)) return false;
    const player = client.userData;
    player.props = Buffer.from(props);
    this.broadcast('player_props', { actor: player.actor, props: player.props }, { except: client });
    return true;
  }

  onRoomProps(client, message) {
    const changed = readBinMap(message.get('props'), true);
    const open = message.get('open');
    const visible = message.get('visible');
    if (!changed || (open !== undefined && !isBool(open)) || (visible !== undefined && !isBool(visible))) {
      return false;
    }
    for (const [key, value] of changed) {
      if (value === null) this.props.delete(key);
      else this.props.set(key, value);
    }
    const report = { actor: client.userData.actor, props: changed };
    if (open !== undefined && open !== this.open) {
      this.open = open;
      report.open = open;
      if (open) this.unlock();
      else this.lock();
    }
    if (visible !== undefined && visible !== this.visible) {
      this.visible = visible;
      report.visible = visible;
    }
    this.setMetadata(this.listingData());
    this.broadcast('room_props', report);
    return true;
  }

  onEvent(client, message) {
    const code = message.get('code');
    const content = message.get('content');
    if (!isInt(code, 0, 255) || !isBin(content)) return false;
    this.broadcast('event', { actor: client.userData.actor, code, content: Buffer.from(content) }, { except: client });
    return true;
  }

  // A member may claim mastership for itself; only the master hands it to another. Mastership
  // handed over, or passed on when the master leaves, keeps the standing it had; a claim starts
  // a new one, except the creator's, whose standing is always its join.
  onMaster(client, message) {
    const target = this.member(message.get('actor'));
    const asker = client.userData.actor;
    if (!target || (target.actor !== asker && asker !== this.master)) return false;
    if (target.creator) this.masterSince = target.joinedAt;
    else if (target.actor === asker && asker !== this.master) this.masterSince = ++this.order;
    this.master = target.actor;
    this.broadcast('master', { actor: target.actor });
    return true;
  }

  // The master throws out only a member who joined after its standing began: a member that has
  // just claimed mastership cannot throw out the creator, or anyone who was there before it.
  onKick(client, message) {
    const target = this.member(message.get('actor'));
    if (!target || client.userData.actor !== this.master || target.client === client) return false;
    if (target.joinedAt < this.masterSince) return false;
    target.client.leave(KICKED);
    return true;
  }
}

module.exports = { MatchRoom, KICKED };
