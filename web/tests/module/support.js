// What the module's tests share: the module as built, parubo-cli, and the
// digest of a run's rows.
'use strict';
const { spawnSync } = require('node:child_process');
const crypto = require('node:crypto');
const fs = require('node:fs');
const path = require('node:path');

const root = path.resolve(__dirname, '../../..');
const buildWeb = process.env.PARUBO_BUILD_WEB || path.join(root, 'build-web');
const cli = process.env.PARUBO_CLI || path.join(root, 'build/cli/parubo-cli');

function loadModule() {
  return require(path.join(buildWeb, 'npm/package/parubo.js')).load();
}

// parubo-cli with `args`, the dates on standard input; its JSON Lines as rows.
function cliRows(args, dates) {
  const run = spawnSync(cli, args, { input: dates.join('\n') + '\n', maxBuffer: 1 << 30, encoding: 'utf8' });
  if (run.error) throw run.error;
  if (run.status === 2) throw new Error('parubo-cli ' + args.join(' ') + ': ' + run.stderr);
  return run.stdout.split('\n').filter(Boolean).map((line) => JSON.parse(line));
}

// The SHA-256 of the rows, each written as JSON on a line of its own: equal
// digests mean equal keys, in the same order, with equal values.
function digest(rows) {
  const hash = crypto.createHash('sha256');
  for (const row of rows) hash.update(JSON.stringify(row) + '\n');
  return hash.digest('hex');
}

function* daysBetween(first, last) {
  const d = new Date(Date.UTC(first, 0, 1));
  const end = Date.UTC(last, 11, 31);
  for (; d.getTime() <= end; d.setUTCDate(d.getUTCDate() + 1)) {
    yield d.toISOString().slice(0, 10).replaceAll('-', '');
  }
}

// A small seeded generator (mulberry32), so the sample is the same every run.
function random(seed) {
  let a = seed >>> 0;
  return () => {
    a = (a + 0x6d2b79f5) >>> 0;
    let t = a;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const fixture = (name) => path.join(__dirname, '../fixtures', name);
const engineData = (name) => path.join(root, 'tests/engine/data', name);

module.exports = { root, buildWeb, cli, loadModule, cliRows, digest, daysBetween, random, fixture, engineData, fs };
