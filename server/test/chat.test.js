'use strict';
// The chat service, rule by rule, against a real server on a free port.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('fs');
const { startServer, post, Chatter, frame } = require('./client');

let server;
test.beforeEach(async () => { server = await startServer(); });
test.afterEach(() => server.stop());

const ANN = 'AAAAAAAAAAAnn';
const BOB = 'BBBBBBBBBBBob';
const CAT = 'CCCCCCCCCCCat';
const chatter = (user, options) => Chatter.connect(server.port, user, options);

async function subscribed(who, channels, history = 0) {
  who.send('subscribe', { channels, history });
  assert.deepEqual(await who.next('subscribed'), { channels });
}

test('1: the server stamps every message with the login identity, routes by the first 10 characters, and a second login replaces the first', async () => {
  const ann = await chatter(ANN);
  const bob = await chatter(BOB);
  const other = await chatter(CAT, { version: '2.0' });
  await subscribed(ann, ['World']);
  await subscribed(bob, ['World']);
  await subscribed(other, ['World']);
  const before = Math.floor(Date.now() / 1000);
  ann.send('publish', { channel: 'World', text: 'hi', sender: BOB, senders: [BOB], times: [0] });
  for (const who of [ann, bob]) {
    const { times, ...heard } = await who.next('messages');
    assert.deepEqual(heard, { channel: 'World', senders: [ANN], texts: ['hi'] });
    // The server's own clock says when it came in; the sender has no say.
    assert.ok(times.length === 1 && times[0] >= before && times[0] <= Date.now() / 1000, `${times}`);
  }
  ann.send('private', { to: 'BBBBBBBBBBsomeone else', text: 'psst' });
  assert.deepEqual(await bob.next('private'), { sender: ANN, text: 'psst', channel: `${BOB}:${ANN}` });
  assert.deepEqual(await ann.next('private'), { sender: ANN, text: 'psst', channel: `${ANN}:${BOB}` });

  const watcher = await chatter(CAT);
  watcher.send('add_friends', { ids: ['AAAAAAAAAA'] });
  assert.deepEqual(await watcher.next('status'), { user: ANN, status: 2 });
  const again = await chatter('AAAAAAAAAAAnnie');
  assert.equal(await ann.connection.closed, 4102);
  assert.deepEqual(await watcher.next('status'), { user: 'AAAAAAAAAAAnnie', status: 2 });
  bob.send('private', { to: ANN, text: 'still there?' });
  assert.deepEqual(await again.next('private'), { sender: BOB, text: 'still there?', channel: `AAAAAAAAAAAnnie:${BOB}` });
  watcher.send('remove_friends', { ids: ['AAAAAAAAAA'] });
  watcher.send('publish', { channel: 'Mark', text: '' });
  watcher.send('subscribe', { channels: ['Mark'], history: 1 });
  assert.equal((await watcher.next('subscribed')).channels[0], 'Mark');
  assert.equal((await watcher.next('messages')).channel, 'Mark');

  // Another version's chat is a world of its own.
  other.send('publish', { channel: 'World', text: 'elsewhere' });
  assert.deepEqual((await other.next('messages')).texts, ['elsewhere']);
  bob.send('publish', { channel: 'World', text: 'probe' });
  for (let heard = await bob.next(); heard.texts?.[0] !== 'probe'; heard = await bob.next()) {
    assert.notDeepEqual(heard.texts, ['elsewhere']);
  }
  for (const options of [{ appId: 'vexmoor', version: '1.0', user: 'short' }, { appId: 'vexmoor', version: '1.0' },
    { appId: 3, version: '1.0', user: ANN }]) {
    assert.equal((await post(server.port, '/matchmake/joinOrCreate/chat', options)).sessionId, undefined);
  }
});

test('2: channels keep their last 30 messages, replayed oldest first to the subscriber alone; one order for everyone', async () => {
  const ann = await chatter(ANN);
  for (let i = 1; i <= 35; i++) ann.send('publish', { channel: 'World', text: `m${i}` });
  await subscribed(ann, ['World'], 30);
  const history = await ann.next('messages');
  assert.deepEqual(history.texts, Array.from({ length: 30 }, (_, i) => `m${i + 6}`));
  assert.deepEqual(history.senders, Array(30).fill(ANN));

  const bob = await chatter(BOB);
  bob.send('subscribe', { channels: ['World', 'Empty'], history: 3 });
  assert.deepEqual(await bob.next('subscribed'), { channels: ['World', 'Empty'] });
  assert.deepEqual((await bob.next('messages')).texts, ['m33', 'm34', 'm35']);
  const cat = await chatter(CAT);
  await subscribed(cat, ['World'], 0);

  const count = 50;
  for (let i = 0; i < count; i++) {
    ann.send('publish', { channel: 'World', text: `a${i}` });
    bob.send('publish', { channel: 'World', text: `b${i}` });
  }
  const heard = async (who) => {
    const texts = [];
    while (texts.length < 2 * count) texts.push(...(await who.next('messages')).texts);
    return texts;
  };
  const [byAnn, byBob, byCat] = await Promise.all([heard(ann), heard(bob), heard(cat)]);
  assert.deepEqual(byBob, byAnn);
  assert.deepEqual(byCat, byAnn);
  assert.deepEqual(byAnn.filter((t) => t[0] === 'a'), Array.from({ length: count }, (_, i) => `a${i}`));

  ann.send('unsubscribe', { channels: ['World'] });
  assert.deepEqual(await ann.next('unsubscribed'), { channels: ['World'] });
  bob.send('publish', { channel: 'World', text: 'gone?' });
  assert.deepEqual((await cat.next('messages')).texts, ['gone?']);
  ann.send('private', { to: ANN, text: 'note' });
  assert.equal((await ann.next()).text, 'note');
});

test('3: a private message reaches the target and the sender, only the sender when the target is offline, and keeps no history', async () => {
  const ann = await chatter(ANN);
  ann.send('private', { to: BOB, text: 'are you there?' });
  assert.deepEqual(await ann.next('private'), { sender: ANN, text: 'are you there?', channel: `${ANN}:${BOB}` });
  const bob = await chatter(BOB);
  await subscribed(bob, [`${BOB}:${ANN}`, `${ANN}:${BOB}`], 30);
  ann.send('private', { to: 'BBBBBBBBBB', text: 'now?' });
  assert.deepEqual(await ann.next('private'), { sender: ANN, text: 'now?', channel: `${ANN}:${BOB}` });
  assert.deepEqual(await bob.next('private'), { sender: ANN, text: 'now?', channel: `${BOB}:${ANN}` });
});

test('4: friends are followed one way: their status at once, then every change, until removed', async () => {
  const ann = await chatter(ANN);
  ann.send('add_friends', { ids: ['BBBBBBBBBB', 'ZZZZZZZZZZ'] });
  assert.deepEqual(await ann.next('status'), { user: 'BBBBBBBBBB', status: 0 });
  assert.deepEqual(await ann.next('status'), { user: 'ZZZZZZZZZZ', status: 0 });
  const bob = await chatter(BOB);
  assert.deepEqual(await ann.next('status'), { user: BOB, status: 2 });
  bob.send('status', { status: 6 });
  assert.deepEqual(await ann.next('status'), { user: BOB, status: 6 });
  await bob.close();
  assert.deepEqual(await ann.next('status'), { user: BOB, status: 0 });
  const cat = await chatter(CAT);
  cat.send('add_friends', { ids: [BOB] });
  assert.deepEqual(await cat.next('status'), { user: BOB, status: 0 });
  ann.send('remove_friends', { ids: ['BBBBBBBBBB'] });
  await chatter(BOB);
  assert.deepEqual(await cat.next('status'), { user: BOB, status: 2 });
  ann.send('private', { to: ANN, text: 'x' });
  assert.equal((await ann.next()).text, 'x');
});

test('5: texts go as they are, frames are bounded, rubbish is dropped, and the server listens on loopback alone', async () => {
  const ann = await chatter(ANN);
  const bob = await chatter(BOB);
  await subscribed(bob, ['World']);
  const texts = ['{"cmd":1,"text":"<b>hi</b>"}', 'ünïcødé 💥 \u0000\u0007', '', 'x'.repeat(60 * 1024)];
  for (const text of texts) ann.send('publish', { channel: 'World', text });
  for (const text of texts) assert.deepEqual((await bob.next('messages')).texts, [text]);

  for (const bytes of [frame('publish', { channel: 'World', text: 'y'.repeat(70 * 1024) }), frame('publish', { channel: 7, text: 'x' }),
    frame('publish', { channel: 'World', text: Buffer.from('bin') }), frame('subscribe', { channels: 'World' }),
    frame('subscribe', { channels: Array(500).fill('c') }), frame('status', { status: 1.5 }), frame('add_friends', { ids: [1] }),
    frame('private', { to: 'short', text: 'x' }), Buffer.from([13, 0xa7, 0x70, 0x75]), Buffer.from([13, 0xa1, 0x70, 0xde, 0xff])]) {
    ann.connection.raw(bytes);
  }
  ann.send('publish', { channel: 'World', text: 'after' });
  assert.deepEqual((await bob.next('messages')).texts, ['after']);

  const hex = server.port.toString(16).toUpperCase().padStart(4, '0');
  const listening = ['/proc/net/tcp', '/proc/net/tcp6'].filter(fs.existsSync)
    .flatMap((file) => fs.readFileSync(file, 'utf8').split('\n').slice(1))
    .map((line) => line.trim().split(/\s+/)).filter((f) => f[1]?.endsWith(`:${hex}`) && f[3] === '0A');
  assert.deepEqual(listening.map((f) => f[1]), [`0100007F:${hex}`]);
});
