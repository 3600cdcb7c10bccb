'use strict';
// A room that reads every frame itself: only well-formed messages of a known type whose fields
// have the right shape reach a handler; anything else is dropped and the sender stays in.
const { Room, ClientState } = require('@colyseus/core');
const { readRoomMessage } = require('./frames');
const { dropFrame } = require('./log');

const JOIN_ROOM = 10;
const LEAVE_ROOM = 12;

class GuardedRoom extends Room {
  // These rooms keep no synchronised state, so there are no patches to send twenty times a second.
  patchRate = null;

  // Subclasses fill this: message type -> function(client, Map), returning false when the
  // message's shape is wrong.
  handlers = Object.create(null);

  _onMessage(client, buffer) {
    if (client.state === ClientState.LEAVING) return;
    if (!Buffer.isBuffer(buffer) || buffer.length === 0) return dropFrame();
    const code = buffer[0];
    if (code === JOIN_ROOM || code === LEAVE_ROOM) {
      if (buffer.length === 1) return super._onMessage(client, buffer);
      return dropFrame();
    }
    const frame = readRoomMessage(buffer);
    const handler = frame && this.handlers[frame.type];
    if (!handler) return dropFrame();
    let accepted;
    try {
      accepted = handler.call(this, client, frame.message);
    } catch (error) {
      accepted = false;
      process.stderr.write(`${this.roomName} ${this.roomId}: ${error.stack}\n`);
    }
    if (accepted === false) dropFrame();
  }
}

module.exports = { GuardedRoom };
