'use strict';
// Room names, unique per game version across every process that shares the presence. The first
// to raise a name's counter holds it; the room frees it when it closes.

const key = (version, name) => `vexmoor:room-name:${Buffer.from(version).toString('base64')}:${Buffer.from(name).toString('base64')}`;

async function claim(presence, version, name) {
  return (await presence.incr(key(version, name))) === 1;
}

function release(presence, version, name) {
  return presence.del(key(version, name));
}

module.exports = { claim, release };
