'use strict';
// Starts the match and chat server: the HTTP matchmaking routes and the WebSocket rooms on one
// port, with presence and the room registry in this process or, given a Redis address, in Redis.
const http = require('http');
const os = require('os');
const { Server, matchMaker } = require('@colyseus/core');
const { WebSocketTransport } = require('@colyseus/ws-transport');
const { HubRoom } = require('./hub_room');
const { MatchRoom } = require('./match_room');
const { ChatRoom } = require('./chat_room');
const { closeSocket, refuseRequest } = require('./log');
const { cluster, useRedis } = require('./cluster');
const { SplitDriver } = require('./split_driver');
const { MAX_FRAME } = require('./frames');
const identities = require('./identities');
const path = require('path');

// A frame larger than this closes the socket; one between MAX_FRAME and this is only dropped.
const MAX_SOCKET_FRAME = 1024 * 1024;

// Closes sockets that have sent nothing (not even a pong) for `silenceMs`, and pings each every
// `pingMs`. Each socket's pings fall at its own moment in the interval, and the sockets are looked
// at every few tens of milliseconds, so that a round pings a small slice of them, never all at once.
// A socket that was both heard from and written to since its last ping needs none: each side
// already knows the other is there, and a ping is a write and a read more for every player.
const WATCH_SLICES = 60;
// A socket whose output waiting to be sent stays past MAX_UNSENT while none of it moves for
// STALL_MS reads nothing of what it is sent, and one past MOST_UNSENT reads too slowly to keep up:
// either is closed, rather than let the server's memory grow with what it will never read. A
// reader that only fell behind in a burst goes on reading, and is left alone.
const MAX_UNSENT = 4 * 1024 * 1024;
const MOST_UNSENT = 8 * MAX_UNSENT;
const STALL_MS = 1000;

function readsNothing(socket, now) {
  const unsent = socket.bufferedAmount;
  if (unsent <= MAX_UNSENT) {
    socket.stall = null;
    return false;
  }
  const written = socket._socket?.bytesWritten ?? 0;
  if (!socket.stall || socket.stall.written !== written) socket.stall = { written, since: now };
  return unsent > MOST_UNSENT || now - socket.stall.since >= STALL_MS;
}

function watchSilence(wss, pingMs, silenceMs) {
  wss.on('connection', (socket) => {
    const now = Date.now();
    socket.lastHeard = now;
    socket.lastPinged = now - Math.floor(Math.random() * pingMs);
    socket.lastSent = 0;
    const send = socket.send;
    socket.send = function sendNoted(...args) {
      this.lastSent = Date.now();
      return send.apply(this, args);
    };
    const heard = () => { socket.lastHeard = Date.now(); };
    socket.on('message', heard);
    socket.on('pong', heard);
  });
  const timer = setInterval(() => {
    const now = Date.now();
    for (const socket of wss.clients) {
      if (readsNothing(socket, now)) {
        closeSocket(`it left over ${MAX_UNSENT >> 20} MB unread`);
        socket.terminate();
      } else if (now - socket.lastHeard >= silenceMs) {
        socket.terminate();
      } else if (now - socket.lastPinged >= pingMs) {
        socket.lastPinged = now;
        if (socket.lastHeard <= now - pingMs || socket.lastSent <= now - pingMs) socket.ping();
      }
    }
  }, Math.max(10, Math.min(Math.floor(pingMs / WATCH_SLICES), 1000)));
  timer.unref();
  return timer;
}

// The transport prints a whole stack for every socket error (a frame over the limit, say), which
// a peer could provoke once per connection; the log gets one short line instead. The WebSocket
// layer closes such a socket itself. Listens after the transport, which sets its own on connection.
function quietSocketErrors(wss) {
  wss.on('connection', (socket) => {
    socket.removeAllListeners('error');
    socket.on('error', closeSocket);
  });
}

// The library's log, but a socket that knocks without a seat (an old or made-up one) is said in
// one short line like any other closed socket, rather than with a stack each time; and a request
// to reconnect, which no room here allows, is counted rather than answered in the log with two
// lines of hints each time.
function quietLogger() {
  const refused = /^Error: seat reservation expired\./;
  const reconnection = /^\u274c (room "[^"]*" has been disposed|reconnection token invalid or expired)\./u;
  return {
    debug: console.debug, trace: console.trace, warn: console.warn,
    info: (first, ...rest) => {
      if (typeof first === 'string' && reconnection.test(first)) refuseRequest('no reconnection');
      else console.info(first, ...rest);
    },
    error: (first, ...rest) => {
      const text = first instanceof Error ? first.stack : first;
      if (typeof text === 'string' && refused.test(text)) closeSocket('no seat');
      else console.error(first, ...rest);
    },
  };
}

// The server's clock, for clients that reach no time server outside: milliseconds since 1970.
function answerTime(res) {
  const body = JSON.stringify({ now: Date.now() });
  res.writeHead(200, { 'Content-Type': 'application/json', 'Cache-Control': 'no-store', 'Content-Length': Buffer.byteLength(body) });
  res.end(body);
}

const MATCHMAKING_METHODS = new Set(['GET', 'POST', 'OPTIONS']);
// What a client may ask of the matchmaking: a seat where there is room (the room made if need be),
// in a room of a kind or in the one it names; a reconnection, which no room allows, is refused.
const MATCHMAKING_ROUTES = ['joinOrCreate', 'join', 'joinById', 'reconnect'];

// Refuses matchmaking requests whose body is larger than a frame, answers the time, and answers
// any other request with 404, or 405 for a method the matchmaking does not take, at once rather
// than leaving it open.
function limitBodies(httpServer) {
  const listeners = httpServer.listeners('request');
  httpServer.removeAllListeners('request');
  httpServer.on('request', (req, res) => {
    if (req.method === 'GET' && req.url === '/time') return answerTime(res);
    if (!req.url.startsWith('/matchmake/')) {
      res.writeHead(404);
      res.end();
      return;
    }
    // The matchmaking routes would leave any other method unanswered, holding its socket.
    if (!MATCHMAKING_METHODS.has(req.method)) {
      res.writeHead(405, { Allow: [...MATCHMAKING_METHODS].join(', '), Connection: 'close' });
      res.end();
      return;
    }
    const refuse = () => {
      if (!res.headersSent) res.writeHead(413, { Connection: 'close' });
      res.end();
      req.destroy();
    };
    let size = 0;
    req.on('data', (chunk) => {
      size += chunk.length;
      if (size > MAX_FRAME) refuse();
    });
    if (Number(req.headers['content-length'] || 0) > MAX_FRAME) return refuse();
    for (const listener of listeners) listener.call(httpServer, req, res);
  });
}

// Fails unless Redis answers within a few seconds, so that a wrong address is said at once.
async function reachRedis(url) {
  const Redis = require('ioredis');
  const probe = new Redis(url, { lazyConnect: true, maxRetriesPerRequest: 0, retryStrategy: () => null, connectTimeout: 5000 });
  probe.on('error', () => {});
  try {
    await probe.connect();
    await probe.ping();
  } catch (error) {
    throw new Error(`Redis does not answer at ${url}: ${error.message}`);
  } finally {
    probe.disconnect();
  }
}

// Where the server keeps what must outlive it when it runs alone: the players' id bindings.
function defaultDataFolder() {
  const base = process.env.XDG_DATA_HOME || path.join(os.homedir(), '.local', 'share');
  return path.join(base, 'vexmoor', 'server');
}

async function start(options) {
  if (options.redis) await reachRedis(options.redis);
  identities.open({ redis: options.redis, dataFolder: options.dataFolder || defaultDataFolder() });
  const host = options.host || '127.0.0.1';
  const pingMs = options.pingMs || 3000;
  const silenceMs = options.silenceMs || 10000;
  const httpServer = http.createServer({ noDelay: true });
  const transport = new WebSocketTransport({
    server: httpServer, pingInterval: 0, maxPayload: MAX_SOCKET_FRAME,
  });
  watchSilence(transport.wss, pingMs, silenceMs);
  quietSocketErrors(transport.wss);

  // The socket is bound first, so that the real port (with --port 0) is known before any room
  // is made: with several processes, each room's listing says where its process is reached.
  await new Promise((resolve, reject) => {
    httpServer.once('error', reject);
    httpServer.listen(options.port ?? 2567, host, resolve);
  });
  const port = httpServer.address().port;
  let publicAddress = options.publicAddress;
  if (!publicAddress && options.redis) {
    publicAddress = `${host === '0.0.0.0' || host === '::' ? os.hostname() : host}:${port}`;
  }

  const serverOptions = { transport, greet: false, gracefullyShutdown: false, publicAddress, logger: quietLogger() };
  if (options.redis) {
    const { RedisPresence } = require('@colyseus/redis-presence');
    const { RedisDriver } = require('@colyseus/redis-driver');
    serverOptions.presence = new RedisPresence(options.redis);
    serverOptions.driver = new SplitDriver(new RedisDriver(options.redis), ['hub', 'chat']);
    useRedis(options.redis, { address: publicAddress, heartbeatMs: options.heartbeatMs });
  }
  // Hubs and chat rooms are made on the process the player knocked at; match rooms go to the
  // living process with the fewest.
  serverOptions.selectProcessIdToCreateRoom = async (roomName) => (roomName === 'match' ? cluster().pickProcess() : matchMaker.processId);
  const gameServer = new Server(serverOptions);
  // Hubs and chat rooms are made only when none has room: a request that made one each time would
  // let any client fill the server with empty rooms, each held until its untaken seat lapsed.
  matchMaker.controller.exposedMethods = MATCHMAKING_ROUTES;
  gameServer.define('hub', HubRoom, { hubSize: options.hubSize || 500 }).filterBy(['version']);
  gameServer.define('match', MatchRoom)
    .on('create', (room) => cluster().matchRoomMade(room))
    .on('dispose', (room) => cluster().matchRoomClosed(room));
  gameServer.define('chat', ChatRoom, { chatSize: options.chatSize || 500 }).filterBy(['appId', 'version']);
  limitBodies(httpServer);
  // Which processes live is the heartbeats' to say (cluster.js). The matchmaker's own check takes
  // a process that answers one request slowly for dead and drops every room of it from the
  // listing, living players and all.
  if (options.redis) matchMaker.setHealthChecksEnabled(false);
  await cluster().start();
  await matchMaker.accept();
  return { port, host, gameServer, httpServer };
}

module.exports = { start };
