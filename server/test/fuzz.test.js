'use strict';
// 100,000 random, cut and altered frames thrown at a hub, a match room and a chat room, while two
// players beside them go on playing in a room of their own.
const test = require('node:test');
const assert = require('node:assert/strict');
const { startServer, Player, Chatter, frame, value } = require('./client');

const FRAMES = 100000;
const BATCH = 1000;

// A small seeded generator, so that a failing run can be repeated.
function generator(seed) {
  let state = seed >>> 0;
  return (limit) => {
    state = (Math.imul(state ^ (state >>> 15), 0x2c1b3c6d) + 0x6d2b79f5) >>> 0;
    state = (state ^ (state >>> 13)) >>> 0;
    return limit === undefined ? state : state % limit;
  };
}

function rubbish(random, templates) {
  const template = templates[random(templates.length)];
  const kind = random(5);
  if (kind === 0) return Buffer.from(Array.from({ length: random(300) }, () => random(256)));
  if (kind === 1) return template.subarray(0, random(template.length));
  if (kind === 2) {
    const bytes = Buffer.from(template);
    for (let i = 1 + random(3); i > 0; i--) bytes[random(bytes.length)] = random(256);
    return bytes;
  }
  if (kind === 3) return Buffer.concat([template.subarray(0, random(template.length)), Buffer.from(Array.from({ length: random(40) }, () => random(256)))]);
  return Buffer.concat([Buffer.from([13, 0xa5]), Buffer.from('event'), Buffer.from(Array.from({ length: random(60) }, () => random(256)))]);
}

test('the server keeps serving a room that plays beside 100,000 bad frames', async () => {
  const server = await startServer();
  try {
    const a = await Player.connect(server.port, '1.0', 'alice');
    const b = await Player.connect(server.port, '1.0', 'bob');
    await a.create('Play');
    await b.join('Play');
    await a.room.next('entered');

    const attacker = await Player.connect(server.port, '1.0', 'mallory');
    await attacker.create('Den', { size: 4 });
    const chat = await Chatter.connect(server.port, 'MMMMMMMMMMallory');
    const roomTemplates = [
      frame('event', { code: 7, content: value.table([['x', value.int(1)]]) }), frame('player_props', { props: value.table([['c', value.byte(3)]]) }),
      frame('room_props', { props: { a: value.float(1.5), b: null }, open: true }), frame('master', { actor: 1 }), frame('kick', { actor: 2 }),
    ];
    const hubTemplates = [frame('join', { req: 1, name: 'Nowhere' }), frame('random', { req: 2, size: 3, props: { m: value.byte(1) } })];
    const chatTemplates = [frame('publish', { channel: 'Noise', text: 'x' }), frame('subscribe', { channels: ['Noise'], history: 30 }),
      frame('private', { to: 'MMMMMMMMMM', text: 'y' }), frame('add_friends', { ids: ['AAAAAAAAAA'] }), frame('status', { status: 2 })];
    const targets = [[attacker.room, roomTemplates], [attacker.hub, hubTemplates], [chat.connection, chatTemplates]];
    const random = generator(20261229);

    let rounds = 0;
    for (let sent = 0; sent < FRAMES; sent += BATCH) {
      for (let i = 0; i < BATCH; i++) {
        const [target, templates] = targets[random(targets.length)];
        target.raw(rubbish(random, templates));
      }
      // The players beside keep playing: an event each way, and a table.
      a.room.send('event', { code: 1, content: value.int(rounds) });
      assert.deepEqual(await b.room.next('event'), { actor: a.joined.actor, code: 1, content: value.int(rounds) });
      b.room.send('player_props', { props: value.table([['wave', value.int(rounds)]]) });
      assert.deepEqual((await a.room.next('player_props')).props, value.table([['wave', value.int(rounds)]]));
      rounds++;
    }
    assert.equal(rounds, FRAMES / BATCH);

    // The attacker was never thrown out, and the server still takes newcomers.
    assert.equal(attacker.hub.closeCode, null);
    assert.equal(attacker.room.closeCode, null);
    assert.equal(chat.connection.closeCode, null);
    // Each of its connections has been read to the end: a marker sent last comes back.
    const drained = async (connection, seen) => {
      for (let message = await connection.next(); !seen(message); message = await connection.next());
    };
    attacker.room.send('room_props', { props: { marker: value.bool(true) } });
    await drained(attacker.room, (m) => m.props?.marker !== undefined && m.actor === attacker.joined.actor);
    chat.send('private', { to: 'MMMMMMMMMM', text: 'marker' });
    await drained(chat.connection, (m) => m.text === 'marker');
    attacker.hub.queue.length = 0;
    assert.equal((await attacker.request('join', { name: 'Nowhere' })).reason, 'absent');
    const c = await Player.connect(server.port, '1.0', 'carol');
    assert.equal((await c.join('Den')).name, 'Den');
    assert.equal(server.process.exitCode, null);
  } finally {
    await server.stop();
  }
});
