'use strict';
// The server's log: one line per event worth knowing, with the time. Dropped frames and sockets
// closed for what they sent are counted and summed up once every ten seconds, so that a flood of
// rubbish, or of connections that each send too much, cannot flood the log.

let dropped = 0;
let timer = null;

// A text from outside (a peer's room name, an error about what it sent) as it goes into a line:
// in double quotes, with control characters, and characters that break or turn lines, escaped,
// and cut at MAX_QUOTED characters.
const MAX_QUOTED = 200;
const TURNING = /[\u007f-\u009f\u2028\u2029\u202a-\u202e\u2066-\u2069]/g;

function quote(text) {
  const whole = String(text);
  const shown = JSON.stringify(whole.slice(0, MAX_QUOTED))
    .replace(TURNING, (found) => `\\u${found.charCodeAt(0).toString(16).padStart(4, '0')}`);
  return whole.length > MAX_QUOTED ? `${shown}...` : shown;
}

function log(text) {
  process.stdout.write(`${new Date().toISOString()} ${text}\n`);
}

function dropFrame() {
  dropped++;
  if (timer === null) {
    timer = setTimeout(() => {
      timer = null;
      log(`dropped ${dropped} bad frame${dropped === 1 ? '' : 's'}`);
      dropped = 0;
    }, 10000);
    timer.unref();
  }
}

// A socket the WebSocket layer closed for what it sent (a frame over the limit, bad framing):
// the first of each ten seconds is said in one line, the rest are counted.
let closed = 0;
let closeTimer = null;

function closeSocket(error) {
  if (closeTimer === null) {
    const reason = String(error?.message || error).split('\n')[0].slice(0, 80);
    log(`closed a socket: ${quote(reason)}`);
    closeTimer = setTimeout(() => {
      closeTimer = null;
      if (closed > 0) log(`closed ${closed} more socket${closed === 1 ? '' : 's'} for what they sent`);
      closed = 0;
    }, 10000);
    closeTimer.unref();
    return;
  }
  closed++;
}

// A request for what the server never gives (a seat kept for a dropped player, which no room
// keeps): the first of each ten seconds is said in one line, the rest are counted, so that asking
// again and again cannot flood the log.
let refused = 0;
let refuseTimer = null;

function refuseRequest(reason) {
  if (refuseTimer === null) {
    log(`refused a request: ${quote(reason)}`);
    refuseTimer = setTimeout(() => {
      refuseTimer = null;
      if (refused > 0) log(`refused ${refused} more request${refused === 1 ? '' : 's'} of the kind`);
      refused = 0;
    }, 10000);
    refuseTimer.unref();
    return;
  }
  refused++;
}

module.exports = { log, quote, dropFrame, closeSocket, refuseRequest };
