'use strict';
// The chat service. A chat room is one shard of an application version's chat: its members may
// sit in any shard on any process, and every shard hears every other through one presence topic,
// whose single order is the order in which everyone receives a channel's messages. The server
// keys users by the first 10 characters of their identity and stamps every message with the
// sender's identity as it logged in.
//
// A user counts as online only while the process holding them lives (see cluster.js), and a user's
// entry names its process. Once a process is gone (killed, or cut off from Redis), the first
// living process to notice tells its users' friends that they went offline and takes their entries
// out. A process that starts removes nothing of the living others'.
const { ServerError, ErrorCode, Protocol, getMessageBytes, matchMaker } = require('@colyseus/core');
const { GuardedRoom } = require('./guarded_room');
const { isInt, isText, isTextList } = require('./frames');
const { dropFrame } = require('./log');
const { cluster } = require('./cluster');
const identities = require('./identities');

const HISTORY = 30;
const REPLACED = 4102;
const ONLINE = 2;
const OFFLINE = 0;
const MOST_CHANNELS = 100;
const MOST_FRIENDS = 1000;
const NAME_LENGTH = 200;

const idOf = (identity) => Array.from(identity).slice(0, 10).join('');
const b64 = (text) => Buffer.from(text).toString('base64');
// Seconds since 1970 when a message came in; 0 for one kept from before messages carried it.
const timeOf = (entry) => (Number.isInteger(entry.time) && entry.time >= 0 ? entry.time : 0);

// The id is taken only with the secret bound to it (`proof`): whoever merely knows an id cannot
// replace its player's login, hear its private messages or speak in its name.
async function checkLogin(options) {
  const { appId, version, user, proof } = options || {};
  if (!isText(appId, 64) || !isText(version, 64) || !isText(user, 128) || Array.from(user).length < 10) {
    throw new ServerError(ErrorCode.AUTH_FAILED, 'an app id, a version and an identity of at least 10 characters are needed');
  }
  const id = idOf(user);
  await identities.prove(id, proof);
  return { appId, version, user, id };
}

function parse(text) {
  try {
    return text ? JSON.parse(text) : null;
  } catch {
    return null;
  }
}

class ChatRoom extends GuardedRoom {
  static onAuth(_token, options) {
    return checkLogin(options);
  }

  onCreate(options) {
    this.maxClients = options.chatSize;
    const scope = `${b64(options.appId)}:${b64(options.version)}`;
    this.keys = {
      topic: `vexmoor:chat:${scope}`,
      users: `vexmoor:chat-users:${scope}`,
      known: `vexmoor:chat-known:${scope}`,
      seq: `vexmoor:chat-seq:${scope}`,
      history: (channel) => `vexmoor:chat-history:${scope}:${b64(channel)}`,
      processes: `vexmoor:chat-processes:${scope}`,
    };
    this.processId = matchMaker.processId;
    // A beat still waiting on Redis is not doubled by the next.
    this.beating = false;
    const beat = () => {
      if (this.beating) return;
      this.beating = true;
      this.beat()
        .catch((error) => process.stderr.write(`chat: ${error.stack}\n`))
        .finally(() => { this.beating = false; });
    };
    this.byId = new Map();
    this.subscribers = new Map();
    this.followers = new Map();
    this.heard = (note) => this.onNote(note);
    // This process's key lapsed while it lived (Redis was out of reach, or the process stalled):
    // its users may have been taken out by another process, so they are put back.
    this.revived = () => this.restore().catch((error) => process.stderr.write(`chat: ${error.stack}\n`));
    cluster().on('revived', this.revived);
    this.presence.setMaxListeners(0);
    this.presence.subscribe(this.keys.topic, this.heard);

    this.handlers.subscribe = this.onSubscribe;
    this.handlers.unsubscribe = this.onUnsubscribe;
    this.handlers.publish = this.onPublish;
    this.handlers.private = this.onPrivate;
    this.handlers.status = this.onStatus;
    this.handlers.add_friends = this.onAddFriends;
    this.handlers.remove_friends = this.onRemoveFriends;
    // Beats just after the process's own, so that it never says it serves while its key is lapsed.
    this.beatListener = beat;
    cluster().on('beat', beat);
    beat();
  }

  onDispose() {
    cluster().off('beat', this.beatListener);
    cluster().off('revived', this.revived);
    this.presence.unsubscribe(this.keys.topic, this.heard);
  }

  // Says that this process serves users of this chat, and looks for processes that are gone.
  async beat() {
    await this.presence.sadd(this.keys.processes, this.processId);
    for (const processId of await this.presence.smembers(this.keys.processes)) {
      if (processId === this.processId || (await cluster().isAlive(processId))) continue;
      // Only the process whose removal took the id out of the set sweeps, so it is done once.
      if (await this.presence.srem(this.keys.processes, processId)) await this.sweep(processId);
    }
  }

  async sweep(processId) {
    const all = (await this.presence.hgetall(this.keys.users)) || {};
    for (const [id, text] of Object.entries(all)) {
      const entry = parse(text);
      if (!entry || entry.process !== processId) continue;
      // A login since then, anywhere, stays.
      const now = parse(await this.presence.hget(this.keys.users, id));
      if (!now || now.session !== entry.session) continue;
      await this.presence.hdel(this.keys.users, id);
      this.presence.publish(this.keys.topic, { t: 'status', id, user: entry.user, status: OFFLINE });
    }
  }

  async restore() {
    for (const member of this.byId.values()) {
      if (member.gone || member.replaced || (await this.presence.hget(this.keys.users, member.id))) continue;
      await this.presence.hset(this.keys.users, member.id, this.entryOf(member, member.status));
      this.presence.publish(this.keys.topic, { t: 'status', id: member.id, user: member.user, status: member.status });
    }
  }

  entryOf(member, status) {
    return JSON.stringify({ user: member.user, status, session: member.session, process: this.processId });
  }

  // Whether the process an entry names still renews its key; entries written before entries named
  // their process count as before.
  async living(entry) {
    return entry.process === undefined || cluster().isAlive(entry.process);
  }

  // Runs a member's requests one after the other, so that they take effect and are answered in
  // the order sent; what is still queued when the member leaves is not done, but for `always`.
  queue(client, work, always = false) {
    const member = client.userData;
    member.chain = member.chain
      .then(() => (always || !member.gone ? work() : undefined))
      .catch((error) => process.stderr.write(`chat: ${error.stack}\n`));
  }

  onJoin(client, _options, auth) {
    const member = {
      id: auth.id, user: auth.user, session: client.sessionId, status: ONLINE, client,
      channels: new Map(), follows: new Set(), replaced: false, chain: Promise.resolve(),
    };
    client.userData = member;
    this.replace(auth.id, client.sessionId);
    this.byId.set(member.id, member);
    this.presence.hset(this.keys.users, member.id, this.entryOf(member, ONLINE));
    this.presence.hset(this.keys.known, member.id, member.user);
    this.presence.publish(this.keys.topic, { t: 'login', id: member.id, session: member.session });
    this.presence.publish(this.keys.topic, { t: 'status', id: member.id, user: member.user, status: ONLINE });
  }

  // A newer login of the same id closes this shard's older one, silently.
  replace(id, session) {
    const old = this.byId.get(id);
    if (!old || old.session === session) return;
    old.replaced = true;
    this.byId.delete(id);
    old.client.leave(REPLACED);
  }

  onLeave(client) {
    const member = client.userData;
    member.gone = true;
    if (this.byId.get(member.id) === member) this.byId.delete(member.id);
    for (const channel of member.channels.keys()) this.forget(this.subscribers, channel, member);
    for (const id of member.follows) this.forget(this.followers, id, member);
    if (member.replaced) return;
    this.queue(client, async () => {
      const entry = parse(await this.presence.hget(this.keys.users, member.id));
      if (entry && entry.session !== member.session) return;
      await this.presence.hdel(this.keys.users, member.id);
      this.presence.publish(this.keys.topic, { t: 'status', id: member.id, user: member.user, status: OFFLINE });
    }, true);
  }

  forget(index, key, member) {
    index.get(key)?.delete(member);
    if (index.get(key)?.size === 0) index.delete(key);
  }

  send(member, type, message) {
    if (!member.replaced) member.client.send(type, message);
  }

  onNote(note) {
    if (note.t === 'msg') {
      // The frame is encoded once and the same bytes go to every subscriber.
      let frame = null;
      for (const member of this.subscribers.get(note.channel) || []) {
        const state = member.channels.get(note.channel);
        if (state.waiting) {
          state.waiting.push(note);
        } else if (!state.seen.has(note.seq) && !member.replaced) {
          frame ??= getMessageBytes.raw(Protocol.ROOM_DATA, 'messages', { channel: note.channel, senders: [note.sender], texts: [note.text], times: [timeOf(note)] });
          member.client.enqueueRaw(frame);
        }
      }
    } else if (note.t === 'pm') {
      const target = this.byId.get(note.to);
      if (target) this.send(target, 'private', { sender: note.sender, text: note.text, channel: `${target.user}:${note.sender}` });
    } else if (note.t === 'status') {
      for (const member of this.followers.get(note.id) || []) this.send(member, 'status', { user: note.user, status: note.status });
    } else if (note.t === 'login') {
      this.replace(note.id, note.session);
    }
  }

  onSubscribe(client, message) {
    const channels = message.get('channels');
    const wanted = message.get('history') ?? 0;
    if (!isTextList(channels, MOST_CHANNELS, NAME_LENGTH) || channels.some((c) => c === '') || !isInt(wanted, -1, 0x7fffffff)) return false;
    const member = client.userData;
    const count = wanted < 0 ? HISTORY : Math.min(wanted, HISTORY);
    const fresh = [...new Set(channels)];
    this.queue(client, async () => {
      if (member.channels.size + fresh.length > MOST_CHANNELS * 2) return dropFrame();
      // Live messages are held back until the history has gone out, then sent unless they were in it.
      for (const channel of fresh) {
        member.channels.set(channel, { waiting: [], seen: new Set() });
        if (!this.subscribers.has(channel)) this.subscribers.set(channel, new Set());
        this.subscribers.get(channel).add(member);
      }
      this.send(member, 'subscribed', { channels });
      const histories = await Promise.all(fresh.map((channel) => this.presence.hgetall(this.keys.history(channel))));
      fresh.forEach((channel, i) => {
        const state = member.channels.get(channel);
        if (!state || !state.waiting) return;
        const past = Object.values(histories[i] || {}).map(parse).filter(Boolean).sort((a, b) => a.seq - b.seq);
        for (const entry of past) state.seen.add(entry.seq);
        const shown = count ? past.slice(-count) : [];
        if (shown.length) {
          this.send(member, 'messages', { channel, senders: shown.map((e) => e.sender), texts: shown.map((e) => e.text), times: shown.map(timeOf) });
        }
        const waiting = state.waiting;
        state.waiting = null;
        for (const note of waiting) {
          if (!state.seen.has(note.seq)) this.send(member, 'messages', { channel, senders: [note.sender], texts: [note.text], times: [timeOf(note)] });
        }
      });
    });
    return true;
  }

  onUnsubscribe(client, message) {
    const channels = message.get('channels');
    if (!isTextList(channels, MOST_CHANNELS, NAME_LENGTH)) return false;
    const member = client.userData;
    this.queue(client, () => {
      for (const channel of channels) {
        member.channels.delete(channel);
        this.forget(this.subscribers, channel, member);
      }
      this.send(member, 'unsubscribed', { channels });
    });
    return true;
  }

  onPublish(client, message) {
    const channel = message.get('channel');
    const text = message.get('text');
    if (!isText(channel, NAME_LENGTH) || channel === '' || typeof text !== 'string') return false;
    const member = client.userData;
    // The moment the message came in goes with it, into the history too, so that whoever reads it
    // later sees when it was said.
    const time = Math.floor(Date.now() / 1000);
    this.queue(client, async () => {
      // By the name's base64: without Redis the counters are fields of a plain object, where a
      // channel called "constructor" or "__proto__" would count nothing.
      const seq = await this.presence.hincrby(this.keys.seq, b64(channel), 1);
      this.presence.hset(this.keys.history(channel), String(seq % HISTORY), JSON.stringify({ seq, sender: member.user, text, time }));
      this.presence.publish(this.keys.topic, { t: 'msg', channel, seq, sender: member.user, text, time });
    });
    return true;
  }

  async identityOf(id, given) {
    const entry = parse(await this.presence.hget(this.keys.users, id));
    if (entry && (await this.living(entry))) return { user: entry.user, status: entry.status };
    if (entry) return { user: entry.user, status: OFFLINE };
    return { user: (await this.presence.hget(this.keys.known, id)) || given, status: OFFLINE };
  }

  onPrivate(client, message) {
    const to = message.get('to');
    const text = message.get('text');
    if (!isText(to, 128) || Array.from(to).length < 10 || typeof text !== 'string') return false;
    const member = client.userData;
    const target = idOf(to);
    this.queue(client, async () => {
      const { user } = target === member.id ? member : await this.identityOf(target, to);
      if (target !== member.id) this.presence.publish(this.keys.topic, { t: 'pm', to: target, sender: member.user, text });
      this.send(member, 'private', { sender: member.user, text, channel: `${member.user}:${user}` });
    });
    return true;
  }

  onStatus(client, message) {
    const status = message.get('status');
    if (!isInt(status, -0x80000000, 0x7fffffff)) return false;
    const member = client.userData;
    member.status = status;
    this.queue(client, async () => {
      const entry = parse(await this.presence.hget(this.keys.users, member.id));
      if (entry && entry.session === member.session) {
        await this.presence.hset(this.keys.users, member.id, this.entryOf(member, status));
      }
      this.presence.publish(this.keys.topic, { t: 'status', id: member.id, user: member.user, status });
    });
    return true;
  }

  onAddFriends(client, message) {
    const ids = message.get('ids');
    if (!isTextList(ids, MOST_FRIENDS, 128)) return false;
    const member = client.userData;
    const fresh = [...new Set(ids.map(idOf))].filter((id) => id !== '');
    this.queue(client, async () => {
      if (member.follows.size + fresh.length > MOST_FRIENDS) return dropFrame();
      for (const id of fresh) {
        member.follows.add(id);
        if (!this.followers.has(id)) this.followers.set(id, new Set());
        this.followers.get(id).add(member);
      }
      const found = await Promise.all(fresh.map((id) => this.identityOf(id, id)));
      found.forEach((each) => this.send(member, 'status', each));
    });
    return true;
  }

  onRemoveFriends(client, message) {
    const ids = message.get('ids');
    if (!isTextList(ids, MOST_FRIENDS, 128)) return false;
    const member = client.userData;
    this.queue(client, () => {
      for (const id of ids.map(idOf)) {
        member.follows.delete(id);
        this.forget(this.followers, id, member);
      }
    });
    return true;
  }
}

module.exports = { ChatRoom, REPLACED };
