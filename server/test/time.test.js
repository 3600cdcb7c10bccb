'use strict';
// The time route: the server's clock for clients that reach no time server outside.
const test = require('node:test');
const assert = require('node:assert/strict');
const http = require('node:http');
const { startServer } = require('./client');

function get(port, path, method = 'GET') {
  return new Promise((resolve, reject) => {
    http.request({ host: '127.0.0.1', port, path, method }, (res) => {
      let body = '';
      res.on('data', (chunk) => { body += chunk; });
      res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, body }));
    }).on('error', reject).end();
  });
}

test('the server tells its time to a GET of /time, never cached, and nothing else', async () => {
  const server = await startServer();
  try {
    const before = Date.now();
    const answer = await get(server.port, '/time');
    assert.equal(answer.status, 200);
    assert.equal(answer.headers['cache-control'], 'no-store');
    const { now } = JSON.parse(answer.body);
    assert.ok(Number.isInteger(now) && now >= before && now <= Date.now(), answer.body);
    assert.ok(Math.abs(Date.parse(answer.headers.date) - now) < 2000);
    for (const [path, method] of [['/time', 'POST'], ['/time/', 'GET'], ['/time?x=1', 'GET']]) {
      assert.equal((await get(server.port, path, method)).status, 404, `${method} ${path}`);
    }
  } finally {
    await server.stop();
  }
});
