'use strict';
// The room registry with several processes: rooms of the kinds that each process serves for the
// players who knocked at it (hubs, chat) are listed in this process's memory alone, so that a join
// finds a room here and never one on another process, and costs no trip to Redis; the others
// (matches) are listed in the shared registry, where every process finds them.
const { LocalDriver } = require('@colyseus/core');

class SplitDriver {
  constructor(shared, ownKinds) {
    this.shared = shared;
    this.own = new LocalDriver();
    this.ownKinds = new Set(ownKinds);
  }

  isOwn(name) {
    return this.ownKinds.has(name);
  }

  createInstance(initialValues = {}) {
    return this.isOwn(initialValues.name) ? this.own.createInstance(initialValues) : this.shared.createInstance(initialValues);
  }

  async has(roomId) {
    return this.own.has(roomId) || this.shared.has(roomId);
  }

  async query(conditions = {}, sortOptions) {
    if (this.isOwn(conditions.name)) return this.own.query(conditions, sortOptions);
    const shared = await this.shared.query(conditions, sortOptions);
    return conditions.name === undefined ? [...this.own.query(conditions, sortOptions), ...shared] : shared;
  }

  async findOne(conditions, sortOptions) {
    if (conditions.roomId !== undefined) {
      return (await this.own.findOne({ roomId: conditions.roomId })) || this.shared.findOne(conditions, sortOptions);
    }
    return this.isOwn(conditions.name) ? this.own.findOne(conditions, sortOptions) : this.shared.findOne(conditions, sortOptions);
  }

  async cleanup(processId) {
    await this.own.cleanup(processId);
    await this.shared.cleanup(processId);
  }

  clear() {
    this.own.clear();
    this.shared.clear();
  }

  async shutdown() {
    this.own.shutdown();
    await this.shared.shutdown();
  }
}

module.exports = { SplitDriver };
