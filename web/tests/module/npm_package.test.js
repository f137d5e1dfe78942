// The npm tarball, installed into an empty folder with npm and used from
// Node as a user would: require('parubo'), its types, its errors as values.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { spawnSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { buildWeb } = require('./support');

test('the tarball installs into an empty folder and answers from Node', () => {
  const tarballs = fs.readdirSync(path.join(buildWeb, 'npm')).filter((f) => f.endsWith('.tgz'));
  assert.equal(tarballs.length, 1, 'one tarball in build-web/npm');
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'parubo-npm-'));
  try {
    const install = spawnSync('npm', ['install', '--no-audit', '--no-fund', '--offline', '--no-save',
      path.join(buildWeb, 'npm', tarballs[0])], { cwd: folder, encoding: 'utf8' });
    assert.equal(install.status, 0, install.stderr);
    const installed = path.join(folder, 'node_modules/parubo');
    for (const file of ['package.json', 'parubo.js', 'parubo-engine.js', 'parubo.d.ts', 'README.md']) {
      assert.ok(fs.existsSync(path.join(installed, file)), file);
    }
    const script = `
      require('parubo').load().then((p) => {
        const out = {
          payday: p.resolve('令和8年9月19日').payday,
          rejected: p.resolve('20260230'),
          refused: p.resolve('20260919', { calendar: 'moon' }),
          badFile: p.resolve('20260919', { closed: 'x' }),
          nth: p.nth('2026/9/1', -1).payday,
          count: p.countTo('20260901', '2026-09-30').business_days,
          holidays: p.holidays(2026, { calendar: 'law' }).length,
        };
        process.stdout.write(JSON.stringify(out));
      });`;
    const run = spawnSync(process.execPath, ['-e', script], { cwd: folder, encoding: 'utf8' });
    assert.equal(run.status, 0, run.stderr);
    assert.deepEqual(JSON.parse(run.stdout), {
      payday: '2026/09/24',
      rejected: { input: '20260230', error: '月日不正！' },
      refused: { error: "--calendar needs bank, law, government or window, not 'moon'" },
      badFile: { error: '--closed closed.txt:1: not a date: x' },
      nth: '2026/09/30',
      count: 19,
      holidays: 18,
    });
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
});
