'use strict';
// Who is who, tried as an impostor would: knowing a player's id is not enough to be them.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { startServer, startRedis, hasRedis, post, Chatter, Player, proofOf } = require('./client');

const VICTIM = 'VICTIM0001Val';
const FRIEND = 'FRIEND0001Fay';
const ID_REFUSED = 4103;
const folders = [];
const newFolder = () => folders[folders.push(fs.mkdtempSync(path.join(os.tmpdir(), 'vexmoor-server-'))) - 1];
test.after(() => { for (const folder of folders) fs.rmSync(folder, { recursive: true, force: true }); });

// Every way an impostor may knock with the victim's id, none with its secret.
const forgeries = [
  { what: 'no proof' },
  { what: 'an empty proof', proof: '' },
  { what: 'a wrong proof', proof: 'a guess that is long enough' },
  { what: 'the right proof but one letter', proof: proofOf(VICTIM).replace(/.$/, 'X') },
  { what: 'a proof of the wrong kind', proof: ['x'.repeat(20)] },
  { what: 'a proof longer than any', proof: proofOf(VICTIM) + 'x'.repeat(300) },
];

async function refusedAt(port, room, options) {
  const answer = await post(port, `/matchmake/joinOrCreate/${room}`, options);
  assert.equal(answer.sessionId, undefined, JSON.stringify(options));
  return answer.code;
}

test('an impostor with the victim\'s id is refused in chat, and the victim hears nothing of it', async () => {
  const server = await startServer();
  try {
    const victim = await Chatter.connect(server.port, VICTIM);
    const friend = await Chatter.connect(server.port, FRIEND);
    friend.send('add_friends', { ids: ['VICTIM0001'] });
    assert.deepEqual(await friend.next('status'), { user: VICTIM, status: 2 });
    for (const { what, proof } of forgeries) {
      const options = { appId: 'vexmoor', version: '1.0', user: 'VICTIM0001mallory' };
      if (proof !== undefined) options.proof = proof;
      assert.equal(await refusedAt(server.port, 'chat', options), ID_REFUSED, what);
    }
    // The victim is still the one logged in: still connected, still heard as itself, and the
    // friend's private message reaches it, nobody else.
    friend.send('private', { to: 'VICTIM0001', text: 'for Val only' });
    assert.deepEqual(await victim.next('private'), { sender: FRIEND, text: 'for Val only', channel: `${VICTIM}:${FRIEND}` });
    assert.deepEqual(await friend.next('private'), { sender: FRIEND, text: 'for Val only', channel: `${FRIEND}:${VICTIM}` });
    victim.send('publish', { channel: 'World', text: 'still me' });
    victim.send('subscribe', { channels: ['World'], history: 1 });
    await victim.next('subscribed');
    assert.deepEqual((await victim.next('messages')).senders, [VICTIM]);
    assert.equal(victim.connection.closeCode, null);
    // The friend heard no one else come online under the victim's id: its next report is this.
    friend.send('add_friends', { ids: ['VICTIM0001'] });
    assert.deepEqual(await friend.next('status'), { user: VICTIM, status: 2 });
    // The right secret still replaces an older login, as a second device of the same player.
    const again = await Chatter.connect(server.port, 'VICTIM0001Valerie');
    assert.equal(await victim.connection.closed, 4102);
    await again.close();
    await friend.close();
  } finally {
    await server.stop();
  }
});

test('an impostor with a player\'s match id is refused, and a binding outlives a restart', async () => {
  const data = newFolder();
  let server = await startServer(['--data', data]);
  try {
    const victim = await Player.connect(server.port, '1.0', 'VICTIM0001');
    await victim.create('Home');
    for (const { what, proof } of forgeries) {
      const options = { version: '1.0', userId: 'VICTIM0001' };
      if (proof !== undefined) options.proof = proof;
      assert.equal(await refusedAt(server.port, 'hub', options), ID_REFUSED, what);
    }
    // The victim's seat is untouched.
    assert.equal(victim.room.closeCode, null);
    assert.equal(victim.hub.closeCode, null);
    await victim.close();
    // Another id is another player, whatever its secret.
    await (await Player.connect(server.port, '1.0', 'NEWCOMER01', {}, 'a secret of its own')).close();
    await server.stop();

    server = await startServer(['--data', data]);
    assert.equal(await refusedAt(server.port, 'hub', { version: '1.0', userId: 'VICTIM0001', proof: proofOf('NEWCOMER01') }), ID_REFUSED);
    assert.equal(await refusedAt(server.port, 'chat', { appId: 'vexmoor', version: '1.0', user: 'NEWCOMER01x', proof: proofOf('NEWCOMER01') }), ID_REFUSED);
    await (await Player.connect(server.port, '1.0', 'VICTIM0001')).close();
    await (await Player.connect(server.port, '1.0', 'NEWCOMER01', {}, 'a secret of its own')).close();
  } finally {
    await server.stop();
  }
});

test('a binding file torn by a crash keeps every whole line, and binds on after it', async () => {
  const data = newFolder();
  const file = path.join(data, 'identities.jsonl');
  let server = await startServer(['--data', data]);
  await (await Player.connect(server.port, '1.0', 'KEPT000001')).close();
  await server.stop();
  fs.appendFileSync(file, '{"id":"TORN000001","dig');
  server = await startServer(['--data', data]);
  try {
    assert.equal(await refusedAt(server.port, 'hub', { version: '1.0', userId: 'KEPT000001', proof: 'x'.repeat(20) }), ID_REFUSED);
    await (await Player.connect(server.port, '1.0', 'TORN000001')).close();
    await (await Player.connect(server.port, '1.0', 'AFTER00001')).close();
    const lines = fs.readFileSync(file, 'utf8').split('\n').filter((line) => line.startsWith('{"id":"'));
    assert.equal(lines.filter((line) => line.endsWith('}')).length, 3);
    // Only digests are kept, never a secret.
    assert.ok(!fs.readFileSync(file, 'utf8').includes('secret of'));
  } finally {
    await server.stop();
  }
});

test('processes on one Redis share the bindings', { skip: hasRedis ? false : 'redis-server is not installed' }, async () => {
  const redis = await startRedis();
  const one = await startServer(['--redis', redis.url]);
  const two = await startServer(['--redis', redis.url]);
  try {
    // Both knock at once, each at another process: one of them binds, the other is refused.
    const [first, second] = await Promise.allSettled([
      Chatter.connect(one.port, 'RACED00001Ann', { proof: 'the first secret of all' }),
      Chatter.connect(two.port, 'RACED00001Bob', { proof: 'the second secret of all' }),
    ]);
    assert.equal([first, second].filter((each) => each.status === 'fulfilled').length, 1);
    const winner = first.status === 'fulfilled' ? 'the first secret of all' : 'the second secret of all';
    for (const port of [one.port, two.port]) {
      await (await Chatter.connect(port, 'RACED00001Cid', { proof: winner })).close().catch(() => {});
      assert.equal(await refusedAt(port, 'hub', { version: '1.0', userId: 'RACED00001', proof: 'not the secret at all' }), ID_REFUSED);
    }
  } finally {
    await one.stop();
    await two.stop();
    await redis.stop();
  }
});
