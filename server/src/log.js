'use strict';
// The server's log: one line per event worth knowing, with the time. Dropped frames are counted
// and summed up once every ten seconds, so that a flood of rubbish cannot flood the log.

let dropped = 0;
let timer = null;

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

module.exports = { log, dropFrame };
