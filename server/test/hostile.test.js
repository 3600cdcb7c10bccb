'use strict';
// Clients that play against the rules: each holds on to what it can, or sends what the server
// must not take as it stands, beside honest players who must not notice.
const test = require('node:test');
const assert = require('node:assert/strict');
const net = require('net');
const { startServer, Player, Chatter, value, openSeat, post, proofOf } = require('./client');

let server;
test.beforeEach(async () => { server = await startServer(); });
test.afterEach(() => server.stop());

const connect = (userId) => Player.connect(server.port, '1.0', userId);
const until = async (done, what) => {
  for (const end = Date.now() + 30000; !done(); await new Promise((resolve) => setTimeout(resolve, 20))) {
    if (Date.now() > end) throw new Error(`never: ${what}`);
  }
};

test('a member that reads nothing is closed once its unsent output passes the bound, and says so once', async () => {
  const talker = await Chatter.connect(server.port, 'TALKER0001Tal');
  const reader = await Chatter.connect(server.port, 'READER0001Rea');
  const deaf = [];
  for (let i = 0; i < 5; i++) deaf.push(await Chatter.connect(server.port, `DEAF0000${i}0Deaf`));
  for (const who of [reader, ...deaf]) {
    who.send('subscribe', { channels: ['Loud'], history: 0 });
    await who.next('subscribed');
  }
  // The talker follows them, and so hears when the server lets each go.
  talker.send('add_friends', { ids: deaf.map((who) => who.user.slice(0, 10)) });
  for (const _ of deaf) assert.equal((await talker.next('status')).status, 2);
  // They keep sending, so that silence never closes them, but never read a byte.
  for (const who of deaf) who.connection.socket._socket.pause();
  const keepSending = setInterval(() => { for (const who of deaf) who.send('status', { status: 2 }); }, 200);
  const text = 'x'.repeat(60 * 1024);
  let gone = 0;
  try {
    // However much the machine's socket buffers take in, what is left unread past them is bounded.
    for (let round = 0; round < 40 && gone < deaf.length; round++) {
      for (let i = 0; i < 50; i++) talker.send('publish', { channel: 'Loud', text });
      for (let i = 0; i < 50; i++) assert.equal((await reader.next('messages')).texts[0].length, text.length);
      await new Promise((resolve) => setTimeout(resolve, 200));
      gone = talker.connection.queue.filter((each) => each.type === 'status' && each.message.status === 0).length;
    }
  } finally {
    clearInterval(keepSending);
  }
  assert.equal(gone, deaf.length);
  for (const who of deaf) who.connection.socket._socket.resume();
  for (const who of deaf) assert.equal(await who.connection.closed, 1006);
  assert.equal(server.output().match(/unread/g).length, 1, server.output());
  // The honest ones are still served.
  talker.send('publish', { channel: 'Loud', text: 'after' });
  assert.deepEqual((await reader.next('messages')).texts, ['after']);
});

// Writes a raw HTTP request and resolves with the status line and the time the socket took to end.
function rawRequest(method) {
  return new Promise((resolve, reject) => {
    const socket = net.connect(server.port, '127.0.0.1');
    let reply = '';
    const started = Date.now();
    socket.on('data', (chunk) => { reply += chunk; });
    socket.on('error', reject);
    socket.on('close', () => resolve({ status: reply.split('\r\n')[0], ms: Date.now() - started }));
    socket.write(`${method} /matchmake/joinOrCreate/hub HTTP/1.1\r\nHost: x\r\nContent-Length: 0\r\n\r\n`);
  });
}

test('matchmaking methods other than GET, POST and OPTIONS are answered 405 at once and closed', async () => {
  const replies = await Promise.all(['PUT', 'DELETE', 'PATCH', 'HEAD', 'PROPFIND'].map(rawRequest));
  for (const reply of replies) {
    assert.equal(reply.status, 'HTTP/1.1 405 Method Not Allowed');
    assert.ok(reply.ms < 5000, `${reply.ms} ms`);
  }
  assert.match((await rawRequest('OPTIONS')).status, /^HTTP\/1.1 204/);
});

// Whether that connection has been sent such a message (it stays queued, unread).
const heard = (connection, type, fields = {}) => connection.queue.some((each) => each.type === type &&
  Object.entries(fields).every(([key, item]) => each.message[key] === item));

test('a member that claims mastership cannot throw out the creator or anyone there before it', async () => {
  const creator = await connect('creator');
  await creator.create('Home', { size: 3 });
  const early = await connect('early');
  await early.join('Home');
  const claimer = await connect('claimer');
  await claimer.join('Home');
  claimer.room.send('master', { actor: claimer.joined.actor });
  claimer.room.send('kick', { actor: creator.joined.actor });
  claimer.room.send('kick', { actor: early.joined.actor });
  // Both kicks were dropped: the event after them reaches both, and nobody left.
  claimer.room.send('event', { code: 1, content: value.byte(1) });
  await until(() => heard(creator.room, 'event') && heard(early.room, 'event'), 'the event');
  assert.ok(heard(creator.room, 'master', { actor: claimer.joined.actor }));
  assert.ok(!heard(creator.room, 'left') && creator.room.closeCode === null && early.room.closeCode === null);
  // A player who joins after the claim may be thrown out by the claimer...
  await early.leave();
  const late = await connect('late');
  await late.join('Home');
  claimer.room.send('kick', { actor: late.joined.actor });
  assert.equal(await late.room.closed, 4101);
  // ...and the creator, once master again, throws out anyone.
  creator.room.send('master', { actor: creator.joined.actor });
  await until(() => heard(creator.room, 'master', { actor: creator.joined.actor }), 'the creator\'s claim');
  creator.room.send('kick', { actor: claimer.joined.actor });
  assert.equal(await claimer.room.closed, 4101);
});

test('room properties and lobby values named "__proto__" survive creation and random joins match them', async () => {
  const maker = await connect('maker');
  const props = new Map([['__proto__', value.int(7)], ['constructor', value.byte(1)]]);
  const made = await maker.create('', { props, lobby: ['__proto__', 'constructor'] });
  assert.equal(Buffer.compare(Buffer.from(made.props.__proto__ ?? []), value.int(7)), 0, JSON.stringify(made.props));
  const seeker = await connect('seeker');
  const joined = await seeker.random(2, new Map([['__proto__', value.int(7)], ['constructor', value.byte(1)]]));
  assert.equal(joined.name, made.name);
});

test('text from a client is quoted in the server\'s log with its control characters escaped', async () => {
  const forger = await connect('forger');
  await forger.create('x\n2030-01-01T00:00:00.000Z match forged\u001b[2J\u2028');
  await until(() => / made for version/.test(server.output()), 'the room\'s line');
  const lines = server.output().split('\n');
  assert.ok(lines.every((line) => !line.startsWith('2030')), server.output());
  assert.ok(server.output().includes('"x\\n2030-01-01T00:00:00.000Z match forged\\u001b[2J\\u2028"'), server.output());
});

test('requests to reconnect, which no room allows, are refused without a line each in the log', async () => {
  const chatter = await Chatter.connect(server.port, 'ASKER00001Ann');
  const { roomId } = chatter.connection.seat.room;
  for (let i = 0; i < 20; i++) {
    for (const room of [roomId, 'gone']) {
      const answer = await post(server.port, `/matchmake/reconnect/${room}`, { reconnectionToken: `${room}:made-up` });
      assert.equal(answer.sessionId, undefined);
    }
  }
  await until(() => /refused a request/.test(server.output()), 'the refusal\'s line');
  const lines = server.output().split('\n').filter((line) => /reconnect/.test(line));
  assert.deepEqual(lines.map((line) => line.replace(/^\S+ /, '')), ['refused a request: "no reconnection"'], server.output());
  assert.equal(chatter.connection.closeCode, null);
});

test('a client cannot make hubs or chat rooms of its own, only take a seat where there is room', async () => {
  const chat = { appId: 'vexmoor', version: '1.0', user: 'MAKER00001Max', proof: proofOf('MAKER00001') };
  const hub = { version: '1.0', userId: 'MAKER00001', proof: proofOf('MAKER00001') };
  for (const [kind, options] of [['chat', chat], ['hub', hub]]) {
    const rooms = new Set();
    for (let i = 0; i < 5; i++) {
      assert.equal((await post(server.port, `/matchmake/create/${kind}`, options)).sessionId, undefined, kind);
      rooms.add((await post(server.port, `/matchmake/joinOrCreate/${kind}`, options)).room.roomId);
    }
    assert.equal(rooms.size, 1, kind);
  }
});

test('seats handed out and never taken lapse, one a hub connection, and never keep out a player who could sit', async () => {
  const host = await connect('host');
  await host.create('Pair');
  const squatter = await connect('squatter');
  const friend = await connect('friend');

  // A squatter that asks again and again still never keeps the friend out.
  const squatted = [];
  for (let i = 0; i < 3; i++) squatted.push(await squatter.request('join', { name: 'Pair' }));
  assert.ok(squatted.every((answer) => answer.reservation), JSON.stringify(squatted));
  assert.equal((await friend.join('Pair')).players.length, 2);
  // Each new seat took back the one before, and the last one was given away to the friend.
  for (const answer of squatted) await assert.rejects(openSeat(server.port, answer.reservation));
  await friend.leave();

  // A seat that nobody takes lapses, even with nobody else asking.
  const lapsing = await squatter.request('join', { name: 'Pair' });
  await new Promise((resolve) => setTimeout(resolve, 11000));
  await assert.rejects(openSeat(server.port, lapsing.reservation));

  // One unused seat in a random room does not turn the next random join away.
  const maker = await connect('maker');
  assert.deepEqual(await maker.random(2), { req: 1 });
  const made = await maker.create('', { props: new Map([['k', value.byte(1)]]), lobby: ['k'] });
  const wanted = new Map([['k', value.byte(1)]]);
  assert.equal((await squatter.request('random', { size: 2, props: wanted })).name, made.name);
  const honest = await connect('honest');
  assert.equal((await honest.random(2, wanted)).name, made.name);
});

test('chat channels named after what every object has keep their counts and histories', async () => {
  const ann = await Chatter.connect(server.port, 'ANNANNANN1Ann');
  const channels = ['constructor', '__proto__', 'toString', 'hasOwnProperty'];
  for (const channel of channels) for (const text of ['one', 'two', 'three']) ann.send('publish', { channel, text });
  const bob = await Chatter.connect(server.port, 'BOBBOBBOB1Bob');
  bob.send('subscribe', { channels, history: 30 });
  await bob.next('subscribed');
  const histories = new Map();
  for (const _ of channels) {
    const { channel, texts } = await bob.next('messages');
    histories.set(channel, texts);
  }
  for (const channel of channels) assert.deepEqual(histories.get(channel), ['one', 'two', 'three'], channel);
});
