'use strict';
// A server that is stopped or killed while a match is played: no member hears that another left,
// so that neither side takes the match as won; each only sees its own line drop.
const test = require('node:test');
const assert = require('node:assert/strict');
const { startServer, Player } = require('./client');

for (const signal of ['SIGTERM', 'SIGINT', 'SIGKILL']) {
  test(`a match whose server goes down (${signal}) reports no leave to anyone`, async () => {
    const server = await startServer();
    try {
      const players = [];
      for (const userId of ['alice', 'bob', 'carol']) players.push(await Player.connect(server.port, '1.0', userId));
      const [a, ...others] = players;
      await a.create('Doomed', { size: 3 });
      for (const [at, other] of others.entries()) {
        await other.join('Doomed');
        for (const earlier of players.slice(0, at + 1)) await earlier.room.next('entered');
      }
      const types = players.map((player) => {
        const seen = [];
        player.room.socket.on('message', (data) => { if (data[0] === 13) seen.push(data.toString('latin1', 2, 2 + (data[1] & 0x1f))); });
        return seen;
      });
      const exited = new Promise((resolve) => server.process.once('exit', (code, how) => resolve({ code, how })));
      process.kill(server.process.pid, signal);
      await Promise.all(players.map((player) => player.room.closed));
      assert.deepEqual(types, [[], [], []]);
      const { code, how } = await exited;
      assert.equal(signal === 'SIGKILL' ? how : code, signal === 'SIGKILL' ? 'SIGKILL' : 0);
    } finally {
      await server.stop();
    }
  });
}
