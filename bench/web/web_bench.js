// The page's weight and speed, and the module's cost per date against the
// native parubo-cli, measured in the same run. Not a test: it prints figures
// for bench/README.md. Run by scripts/bench-web after scripts/build-web.
// Usage: node web_bench.js BUILD_WEB PARUBO_CLI [RUNS]
'use strict';
const { spawnSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const zlib = require('node:zlib');

const [buildWeb, cli, runsArg] = process.argv.slice(2);
const runs = Number(runsArg || 10);
const puppeteer = require(path.resolve(buildWeb, 'browser-tools/node_modules/puppeteer-core'));

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const best = (xs) => Math.min(...xs);
const ms = (x) => x.toFixed(1) + ' ms';

function pageWeight() {
  const html = fs.readFileSync(path.join(buildWeb, 'parubo.html'));
  const gzip = zlib.gzipSync(html, { level: 9 }).length;
  console.log(`page: ${html.length} bytes, ${gzip} bytes gzip -9 (${(gzip / 1024).toFixed(0)} KiB)`);
}

// Navigation start to the first answer on the screen, each run in a fresh
// browser context (nothing cached, nothing stored), the network off.
async function firstAnswer() {
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu'],
  });
  const url = 'file://' + path.resolve(buildWeb, 'parubo.html');
  const ready = [], first = [], after = [];
  for (let i = 0; i < runs; i++) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setOfflineMode(true);
    await page.goto(url);
    await page.waitForSelector('body[data-ready=true]');
    const t = await page.evaluate(() => ({ ready: window.paruboReady, first: window.paruboFirstAnswer }));
    ready.push(t.ready);
    first.push(t.first);
    after.push(t.first - t.ready);
    await context.close();
  }
  await browser.close();
  console.log(`navigation to module ready: median ${ms(median(ready))}, best ${ms(best(ready))}`);
  console.log(`navigation to first answer: median ${ms(median(first))}, best ${ms(best(first))}`);
  console.log(`module ready to first answer: median ${ms(median(after))}, worst ${ms(Math.max(...after))} (${runs} runs)`);
}

// Every day of 1925-2117 in the bank calendar, --json: the native program as
// a whole process against the module's resolveAll() (rows as objects) and
// its JSON Lines text alone, best of `runs` after a warm-up.
async function perDate() {
  const dates = [];
  for (const d = new Date(Date.UTC(1925, 0, 1)); d.getUTCFullYear() <= 2117; d.setUTCDate(d.getUTCDate() + 1)) {
    dates.push(d.toISOString().slice(0, 10).replaceAll('-', ''));
  }
  const file = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'parubo-bench-')), 'days.txt');
  fs.writeFileSync(file, dates.join('\n') + '\n');
  const native = [];
  for (let i = 0; i < runs; i++) {
    const input = fs.openSync(file, 'r');
    const t = process.hrtime.bigint();
    const run = spawnSync(cli, ['--json'], { stdio: [input, 'pipe', 'inherit'], maxBuffer: 1 << 30 });
    native.push(Number(process.hrtime.bigint() - t) / 1e6);
    fs.closeSync(input);
    if (run.status !== 0) throw new Error('parubo-cli failed');
  }
  fs.rmSync(path.dirname(file), { recursive: true });

  const parubo = await require(path.resolve(buildWeb, 'npm/package/parubo.js')).load();
  const objects = [], text = [];
  parubo.resolveAll(dates.slice(0, 5000));  // the engine compiled by the fast tier
  for (let i = 0; i < runs; i++) {
    let t = performance.now();
    parubo.resolveAll(dates);
    objects.push(performance.now() - t);
    t = performance.now();
    parubo.format(dates, { format: 'json' });
    text.push(performance.now() - t);
  }
  const per = (x) => (x * 1000 / dates.length).toFixed(2) + ' µs';
  console.log(`${dates.length} dates, bank, best of ${runs}:`);
  console.log(`  native parubo-cli --json, whole process: ${ms(best(native))} (${per(best(native))} a date)`);
  console.log(`  module format(json), the JSON Lines text: ${ms(best(text))} (${per(best(text))} a date), ${(best(text) / best(native)).toFixed(2)} × native`);
  console.log(`  module resolveAll(), rows as objects: ${ms(best(objects))} (${per(best(objects))} a date), ${(best(objects) / best(native)).toFixed(2)} × native`);
}

(async () => {
  pageWeight();
  await firstAnswer();
  await perDate();
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
