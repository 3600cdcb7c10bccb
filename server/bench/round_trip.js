'use strict';
// node bench/round_trip.js [COUNT]: starts a server, pairs two players in a room and times COUNT
// event round trips (one player to the other and back), then prints the server's start-up time
// and memory. Loopback only.
const fs = require('fs');
const { startServer, Player, value } = require('../test/client');

async function main() {
  const count = Number(process.argv[2] || 10000);
  const started = process.hrtime.bigint();
  const server = await startServer();
  const startMs = Number(process.hrtime.bigint() - started) / 1e6;
  try {
    const a = await Player.connect(server.port, 'bench', 'a');
    const b = await Player.connect(server.port, 'bench', 'b');
    await a.create('Bench');
    await b.join('Bench');
    await a.room.next('entered');
    const times = [];
    for (let i = 0; i < count; i++) {
      const sent = process.hrtime.bigint();
      a.room.send('event', { code: 1, content: value.int(i) });
      await b.room.next('event');
      b.room.send('event', { code: 2, content: value.int(i) });
      await a.room.next('event');
      times.push(Number(process.hrtime.bigint() - sent) / 1e6);
    }
    times.sort((x, y) => x - y);
    const at = (q) => times[Math.min(times.length - 1, Math.floor(q * times.length))].toFixed(3);
    const rss = fs.readFileSync(`/proc/${server.process.pid}/status`, 'utf8').match(/VmRSS:\s+(\d+)/)[1] / 1024;
    console.log(`round_trips=${count} p50_ms=${at(0.5)} p99_ms=${at(0.99)} start_ms=${startMs.toFixed(0)} server_rss_mb=${rss.toFixed(0)}`);
    await a.close();
    await b.close();
  } finally {
    await server.stop();
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
