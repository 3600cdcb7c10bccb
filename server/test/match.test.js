'use strict';
// The match service, rule by rule, against a real server on a free port.
const test = require('node:test');
const assert = require('node:assert/strict');
const http = require('node:http');
const { startServer, post, Player, value, frame } = require('./client');

let server;
test.beforeEach(async () => { server = await startServer(); });
test.afterEach(() => server.stop());

const connect = (userId, version = '1.0', options) => Player.connect(server.port, version, userId, options);

async function pair(options = {}) {
  const a = await connect('alice');
  const b = await connect('bob');
  await a.create('Room', options);
  await b.join('Room');
  await a.room.next('entered');
  return [a, b];
}

test('1: players of different versions never meet, and a hub needs a version', async () => {
  const old = await connect('alice', '1.0');
  const neu = await connect('bob', '1.1');
  await old.create('Alpha');
  await old.request('create', { name: '', size: 2, props: {}, lobby: [], publishUserIds: false, open: true, visible: true })
    .then((answer) => assert.equal(answer.name.length > 0, true));
  assert.deepEqual(await neu.join('Alpha'), { req: 1, reason: 'absent' });
  assert.deepEqual(await neu.random(2), { req: 2 });
  assert.equal((await neu.create('Alpha')).name, 'Alpha');
  for (const options of [{ userId: 'x' }, { version: 7, userId: 'x' }, { version: '1.0', userId: ['x'] }]) {
    const answer = await post(server.port, '/matchmake/joinOrCreate/hub', options);
    assert.equal(answer.sessionId, undefined);
    assert.ok(answer.error);
  }
});

test('2: names are unique and case-sensitive; joins fail when absent, full or closed; random join matches', async () => {
  const [a, b] = await pair();
  const c = await connect('carol');
  assert.deepEqual(await c.request('create', { name: 'Room', size: 2, props: {}, lobby: [], publishUserIds: false, open: true, visible: true }),
    { req: 1, reason: 'taken' });
  assert.equal((await c.create('room', { size: 3 })).name, 'room');
  assert.deepEqual(await b.request('join', { name: 'nowhere' }), { req: 2, reason: 'absent' });
  assert.deepEqual(await (await connect('dave')).join('Room'), { req: 1, reason: 'full' });
  c.room.send('room_props', { props: {}, open: false });
  assert.deepEqual((await c.room.next('room_props')).open, false);
  assert.deepEqual(await (await connect('erin')).join('room'), { req: 1, reason: 'closed' });
  const shut = await connect('shut');
  assert.equal((await shut.create('Shut', { open: false })).open, false);
  assert.deepEqual(await (await connect('fred')).join('Shut'), { req: 1, reason: 'closed' });

  // Random join: open, visible, unnamed, the same size and the same lobby-visible values.
  const host = await connect('host');
  const lobby = { mode: value.byte(1), bet: value.int(500) };
  await host.create('', { size: 4, props: { ...lobby, secret: value.string('x') }, lobby: ['mode', 'bet'] });
  const hidden = await connect('hidden');
  await hidden.create('', { size: 4, props: lobby, lobby: ['mode', 'bet'], visible: false });
  const named = await connect('named');
  await named.create('Named', { size: 4, props: lobby, lobby: ['mode', 'bet'] });
  const seeker = await connect('seeker');
  const misses = [[4, { mode: value.byte(2), bet: value.int(500) }], [4, { mode: value.int(1), bet: value.int(500) }],
    [4, { mode: value.byte(1) }], [2, lobby]];
  for (const [size, props] of misses) assert.deepEqual(Object.keys(await seeker.random(size, props)), ['req']);
  const joined = await seeker.random(4, lobby);
  assert.equal(joined.name, host.joined.name);
  assert.equal(joined.players.length, 2);
});

test('two random joins at the same instant meet: the first to find nothing makes the room, the other waits for it', async () => {
  const lobby = { f: value.int(1500) };
  const ask = (player) => player.request('random', { size: 2, props: lobby }).then((answer) => ({ player, answer }));
  const meet = async (players) => {
    const asks = players.map(ask);
    const maker = await Promise.race(asks);
    assert.equal(maker.answer.reservation, undefined);
    const made = await maker.player.create('', { props: lobby, lobby: ['f'] });
    const other = (await Promise.all(asks)).find((each) => each.player !== maker.player);
    assert.equal((await other.player.enter(other.answer)).name, made.name);
    return maker.player;
  };
  await meet([await connect('alice'), await connect('bob')]);

  // A pilot who took the turn and left without making its room hands it on to one who waited.
  const [carol, dave] = [await connect('carol'), await connect('dave')];
  assert.equal((await ask(carol)).answer.reservation, undefined);
  const waiting = ask(dave);
  await carol.close();
  assert.equal((await waiting).answer.reservation, undefined);
  const erin = await connect('erin');
  const erinAsks = ask(erin);
  await dave.create('', { props: lobby, lobby: ['f'] });
  const { answer } = await erinAsks;
  assert.equal((await erin.enter(answer)).players.length, 2);
});

test('3: values keep their kind and reach every copy in the room order; null deletes', async () => {
  const [a, b] = await pair();
  const kinds = {
    nothing: value.nil(), small: value.byte(200), yes: value.bool(true), count: value.int(-123456),
    ratio: value.float(0.25), word: value.string('héllo'), nested: value.table([['x', value.int(1)], ['y', value.float(2.5)]]),
  };
  a.room.send('room_props', { props: kinds });
  b.room.send('room_props', { props: { small: null, extra: value.byte(1) } });
  const orders = [];
  for (const member of [a, b]) {
    const changes = [await member.room.next('room_props'), await member.room.next('room_props')];
    orders.push(changes.map((change) => change.actor));
    const fromA = changes.find((change) => change.actor === a.joined.actor);
    assert.deepEqual(Object.keys(fromA.props), Object.keys(kinds));
    for (const [key, bytes] of Object.entries(kinds)) assert.deepEqual(fromA.props[key], bytes, key);
    assert.deepEqual(changes.find((change) => change.actor === b.joined.actor).props, { small: null, extra: value.byte(1) });
  }
  assert.deepEqual(orders[0], orders[1]);
  const deleted = orders[0][0] === a.joined.actor;
  await b.leave();
  await a.room.next('left');
  const late = await (await connect('carol')).join('Room');
  assert.equal('small' in late.props, !deleted);
  assert.deepEqual(late.props.extra, value.byte(1));
  assert.deepEqual(late.props.count, kinds.count);
  assert.deepEqual(late.props.nested, kinds.nested);
});

test('4: a player table goes to the others whole, every time, even unchanged', async () => {
  const [a, b] = await pair();
  const table = value.table([['c', value.byte(3)], ['wave', value.int(7)]]);
  a.room.send('player_props', { props: table });
  a.room.send('player_props', { props: table });
  a.room.send('event', { code: 9, content: value.nil() });
  for (let i = 0; i < 2; i++) assert.deepEqual(await b.room.next('player_props'), { actor: a.joined.actor, props: table });
  await b.room.next('event');
  // The sender hears no echo of its own table.
  b.room.send('event', { code: 1, content: value.nil() });
  assert.equal((await a.room.next()).code, 1);
});

test('5: a joiner holds the room, the master and every table before its joined report', async () => {
  const a = await connect('alice');
  await a.create('Room', { size: 3, props: { level: value.int(4) } });
  const table = value.table([['c', value.byte(3)]]);
  a.room.send('player_props', { props: table });
  const b = await connect('bob');
  const joined = await b.join('Room');
  assert.equal(joined.master, a.joined.actor);
  assert.deepEqual(joined.props, { level: value.int(4) });
  assert.deepEqual(joined.players, [
    { actor: a.joined.actor, userId: '', props: table },
    { actor: joined.actor, userId: 'bob', props: Buffer.from([0x80]) },
  ]);
  assert.deepEqual(await a.room.next('entered'), { actor: joined.actor, userId: '', props: Buffer.from([0x80]), count: 2 });
  const c = await connect('carol');
  const third = await c.join('Room');
  assert.deepEqual(third.players.map((p) => p.actor), [a.joined.actor, joined.actor, third.actor]);
  assert.equal((await b.room.next('entered')).count, 3);

  const open = await connect('dora');
  await open.create('Public', { publishUserIds: true });
  const e = await connect('emil');
  assert.deepEqual((await e.join('Public')).players.map((p) => p.userId), ['dora', 'emil']);
  assert.equal((await open.room.next('entered')).userId, 'emil');
});

test('6: events carry the sender; the creator is master, the oldest succeeds, anyone may claim, only the master kicks', async () => {
  const a = await connect('alice');
  await a.create('Room', { size: 3 });
  const b = await connect('bob');
  await b.join('Room');
  const c = await connect('carol');
  await c.join('Room');
  await a.room.next('entered');
  await a.room.next('entered');
  await b.room.next('entered');
  assert.equal(c.joined.master, a.joined.actor);

  b.room.send('event', { code: 2, content: value.string('level'), actor: 99 });
  for (const member of [a, c]) assert.deepEqual(await member.room.next('event'), { actor: b.joined.actor, code: 2, content: value.string('level') });

  b.room.send('kick', { actor: c.joined.actor });
  b.room.send('master', { actor: c.joined.actor });
  c.room.send('master', { actor: c.joined.actor });
  for (const member of [a, b, c]) assert.deepEqual(await member.room.next('master'), { actor: c.joined.actor });
  c.room.send('master', { actor: a.joined.actor });
  for (const member of [a, b, c]) assert.deepEqual(await member.room.next('master'), { actor: a.joined.actor });

  a.room.send('kick', { actor: b.joined.actor });
  assert.equal(await b.room.closed, 4101);
  for (const member of [a, c]) assert.deepEqual(await member.room.next('left'), { actor: b.joined.actor, master: a.joined.actor, count: 2 });
  await a.leave();
  assert.deepEqual(await c.room.next('left'), { actor: a.joined.actor, master: c.joined.actor, count: 1 });
});

test('7: a leave frees the seat at once and an empty room vanishes', async () => {
  const [a, b] = await pair();
  const c = await connect('carol');
  assert.equal((await c.join('Room')).reason, 'full');
  await b.leave();
  assert.deepEqual(await a.room.next('left'), { actor: b.joined.actor, master: a.joined.actor, count: 1 });
  assert.equal((await c.join('Room')).players.length, 2);
  await a.room.next('entered');
  await a.leave();
  await c.leave();
  // The server takes the leaves a moment after the sockets close: a seat handed out before that is
  // taken and given up again, each time waiting a little longer, until the room is gone.
  let answer;
  for (let wait = 10, until = Date.now() + 60000; answer?.reason !== 'absent' && Date.now() < until; wait = Math.min(wait * 2, 1000)) {
    answer = await c.request('join', { name: 'Room' });
    if (answer.reservation) {
      await c.enter(answer);
      await c.leave();
    }
    if (answer.reason !== 'absent') await new Promise((resolve) => setTimeout(resolve, wait));
  }
  assert.equal(answer.reason, 'absent');
});

test('7: socket silence is a leave, hub and room alike', async () => {
  // A server of its own whose silence limit is short; the others keep the usual 10 s, so that a
  // busy machine never drops their players.
  const quick = await startServer(['--silence-ms', '1500', '--ping-ms', '100']);
  try {
    const quiet = await Player.connect(quick.port, '1.0', 'quiet', { autoPong: false });
    const d = await Player.connect(quick.port, '1.0', 'dave');
    await d.create('Quiet');
    await quiet.enter(await quiet.request('join', { name: 'Quiet' }), { autoPong: false });
    await d.room.next('entered');
    assert.deepEqual(await d.room.next('left'), { actor: quiet.joined.actor, master: d.joined.actor, count: 1 });
    await quiet.room.closed;
    await quiet.hub.closed;
  } finally {
    await quick.stop();
  }
});

test('8: joins, leaves, properties and events from many senders share one order', async () => {
  const a = await connect('alice');
  await a.create('Room', { size: 4 });
  const b = await connect('bob');
  await b.join('Room');
  await a.room.next('entered');
  const count = 100;
  const late = connect('carol').then(async (c) => { await c.join('Room'); return c; });
  for (let i = 0; i < count; i++) {
    a.room.send('room_props', { props: { k: value.int(i), a: value.int(i) } });
    b.room.send('room_props', { props: { k: value.int(-i), b: value.int(i) } });
  }
  const c = await late;
  const seen = async (player, total) => {
    const order = [];
    while (order.length < total) {
      const message = await player.room.next();
      order.push(message.count === undefined ? `${message.actor}:${message.props.k.readInt32BE(1)}` : `${message.actor}+`);
    }
    return order;
  };
  const orderA = await seen(a, 2 * count + 1);
  const orderB = await seen(b, 2 * count + 1);
  assert.deepEqual(orderA, orderB);
  // The late joiner's copy plus what followed its join ends where everyone else's does.
  const joinedAt = orderA.indexOf(`${c.joined.actor}+`);
  const after = await seen(c, 2 * count - joinedAt);
  assert.deepEqual(after, orderA.slice(joinedAt + 1));
  const lastOf = (order) => Number([...order].reverse().find((entry) => entry.includes(':'))?.split(':')[1]);
  const final = after.length ? lastOf(after) : c.joined.props.k.readInt32BE(1);
  assert.equal(final, lastOf(orderA));
});

test('bad frames are dropped and the sender is still served; nobody reaches a match room but through the hub', async () => {
  const [a, b] = await pair();
  const bad = [
    Buffer.from([]), Buffer.from([13]), Buffer.from([13, 0xa5, 0x65]), Buffer.from([13, 0xa5, 0x65, 0x76, 0x65, 0x6e, 0x74]),
    Buffer.concat([frame('event', { code: 1, content: value.nil() }).subarray(0, 12)]),
    frame('event', { code: 300, content: value.nil() }), frame('event', { code: 1, content: 'text' }),
    frame('event', [1, 2]), frame('nonsense', {}), frame('room_props', { props: { k: 5 } }),
    frame('room_props', { props: [] }), frame('player_props', { props: { nested: true } }),
    frame('master', { actor: 77 }), frame('kick', { actor: 'x' }), Buffer.from([17, 0xa1, 0x65, 1, 2]),
    frame('event', { code: 1, content: Buffer.alloc(70 * 1024) }), Buffer.from([10, 1, 2]), Buffer.alloc(1000, 0x91),
  ];
  for (const bytes of bad) a.room.raw(bytes);
  a.hub.raw(frame('create', { req: 'one' }));
  a.hub.raw(frame('random', { req: 1, size: 1e9, props: {} }));
  a.room.send('event', { code: 5, content: value.int(1) });
  assert.deepEqual(await b.room.next(), { actor: a.joined.actor, code: 5, content: value.int(1) });
  assert.equal((await a.request('join', { name: 'nowhere' })).reason, 'absent');
  assert.equal(b.room.queue.length, 0);

  for (const route of ['/matchmake/create/match', '/matchmake/joinOrCreate/match', '/matchmake/join/match']) {
    const answer = await post(server.port, route, { version: '1.0', name: 'Evil', size: 2 });
    assert.equal(answer.sessionId, undefined, route);
  }
  const huge = await post(server.port, '/matchmake/joinOrCreate/hub', { version: '1.0', userId: 'x'.repeat(100000) });
  assert.equal(huge.sessionId, undefined);
  const status = await new Promise((resolve, reject) => {
    http.get({ host: '127.0.0.1', port: server.port, path: '/' }, (res) => resolve(res.statusCode)).on('error', reject);
  });
  assert.equal(status, 404);
});

test('a frame over the socket limit closes that socket with one short line in the log, however many send one', async () => {
  const [a, b] = await pair();
  const others = await Promise.all(['carol', 'dave', 'erin'].map((name) => connect(name)));
  for (const sender of [a, ...others]) {
    const socket = sender === a ? a.room : sender.hub;
    socket.raw(Buffer.alloc(1024 * 1024 + 16, 0x91));
    assert.equal(await socket.closed, 1009);
  }
  // The other player is still served.
  b.room.send('event', { code: 5, content: value.int(1) });
  const fresh = await connect('frank');
  assert.ok(fresh.hub);
  assert.equal(server.errors(), '');
  const lines = server.output().split('\n').filter((line) => line.includes('closed'));
  assert.equal(lines.length, 1);
  assert.match(lines[0], /closed a socket: .{1,80}$/);
});
