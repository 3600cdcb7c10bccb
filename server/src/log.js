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

// Says the first of each ten seconds in one line and counts the rest, said together after.
function firstOfTen(first, rest) {
  let count = 0;
  let timer = null;
  return (...args) => {
    if (timer !== null) {
      count++;
      return;
    }
    log(first(...args));
    timer = setTimeout(() => {
      timer = null;
      if (count > 0) log(rest(count));
      count = 0;
    }, 10000);
    timer.unref();
  };
}

const plural = (count, noun) => `${count} more ${noun}${count === 1 ? '' : 's'}`;

// A socket the WebSocket layer closed for what it sent (a frame over the limit, bad framing).
const closeSocket = firstOfTen(
  (error) => `closed a socket: ${quote(String(error?.message || error).split('\n')[0].slice(0, 80))}`,
  (count) => `closed ${plural(count, 'socket')} for what they sent`,
);

// A request for what the server never gives (a seat kept for a dropped player, which no room
// keeps), so that asking again and again cannot flood the log.
const refuseRequest = firstOfTen(
  (reason) => `refused a request: ${quote(reason)}`,
  (count) => `refused ${plural(count, 'request')} of the kind`,
);

module.exports = { log, quote, dropFrame, closeSocket, refuseRequest };
