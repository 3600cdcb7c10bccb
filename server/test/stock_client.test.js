'use strict';
// The stock client of the server's Colyseus line, which no one here wrote, speaks to every room:
// it connects to the hub, makes and joins a match room through seats, plays, and chats.
const test = require('node:test');
const assert = require('node:assert/strict');
const { Client } = require('colyseus.js');
const { startServer, proofOf, value } = require('./client');

let server;
test.beforeEach(async () => { server = await startServer(); });
test.afterEach(() => server.stop());

// What a stock room is sent, in order; next(type) waits for the oldest one of that type.
function listen(room) {
  const heard = [];
  const waiting = [];
  room.onMessage('*', (type, message) => {
    heard.push({ type, message });
    for (const waiter of waiting.splice(0)) waiter();
  });
  room.next = async (type) => {
    for (const end = Date.now() + 30000; Date.now() < end;) {
      const at = heard.findIndex((each) => each.type === type);
      if (at >= 0) return heard.splice(at, 1)[0].message;
      await new Promise((resolve) => { waiting.push(resolve); setTimeout(resolve, 100); });
    }
    throw new Error(`no "${type}" came`);
  };
  room.heard = heard;
  return room;
}

const bytesOf = (bin) => Buffer.from(bin).toString('hex');

test('the stock client plays a match through the hub and chats', async () => {
  const client = new Client(`ws://127.0.0.1:${server.port}`);
  const hub = (userId) => client.joinOrCreate('hub', { version: '1.0', userId, proof: proofOf(userId) }).then(listen);
  const ann = await hub('stockann');
  const bob = await hub('stockbob');

  // Objects as the stock packer writes them (records), Uint8Arrays as bins.
  ann.send('create', { req: 1, name: '', size: 2, props: { level: value.int(3) }, lobby: ['level'], publishUserIds: true, open: true, visible: true });
  const seat = await ann.next('seat');
  assert.equal(seat.req, 1);
  const annRoom = listen(await client.consumeSeatReservation(seat.reservation));
  const joined = await annRoom.next('joined');
  assert.equal(joined.name, seat.name);
  assert.equal(bytesOf(joined.props.level), bytesOf(value.int(3)));

  bob.send('random', { req: 1, size: 2, props: { level: value.int(3) } });
  const bobRoom = listen(await client.consumeSeatReservation((await bob.next('seat')).reservation));
  const bobJoined = await bobRoom.next('joined');
  assert.deepEqual(bobJoined.players.map((each) => each.userId), ['stockann', 'stockbob']);
  assert.equal((await annRoom.next('entered')).userId, 'stockbob');

  bobRoom.send('player_props', { props: value.table([['wave', value.int(4)]]) });
  assert.equal(bytesOf((await annRoom.next('player_props')).props), bytesOf(value.table([['wave', value.int(4)]])));
  annRoom.send('event', { code: 7, content: value.string('go') });
  assert.deepEqual(await bobRoom.next('event'), { actor: joined.actor, code: 7, content: new Uint8Array(value.string('go')) });
  annRoom.send('room_props', { props: { open: value.bool(false) }, open: false });
  for (const room of [annRoom, bobRoom]) assert.equal((await room.next('room_props')).open, false);
  await bobRoom.leave();
  assert.equal((await annRoom.next('left')).actor, bobJoined.actor);

  const chat = listen(await client.joinOrCreate('chat', { appId: 'vexmoor', version: '1.0', user: 'STOCK00001Stock', proof: proofOf('STOCK00001') }));
  chat.send('subscribe', { channels: ['World'], history: 30 });
  assert.deepEqual(await chat.next('subscribed'), { channels: ['World'] });
  chat.send('publish', { channel: 'World', text: 'from the stock client' });
  const said = await chat.next('messages');
  assert.deepEqual([said.senders, said.texts], [['STOCK00001Stock'], ['from the stock client']]);
  // Nothing it sent was dropped as a bad frame.
  assert.doesNotMatch(server.output(), /dropped \d+ bad frame/);
  for (const room of [annRoom, ann, bob, chat]) await room.leave();
});

test('the stock client is refused an id that is another player\'s', async () => {
  const client = new Client(`ws://127.0.0.1:${server.port}`);
  await (await client.joinOrCreate('hub', { version: '1.0', userId: 'ownedid', proof: proofOf('ownedid') })).leave();
  await assert.rejects(client.joinOrCreate('hub', { version: '1.0', userId: 'ownedid', proof: 'not the owner at all' }),
    (error) => error.code === 4103);
});
