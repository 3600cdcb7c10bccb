'use strict';
// A match room: its members in join order, the room's properties, each member's property table
// and the master. Every change arrives on this room's one event loop and goes out in arrival
// order, so joins, leaves, properties and events share one order.
const { ServerError, ErrorCode } = require('@colyseus/core');
const { GuardedRoom } = require('./guarded_room');
const { readBinMap, isBin, isInt, isBool } = require('./frames');
const { log } = require('./log');
const { cluster } = require('./cluster');

const KICKED = 4101;
const EMPTY_TABLE = Buffer.from([0x80]);

function binsFromBase64(object) {
  const result = new Map();
  for (const [key, value] of Object.entries(object || {})) result.set(key, Buffer.from(value, 'base64'));
  return result;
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
    this.creatorJoined = false;
    this.setMetadata(this.listingData({ named: options.named }));
    // The name, claimed by the hub that asked for the room, is held from now on by this process.
    await cluster().adopt(this.version, this.name, this.roomId);
    log(`match ${this.roomId} ${JSON.stringify(this.name)} made for version ${JSON.stringify(this.version)}, size ${this.maxClients}`);

    this.handlers.player_props = this.onPlayerProps;
    this.handlers.room_props = this.onRoomProps;
    this.handlers.event = this.onEvent;
    this.handlers.master = this.onMaster;
    this.handlers.kick = this.onKick;
  }

  // What the hub sees of the room when it matches and joins: lobby-visible values in base64.
  listingData(extra) {
    const lobby = {};
    for (const key of this.lobbyKeys) {
      const value = this.props.get(key);
      if (value) lobby[key] = value.toString('base64');
    }
    return { version: this.version, name: this.name, open: this.open, visible: this.visible, lobby, ...extra };
  }

  // A seat is held for the creator alone until it has come in, and no other is given while closed.
  _reserveSeat(sessionId, joinOptions, authData, ...rest) {
    if (!authData?.creator && (!this.open || !this.creatorJoined)) return false;
    return super._reserveSeat(sessionId, joinOptions, authData, ...rest);
  }

  playerView(player, viewer) {
    const shown = this.publishUserIds || player === viewer;
    return { actor: player.actor, userId: shown ? player.userId : '', props: player.props };
  }

  onJoin(client, _options, auth) {
    const player = { actor: this.nextActor++, userId: auth.userId, client, props: EMPTY_TABLE };
    client.userData = player;
    if (auth.creator) this.creatorJoined = true;
    this.players.push(player);
    if (this.master === 0 || auth.creator) this.master = player.actor;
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
    if (this.master === player.actor) this.master = this.players.length ? this.players[0].actor : 0;
    this.broadcast('left', { actor: player.actor, master: this.master, count: this.players.length });
  }

  onDispose() {
    log(`match ${this.roomId} ${JSON.stringify(this.name)} closed`);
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

  // A member may claim mastership for itself; only the master hands it to another.
  onMaster(client, message) {
    const target = this.member(message.get('actor'));
    const asker = client.userData.actor;
    if (!target || (target.actor !== asker && asker !== this.master)) return false;
    this.master = target.actor;
    this.broadcast('master', { actor: target.actor });
    return true;
  }

  onKick(client, message) {
    const target = this.member(message.get('actor'));
    if (!target || client.userData.actor !== this.master || target.client === client) return false;
    target.client.leave(KICKED);
    return true;
  }
}

module.exports = { MatchRoom, KICKED };
