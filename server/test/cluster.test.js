'use strict';
// Processes on one Redis that die: what one held lapses with its heartbeat (at once when a process
// starts again on its address), its rooms leave the listing, only its own players are cut, and new
// rooms go to the least loaded living process.
const test = require('node:test');
const assert = require('node:assert/strict');
const { startServer, startRedis, hasRedis, Player, Chatter, value } = require('./client');

const skip = hasRedis ? false : 'redis-server is not installed (tools/set-up installs it): the cluster cases are not run';
const pause = (ms) => new Promise((resolve) => { setTimeout(resolve, ms); });

let redis;
let shared;
let one;
let two;
test.before(async () => {
  if (skip) return;
  redis = await startRedis();
  // Beats every half second: a dead process's key lapses after a second and a half.
  shared = ['--redis', redis.url, '--heartbeat-ms', '500'];
  [one, two] = await Promise.all([startServer(shared), startServer(shared)]);
});
test.after(async () => {
  await Promise.all([one?.stop(), two?.stop()]);
  await redis?.stop();
});

const processOf = async (server) => {
  const probe = await Player.connect(server.port, '1.0', 'probe');
  const id = probe.hub.seat.room.processId;
  await probe.close();
  return id;
};

// A room made through `server` that landed on the process `wanted`; the ones that landed elsewhere
// are closed once it is found.
async function roomOn(server, wanted, name, options = {}) {
  const others = [];
  for (let tries = 0; tries < 12; tries++) {
    const host = await Player.connect(server.port, '1.0', `host${tries}`);
    await host.create(typeof name === 'function' ? name(tries) : name, options);
    if (host.room.seat.room.processId === wanted) {
      await Promise.all(others.map((other) => other.close()));
      return host;
    }
    if (typeof name === 'string') await host.leave();
    others.push(host);
  }
  throw new Error(`no room landed on ${wanted}`);
}

// Asks until the answer is what is wanted; each ask waits for its answer.
async function until(ask, wanted, tries = 100) {
  let answer;
  for (let i = 0; i < tries; i++) {
    answer = await ask();
    if (wanted(answer)) return answer;
    await pause(100);
  }
  return answer;
}

const createRequest = (name) => ({ name, size: 2, props: {}, lobby: [], publishUserIds: false, open: true, visible: true });

test('new rooms go to the living process with the fewest', { skip }, async () => {
  const third = await startServer(shared);
  try {
    const ids = await Promise.all([one, two, third].map(processOf));
    const hosts = [];
    for (let i = 0; i < 9; i++) {
      const host = await Player.connect(one.port, '1.0', `spread${i}`);
      await host.create('');
      hosts.push(host);
    }
    const counts = ids.map((id) => hosts.filter((host) => host.room.seat.room.processId === id).length);
    assert.deepEqual(counts, [3, 3, 3]);
    await third.stop();
    await pause(200);
    // The dead one takes none of the next.
    const after = [];
    for (let i = 0; i < 4; i++) {
      const host = await Player.connect(two.port, '1.0', `after${i}`);
      await host.create('');
      after.push(host);
    }
    assert.ok(after.every((host) => host.room.seat.room.processId !== ids[2]));
    await Promise.all([...hosts, ...after].map((host) => host.close().catch(() => {})));
  } finally {
    await third.stop();
  }
});

test('a killed process\'s names are freed once its key lapses, and at once when it starts again', { skip }, async () => {
  // A long heartbeat, so that only the restart can free the second name soon.
  const slow = [...shared.slice(0, 2), '--heartbeat-ms', '20000'];
  const doomed = await startServer(slow);
  const doomedId = await processOf(doomed);
  const host = await roomOn(doomed, doomedId, (i) => `424242-${i}`);
  const code = host.joined.name;
  const asker = await Player.connect(one.port, '1.0', 'asker');
  assert.equal((await asker.request('create', createRequest(code))).reason, 'taken');
  await doomed.stop();
  await pause(200);
  // Gone from the listing at once: a join says absent rather than waiting on the dead process.
  assert.equal((await asker.request('join', { name: code })).reason, 'absent');
  assert.equal((await asker.request('create', createRequest(code))).reason, 'taken');
  const again = await startServer([...slow, '--port', String(doomed.port)]);
  try {
    const taken = await asker.request('create', createRequest(code));
    assert.equal(taken.reason, undefined);
    assert.ok(taken.reservation);
  } finally {
    await again.stop();
  }

  // On the normal heartbeat, a name lapses without any restart.
  const brief = await startServer(shared);
  const briefId = await processOf(brief);
  const other = await roomOn(brief, briefId, (i) => `777-${i}`);
  await brief.stop();
  const answer = await until(() => asker.request('create', createRequest(other.joined.name)), (each) => each.reservation);
  assert.ok(answer.reservation, `still ${answer.reason}`);
  await asker.close();
});

test('a dead process\'s open room is never offered: a random join goes to a living room or makes one', { skip }, async () => {
  const doomed = await startServer(shared);
  const doomedId = await processOf(doomed);
  const lobby = { mode: value.byte(42) };
  const dead = await roomOn(doomed, doomedId, '', { props: lobby, lobby: ['mode'] });
  await doomed.stop();
  await pause(200);
  dead.hub.close().catch(() => {});
  const seeker = await Player.connect(one.port, '1.0', 'seeker');
  const began = Date.now();
  const first = await seeker.request('random', { size: 2, props: lobby });
  // The turn to make the room, answered without waiting on the dead process's seats.
  assert.equal(first.reservation, undefined);
  assert.ok(Date.now() - began < 2000, `answered after ${Date.now() - began} ms`);
  const made = await seeker.create('', { props: lobby, lobby: ['mode'] });
  const late = await Player.connect(two.port, '1.0', 'late');
  assert.equal((await late.random(2, lobby)).name, made.name);
  await Promise.all([seeker.close(), late.close()]);
});

test('a death cuts only that process\'s chat users, who are back on another with their channel', { skip }, async () => {
  const doomed = await startServer(shared);
  const cut = await Chatter.connect(doomed.port, 'CUTCUTCUTCcut');
  const stays = await Chatter.connect(one.port, 'STAYSTAYSTstay');
  const elsewhere = await Chatter.connect(two.port, 'ELSEELSEELelse');
  assert.notEqual(cut.connection.seat.room.processId, stays.connection.seat.room.processId);
  for (const each of [cut, stays, elsewhere]) {
    each.send('subscribe', { channels: ['Deaths'], history: 30 });
    await each.next('subscribed');
  }
  cut.send('publish', { channel: 'Deaths', text: 'before' });
  for (const each of [cut, stays, elsewhere]) assert.deepEqual((await each.next('messages')).texts, ['before']);
  await doomed.stop();
  assert.notEqual(await cut.connection.closed, 1000);
  // The others are still served, and hear each other.
  stays.send('publish', { channel: 'Deaths', text: 'after' });
  for (const each of [stays, elsewhere]) assert.deepEqual((await each.next('messages')).texts, ['after']);
  const back = await Chatter.connect(one.port, 'CUTCUTCUTCcut');
  back.send('subscribe', { channels: ['Deaths'], history: 30 });
  await back.next('subscribed');
  assert.deepEqual((await back.next('messages')).texts, ['before', 'after']);
  await Promise.all([back.close(), stays.close(), elsewhere.close()]);
});
