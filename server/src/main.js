'use strict';
// main.js [--port N] [--host ADDRESS] [--redis URL] [--public HOST:PORT] [--data FOLDER]
//         [--hub-size N] [--chat-size N] [--ping-ms N] [--silence-ms N] [--heartbeat-ms N]
// Runs the match and chat server in the foreground until it is stopped (docs/online.md).
const { start } = require('./server');
const { log } = require('./log');

const usage = 'usage: server [--port N] [--host ADDRESS] [--redis URL] [--public HOST:PORT] [--data FOLDER]\n' +
  '              [--hub-size N] [--chat-size N] [--ping-ms N] [--silence-ms N] [--heartbeat-ms N]';

function parse(argv) {
  const options = {};
  const numbers = { '--port': 'port', '--hub-size': 'hubSize', '--chat-size': 'chatSize', '--ping-ms': 'pingMs', '--silence-ms': 'silenceMs', '--heartbeat-ms': 'heartbeatMs' };
  const texts = { '--host': 'host', '--redis': 'redis', '--public': 'publicAddress', '--data': 'dataFolder' };
  for (let i = 0; i < argv.length; i++) {
    const flag = argv[i];
    const value = argv[i + 1];
    if (flag === '--help' || flag === '-h') {
      process.stdout.write(`${usage}\n`);
      process.exit(0);
    }
    if (value === undefined || !(flag in numbers || flag in texts)) {
      process.stderr.write(`${usage}\n`);
      process.exit(2);
    }
    if (flag in numbers) {
      const number = Number(value);
      if (!Number.isInteger(number) || number < 0 || number > 65535 * 1000) {
        process.stderr.write(`${flag} wants a whole number, not "${value}"\n`);
        process.exit(2);
      }
      options[numbers[flag]] = number;
    } else {
      options[texts[flag]] = value;
    }
    i++;
  }
  return options;
}

async function main() {
  const options = parse(process.argv.slice(2));
  // A request that failed (say, Redis went away for a moment) is logged; the others go on.
  process.on('unhandledRejection', (error) => process.stderr.write(`${new Date().toISOString()} ${error?.stack || error}\n`));
  const server = await start(options);
  const shown = server.host.includes(':') ? `[${server.host}]` : server.host;
  log(`${options.redis ? 'sharing rooms through Redis' : 'serving alone'}, pid ${process.pid}`);
  process.stdout.write(`listening on ws://${shown}:${server.port}\n`);
  // Closing the rooms takes their listings out of a shared registry; a stuck close still ends.
  const stop = () => {
    log('stopping');
    setTimeout(() => process.exit(0), 3000).unref();
    server.gameServer.gracefullyShutdown(false).finally(() => process.exit(0));
  };
  process.on('SIGINT', stop);
  process.on('SIGTERM', stop);
}

main().catch((error) => {
  process.stderr.write(`the server could not start: ${error.message}\n`);
  process.exit(1);
});
