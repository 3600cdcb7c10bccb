'use strict';
// Two server processes on one Redis: one room registry, one set of names, and one chat, while
// each player's hub and chat connection stays on the process it knocked at.
const test = require('node:test');
const assert = require('node:assert/strict');
const { startServer, startRedis, hasRedis, Player, Chatter, value } = require('./client');

const skip = hasRedis ? false : 'redis-server is not installed (tools/set-up installs it): the two-process case is not run';

// Chat processes renew their keys twice a second here, so that a dead one lapses soon.
const shared = [];
let redis;
let one;
let two;
test.before(async () => {
  if (skip) return;
  redis = await startRedis();
  shared.push('--redis', redis.url, '--heartbeat-ms', '500');
  [one, two] = await Promise.all([startServer(shared), startServer(shared)]);
});
test.after(async () => {
  await Promise.all([one?.stop(), two?.stop()]);
  await redis?.stop();
});

test('players on two processes share names, rooms and random joins', { skip }, async () => {
  const ann = await Player.connect(one.port, '1.0', 'ann');
  const bob = await Player.connect(two.port, '1.0', 'bob');
  assert.notEqual(ann.hub.seat.room.processId, bob.hub.seat.room.processId);
  await ann.create('Cross', { props: { level: value.int(9) } });
  assert.equal((await bob.request('create', { name: 'Cross', size: 2, props: {}, lobby: [], publishUserIds: false, open: true, visible: true })).reason, 'taken');
  const joined = await bob.join('Cross');
  assert.deepEqual(joined.props, { level: value.int(9) });
  assert.equal(ann.room.seat.room.processId, bob.room.seat.room.processId);
  assert.deepEqual((await ann.room.next('entered')).userId, '');
  // One of the two reached its room on the other process.
  assert.ok(ann.room.seat.room.processId !== ann.hub.seat.room.processId || bob.room.seat.room.processId !== bob.hub.seat.room.processId);
  bob.room.send('event', { code: 2, content: value.string('waves') });
  assert.deepEqual(await ann.room.next('event'), { actor: bob.joined.actor, code: 2, content: value.string('waves') });

  const host = await Player.connect(one.port, '1.0', 'host');
  await host.create('', { size: 4, props: { mode: value.byte(1) }, lobby: ['mode'] });
  const seeker = await Player.connect(two.port, '1.0', 'seeker');
  assert.equal((await seeker.random(4, { mode: value.byte(1) })).name, host.joined.name);
  await host.room.next('entered');
  await host.leave();
  assert.equal((await seeker.room.next('left')).master, seeker.joined.actor);

  // Two quick plays at the same instant on two processes still meet.
  const pair = [await Player.connect(one.port, '1.0', 'quick1'), await Player.connect(two.port, '1.0', 'quick2')];
  const lobby = { mode: value.byte(7) };
  const asks = pair.map((player) => player.request('random', { size: 2, props: lobby }).then((answer) => ({ player, answer })));
  const maker = await Promise.race(asks);
  assert.equal(maker.answer.reservation, undefined);
  const made = await maker.player.create('', { props: lobby, lobby: ['mode'] });
  const other = (await Promise.all(asks)).find((each) => each.player !== maker.player);
  assert.equal((await other.player.enter(other.answer)).name, made.name);
});

test('chat crosses processes: channels, history, private messages, friends and replaced logins', { skip }, async () => {
  const ann = await Chatter.connect(one.port, 'AAAAAAAAAAAnn');
  const bob = await Chatter.connect(two.port, 'BBBBBBBBBBBob');
  assert.notEqual(ann.connection.seat.room.processId, bob.connection.seat.room.processId);
  ann.send('subscribe', { channels: ['World'], history: 30 });
  await ann.next('subscribed');
  for (const text of ['one', 'two', 'three']) ann.send('publish', { channel: 'World', text });
  const liveTimes = [];
  for (const text of ['one', 'two', 'three']) {
    const heard = await ann.next('messages');
    assert.deepEqual(heard.texts, [text]);
    liveTimes.push(...heard.times);
  }
  bob.send('subscribe', { channels: ['World'], history: 30 });
  await bob.next('subscribed');
  const history = await bob.next('messages');
  assert.deepEqual(history.texts, ['one', 'two', 'three']);
  // The history, kept in Redis, says when each was sent, as the live copies did.
  assert.deepEqual(history.times, liveTimes);
  bob.send('publish', { channel: 'World', text: 'four' });
  for (const who of [ann, bob]) {
    const { times, ...heard } = await who.next('messages');
    assert.deepEqual(heard, { channel: 'World', senders: ['BBBBBBBBBBBob'], texts: ['four'] });
    assert.equal(times.length, 1);
  }

  bob.send('private', { to: 'AAAAAAAAAA', text: 'hello' });
  assert.deepEqual(await ann.next('private'), { sender: 'BBBBBBBBBBBob', text: 'hello', channel: 'AAAAAAAAAAAnn:BBBBBBBBBBBob' });
  assert.deepEqual(await bob.next('private'), { sender: 'BBBBBBBBBBBob', text: 'hello', channel: 'BBBBBBBBBBBob:AAAAAAAAAAAnn' });

  bob.send('add_friends', { ids: ['AAAAAAAAAA'] });
  assert.deepEqual(await bob.next('status'), { user: 'AAAAAAAAAAAnn', status: 2 });
  ann.send('status', { status: 3 });
  assert.deepEqual(await bob.next('status'), { user: 'AAAAAAAAAAAnn', status: 3 });
  const annAgain = await Chatter.connect(two.port, 'AAAAAAAAAAAnnie');
  assert.equal(await ann.connection.closed, 4102);
  assert.deepEqual(await bob.next('status'), { user: 'AAAAAAAAAAAnnie', status: 2 });
  await annAgain.close();
  assert.deepEqual(await bob.next('status'), { user: 'AAAAAAAAAAAnnie', status: 0 });
});

test('users of a killed process go offline for their friends elsewhere; a restart clears nothing of others\'', { skip }, async () => {
  const doomed = await startServer(shared);
  const cat = await Chatter.connect(doomed.port, 'CCCCCCCCCCCat');
  const dan = await Chatter.connect(one.port, 'DDDDDDDDDDDan');
  dan.send('add_friends', { ids: ['CCCCCCCCCC'] });
  assert.deepEqual(await dan.next('status'), { user: 'CCCCCCCCCCCat', status: 2 });
  await doomed.stop();
  cat.close().catch(() => {});
  // The same port again, as a fresh process: its start leaves the living processes' users be.
  const again = await startServer([...shared, '--port', String(doomed.port)]);
  try {
    const eve = await Chatter.connect(again.port, 'EEEEEEEEEEEve');
    eve.send('add_friends', { ids: ['DDDDDDDDDD'] });
    assert.deepEqual(await eve.next('status'), { user: 'DDDDDDDDDDDan', status: 2 });
    // The dead process stops renewing its key; once it lapses, its users are told offline.
    assert.deepEqual(await dan.next('status'), { user: 'CCCCCCCCCCCat', status: 0 });
    eve.send('add_friends', { ids: ['CCCCCCCCCC'] });
    assert.deepEqual(await eve.next('status'), { user: 'CCCCCCCCCCCat', status: 0 });
    // Back on the restarted process, the user is online again for the friend who waited.
    const catAgain = await Chatter.connect(again.port, 'CCCCCCCCCCCat');
    assert.deepEqual(await dan.next('status'), { user: 'CCCCCCCCCCCat', status: 2 });
    await Promise.all([catAgain.close(), eve.close(), dan.close()]);
  } finally {
    await again.stop();
  }
});

test('a process that stalls past its key is swept, then puts its users back when it wakes', { skip }, async () => {
  const sleeper = await startServer(shared);
  try {
    const fay = await Chatter.connect(sleeper.port, 'FFFFFFFFFFFay');
    const gus = await Chatter.connect(two.port, 'GGGGGGGGGGGus');
    gus.send('add_friends', { ids: ['FFFFFFFFFF'] });
    assert.deepEqual(await gus.next('status'), { user: 'FFFFFFFFFFFay', status: 2 });
    process.kill(sleeper.process.pid, 'SIGSTOP');
    assert.deepEqual(await gus.next('status'), { user: 'FFFFFFFFFFFay', status: 0 });
    process.kill(sleeper.process.pid, 'SIGCONT');
    assert.deepEqual(await gus.next('status'), { user: 'FFFFFFFFFFFay', status: 2 });
    gus.send('add_friends', { ids: ['FFFFFFFFFF'] });
    assert.deepEqual(await gus.next('status'), { user: 'FFFFFFFFFFFay', status: 2 });
    await Promise.all([fay.close(), gus.close()]);
  } finally {
    process.kill(sleeper.process.pid, 'SIGCONT');
    await sleeper.stop();
  }
});
