'use strict';
// A small client of the server's protocol for the tests: it starts a real server process on a
// free port, asks the HTTP matchmaking routes for seats and speaks to rooms over WebSockets.
const net = require('net');
const { spawn, spawnSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const http = require('http');
const WebSocket = require('ws');
const { Packr, Unpackr } = require('@colyseus/msgpackr');

const packr = new Packr({ useRecords: false });
const unpackr = new Unpackr({ useRecords: false, mapsAsObjects: false });
const MAIN = path.join(__dirname, '..', 'src', 'main.js');
// Generous, so that a busy machine never fails a test; a message that never comes still fails it.
const WAIT_MS = 30000;

// The secret a test player proves its id with, unless the test names another.
const proofOf = (id) => `secret of ${Array.from(id).slice(0, 10).join('')} for the tests`;

// Starts `node src/main.js --port 0 ARGS...`, with a data folder of its own unless ARGS name one;
// resolves once it prints where it listens.
function startServer(args = []) {
  const own = args.includes('--data') ? [] : ['--data', fs.mkdtempSync(path.join(os.tmpdir(), 'vexmoor-server-'))];
  return new Promise((resolve, reject) => {
    const child = spawn(process.execPath, [MAIN, '--port', '0', ...own, ...args], { stdio: ['ignore', 'pipe', 'pipe'] });
    if (own.length) child.once('exit', () => fs.rmSync(own[1], { recursive: true, force: true }));
    let out = '';
    let err = '';
    child.stdout.on('data', (chunk) => {
      out += chunk;
      const found = out.match(/listening on ws:\/\/127\.0\.0\.1:(\d+)\n/);
      if (found && !child.port) {
        child.port = Number(found[1]);
        resolve({
          port: child.port,
          process: child,
          output: () => out,
          errors: () => err,
          stop: () => new Promise((done) => {
            if (child.exitCode !== null || child.signalCode !== null) return done();
            child.once('exit', () => done());
            process.kill(child.pid, 'SIGKILL');
          }),
        });
      }
    });
    child.stderr.on('data', (chunk) => { err += chunk; });
    child.once('exit', (code) => { if (!child.port) reject(new Error(`server exited ${code}: ${err}`)); });
  });
}

const hasRedis = spawnSync('redis-server', ['--version']).status === 0;

function freePort() {
  return new Promise((resolve) => {
    const probe = net.createServer().listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

// A Redis of the test's own on a free loopback port, keeping nothing on disk.
async function startRedis() {
  const port = await freePort();
  const child = spawn('redis-server', ['--port', String(port), '--bind', '127.0.0.1', '--save', '', '--appendonly', 'no'],
    { stdio: ['ignore', 'pipe', 'pipe'] });
  await new Promise((resolve, reject) => {
    let out = '';
    child.stdout.on('data', (chunk) => {
      out += chunk;
      if (out.includes('Ready to accept connections')) resolve();
    });
    child.once('exit', (code) => reject(new Error(`redis-server exited ${code}: ${out}`)));
  });
  return {
    url: `redis://127.0.0.1:${port}`,
    stop: () => new Promise((done) => { child.once('exit', done); process.kill(child.pid, 'SIGKILL'); }),
  };
}

function post(port, route, body) {
  return new Promise((resolve, reject) => {
    const data = Buffer.from(JSON.stringify(body));
    const req = http.request({ host: '127.0.0.1', port, path: route, method: 'POST',
      headers: { 'Content-Type': 'application/json', 'Content-Length': data.length } }, (res) => {
      let text = '';
      res.on('data', (chunk) => { text += chunk; });
      res.on('end', () => {
        try { resolve(JSON.parse(text)); } catch { resolve({ status: res.statusCode, text }); }
      });
    });
    // A server that refuses a body may cut the connection while it is still being written.
    req.on('error', (error) => (error.code === 'ECONNRESET' || error.code === 'EPIPE' ? resolve({ error: error.code }) : reject(error)));
    req.end(data);
  });
}

function packType(type) {
  const bytes = Buffer.from(type);
  return Buffer.concat([Buffer.from([0xa0 | bytes.length]), bytes]);
}

// Plain objects and Maps both go as MessagePack maps; Buffers go as bins.
function frame(type, message) {
  return Buffer.concat([Buffer.from([13]), packType(type), packr.pack(message)]);
}

function toPlain(value) {
  if (value instanceof Map) {
    const result = {};
    // Defined rather than assigned, so that a key "__proto__" stays a key.
    for (const [key, item] of value) Object.defineProperty(result, key, { value: toPlain(item), enumerable: true, writable: true, configurable: true });
    return result;
  }
  if (Array.isArray(value)) return value.map(toPlain);
  return value;
}

function readFrame(buffer) {
  if (buffer[0] !== 13) return { code: buffer[0] };
  const length = buffer[1] & 0x1f;
  const type = buffer.toString('utf8', 2, 2 + length);
  const message = buffer.length > 2 + length ? toPlain(unpackr.unpack(buffer.subarray(2 + length))) : undefined;
  return { type, message };
}

// One room connection. Messages queue up in arrival order; next() takes the oldest.
class Connection {
  constructor(socket) {
    this.socket = socket;
    this.queue = [];
    this.waiters = [];
    this.closeCode = null;
    this.closed = new Promise((resolve) => {
      socket.on('close', (code) => {
        this.closeCode = code;
        resolve(code);
        for (const waiter of this.waiters.splice(0)) waiter.reject(new Error(`closed with ${code} while waiting`));
      });
    });
    socket.on('message', (data) => {
      const message = readFrame(data);
      if (message.type === undefined) return;
      if (this.waiters.length) this.waiters.shift().resolve(message);
      else this.queue.push(message);
    });
  }

  send(type, message) {
    this.socket.send(frame(type, message));
  }

  raw(bytes) {
    this.socket.send(bytes);
  }

  // The next message; with `type`, it must be of that type.
  async next(type) {
    const message = this.queue.length ? this.queue.shift() : await new Promise((resolve, reject) => {
      if (this.closeCode !== null) return reject(new Error(`closed with ${this.closeCode}`));
      const waiter = { resolve, reject };
      this.waiters.push(waiter);
      setTimeout(() => {
        const at = this.waiters.indexOf(waiter);
        if (at >= 0) {
          this.waiters.splice(at, 1);
          reject(new Error(`no message${type ? ` "${type}"` : ''} came`));
        }
      }, WAIT_MS).unref();
    });
    if (type && message.type !== type) {
      throw new Error(`expected "${type}", got "${message.type}" ${JSON.stringify(message.message)}`);
    }
    return message.message;
  }

  // Sends a message that needs an answer and waits for it; answers carry `req`.
  async ask(type, message) {
    this.send(type, message);
    return this.next();
  }

  close() {
    this.socket.close();
    return this.closed;
  }
}

// Opens the room's socket for a seat and completes the join handshake.
function openSeat(port, seat, socketOptions = {}) {
  return new Promise((resolve, reject) => {
    const address = seat.room.publicAddress || `127.0.0.1:${port}`;
    const socket = new WebSocket(`ws://${address}/${seat.room.processId}/${seat.room.roomId}?sessionId=${seat.sessionId}`, socketOptions);
    const connection = new Connection(socket);
    connection.seat = seat;
    socket.once('error', reject);
    const first = (data) => {
      if (data[0] === 10) {
        socket.off('message', first);
        socket.send(Buffer.from([10]));
        resolve(connection);
      } else if (data[0] === 11) {
        reject(new Error(`refused: ${data.toString('latin1', 1)}`));
      }
    };
    socket.on('message', first);
    socket.once('close', (code) => reject(new Error(`closed with ${code} before joining`)));
  });
}

async function joinOrCreate(port, roomName, options, socketOptions) {
  const seat = await post(port, `/matchmake/joinOrCreate/${roomName}`, options);
  if (!seat.sessionId) throw new Error(`refused: ${JSON.stringify(seat)}`);
  return openSeat(port, seat, socketOptions);
}

// The match service: a hub connection that asks for seats and opens match rooms.
class Player {
  constructor(port, hub, userId) {
    this.port = port;
    this.hub = hub;
    this.userId = userId;
    this.req = 0;
    this.room = null;
  }

  static async connect(port, version, userId, socketOptions, proof = proofOf(userId)) {
    return new Player(port, await joinOrCreate(port, 'hub', { version, userId, proof }, socketOptions), userId);
  }

  async request(type, fields) {
    const req = ++this.req;
    const answer = await this.hub.ask(type, { req, ...fields });
    if (answer.req !== req) throw new Error(`answer to ${answer.req}, not ${req}`);
    return answer;
  }

  async enter(answer, socketOptions) {
    if (!answer.reservation) return answer;
    this.room = await openSeat(this.port, answer.reservation, socketOptions);
    this.joined = await this.room.next('joined');
    return this.joined;
  }

  async create(name, options = {}) {
    return this.enter(await this.request('create', {
      name, size: 2, props: {}, lobby: [], publishUserIds: false, open: true, visible: true, ...options,
    }));
  }

  async join(name) {
    return this.enter(await this.request('join', { name }));
  }

  async random(size, props = {}) {
    return this.enter(await this.request('random', { size, props }));
  }

  async leave() {
    if (this.room) await this.room.close();
    this.room = null;
  }

  async close() {
    await this.leave();
    await this.hub.close();
  }
}

// Value encodings as the clients write them.
const value = {
  nil: () => Buffer.from([0xc0]),
  bool: (b) => Buffer.from([b ? 0xc3 : 0xc2]),
  byte: (n) => Buffer.from([0xcc, n]),
  int: (n) => { const b = Buffer.alloc(5); b[0] = 0xd2; b.writeInt32BE(n, 1); return b; },
  float: (f) => { const b = Buffer.alloc(5); b[0] = 0xca; b.writeFloatBE(f, 1); return b; },
  string: (s) => Buffer.concat([packType(s)]),
  table: (entries) => Buffer.concat([Buffer.from([0x80 | entries.length]),
    ...entries.flatMap(([key, item]) => [packType(key), item])]),
};

module.exports = { startServer, startRedis, hasRedis, freePort, post, frame, joinOrCreate, openSeat, Player, Connection, value, proofOf };

// The chat service: one connection per user.
class Chatter {
  constructor(connection, user) {
    this.connection = connection;
    this.user = user;
  }

  static async connect(port, user, { appId = 'vexmoor', version = '1.0', proof = proofOf(user) } = {}) {
    return new Chatter(await joinOrCreate(port, 'chat', { appId, version, user, proof }), user);
  }

  send(type, message) {
    this.connection.send(type, message);
  }

  next(type) {
    return this.connection.next(type);
  }

  close() {
    return this.connection.close();
  }
}

module.exports.Chatter = Chatter;
