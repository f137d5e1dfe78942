// The page in headless Chromium, opened from disk with the network off:
// typed dates answered as parubo-cli answers them, the calendars, a
// closed-days file loaded and kept, the schedule's CSV downloaded byte for
// byte, the accessibility tree, and screenshots at desktop, phone and 200 %.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { spawnSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');

const root = path.resolve(__dirname, '../../..');
const buildWeb = process.env.PARUBO_BUILD_WEB || path.join(root, 'build-web');
const cli = process.env.PARUBO_CLI || path.join(root, 'build/cli/parubo-cli');
const puppeteer = require(path.join(buildWeb, 'browser-tools/node_modules/puppeteer-core'));
const pageUrl = 'file://' + path.join(buildWeb, 'parubo.html');
const closedFixture = path.join(__dirname, '../fixtures/closed.txt');
// The same rules as Windows Notepad saves them: Shift_JIS, CR LF.
const closedShiftJis = path.join(__dirname, '../fixtures/closed-shift_jis.txt');
const shots = path.join(buildWeb, 'screenshots');

function cliJson(args) {
  const run = spawnSync(cli, ['--json', ...args], { encoding: 'utf8' });
  return JSON.parse(run.stdout.split('\n')[0]);
}

let browser, page, downloads;

test.before(async () => {
  downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'parubo-downloads-'));
  fs.mkdirSync(shots, { recursive: true });
  browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--lang=ja-JP', '--font-render-hinting=none'],
  });
  page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 900 });
  await page.setOfflineMode(true);
  const cdp = await page.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads, eventsEnabled: true });
  await page.goto(pageUrl);
  await page.waitForSelector('body[data-ready=true]');
  // A fresh start: nothing kept from an earlier run.
  await page.evaluate(() => localStorage.clear());
  await page.reload();
  await page.waitForSelector('body[data-ready=true]');
});

test.after(async () => {
  if (browser) await browser.close();
  fs.rmSync(downloads, { recursive: true, force: true });
});

async function typeDate(text, selector = '#due') {
  await page.focus(selector);
  await page.$eval(selector, (e) => e.select());
  await page.keyboard.press('Backspace');
  await page.type(selector, text);
}
async function setClosed(text) {
  await page.$eval('#closed', (e, value) => { e.value = value; e.dispatchEvent(new Event('input')); }, text);
}
const answer = () => page.$eval('#answer', (e) => e.innerText);

test('the first answer comes within 100 ms of the page being ready, with no network', async () => {
  const times = await page.evaluate(() => ({ ready: window.paruboReady, first: window.paruboFirstAnswer }));
  assert.ok(times.first !== undefined, 'an answer was shown at start');
  assert.ok(times.first - times.ready < 100, JSON.stringify(times));
});

test('dates typed in every form get parubo-cli\'s payday and reasons', async () => {
  for (const typed of ['20260919', '2026/9/19', 'R8.9.19', '令和8年9月19日', '２０２６年９月１９日', '20261231', '20280103']) {
    await typeDate(typed);
    const expected = cliJson([typed]);
    const shown = await answer();
    assert.ok(shown.includes(expected.payday + '（' + expected.payday_weekday + '）'), typed + ': ' + shown);
    for (const reason of expected.reasons) assert.ok(shown.includes(reason), typed + ': ' + reason);
    assert.equal(shown.includes('予測'), expected.projected, typed + ': 予測');
  }
  for (const bad of ['20260230', 'H310501', '2026/2/30']) {
    await typeDate(bad);
    assert.equal((await answer()).trim(), cliJson([bad]).error, bad);
  }
  // A date begun is not scolded until Enter.
  await typeDate('2026');
  assert.equal((await answer()).trim(), '入力中…');
  await page.keyboard.press('Enter');
  assert.equal((await answer()).trim(), cliJson(['2026']).error);
});

test('era years, and each calendar as parubo-cli answers in it', async () => {
  await typeDate('20260919');
  await page.click('input[name=years][value=era]');
  assert.ok((await answer()).includes('令和08年09月24日'), await answer());
  await page.click('input[name=years][value=western]');
  for (const calendar of ['window', 'law', 'government', 'bank']) {
    await page.select('#calendar', calendar);
    for (const date of ['20260919', '20261229', '20190503']) {
      await typeDate(date);
      const expected = cliJson(['--calendar', calendar, date]);
      assert.ok((await answer()).includes(expected.payday), calendar + ' ' + date + ': ' + (await answer()));
    }
  }
});

test('a closed-days file is loaded, used, shown in the month and kept', async () => {
  const input = await page.$('#closed-file');
  await input.uploadFile(closedShiftJis);
  await page.waitForFunction(() => document.getElementById('closed').value.includes('年末年始休業'));
  await typeDate('20261229');
  const expected = cliJson(['--closed', closedShiftJis, '20261229']);
  assert.deepEqual(expected, cliJson(['--closed', closedFixture, '20261229']));
  const shown = await answer();
  assert.ok(shown.includes(expected.payday), shown);
  for (const reason of expected.reasons) assert.ok(shown.includes(reason), reason);
  const cell = await page.$eval('#month td[aria-label^="12月30日"]', (td) => td.getAttribute('aria-label') + ' ' + td.className);
  assert.match(cell, /休業日：年末年始休業.*closed/);
  await page.reload();
  await page.waitForSelector('body[data-ready=true]');
  assert.ok((await page.$eval('#closed', (e) => e.value)).includes('創立記念日'), 'kept in the browser');
  assert.equal(await page.$eval('#due', (e) => e.value), '20261229');
  assert.ok((await answer()).includes(expected.payday));
});

test('a closed-days text that cannot be read is named, and not used', async () => {
  await setClosed('2026/13/40 だめ');
  assert.match(await page.$eval('#closed-message', (e) => e.textContent), /1行目/);
  await typeDate('20261229');
  assert.ok((await answer()).includes(cliJson(['20261229']).payday));
  await page.click('#closed-clear');
});

test('an official holiday list is loaded, named and used, and can be set aside', async () => {
  const csv = path.join(root, 'tests/engine/data/syukujitsu_2025_2027_cp932.csv');
  await setClosed('');
  await page.click('#csv-box summary');
  const input = await page.$('#csv-file');
  await input.uploadFile(csv);
  await page.waitForFunction(() => document.getElementById('csv-status').textContent.includes('syukujitsu'));
  assert.equal(await page.$eval('#csv-message', (e) => e.textContent), '');
  for (const date of ['20270920', '20271231', '20280101']) {
    await typeDate(date);
    const expected = cliJson(['--holidays-csv', csv, date]);
    const shown = await answer();
    assert.ok(shown.includes(expected.payday), date + ': ' + shown);
    assert.equal(shown.includes('予測'), expected.projected, date + ': 予測');
  }
  await page.click('#csv-clear');
  assert.match(await page.$eval('#csv-status', (e) => e.textContent), /読み込んでいません/);
});

test('the schedule downloads as the CSV parubo-cli writes, byte-order mark and all', async () => {
  await setClosed(fs.readFileSync(closedFixture, 'utf8'));
  await typeDate('20260131');
  await page.select('#step', 'window');
  await page.click('#download-csv');
  const file = path.join(downloads, 'parubo-20260131.csv');
  for (let i = 0; i < 100 && !fs.existsSync(file); i++) await new Promise((r) => setTimeout(r, 50));
  const expected = spawnSync(cli, ['--format', 'csv', '--bom', '--months', '12', '--step', 'window', '--closed', closedFixture, '20260131']).stdout;
  assert.deepEqual(fs.readFileSync(file), expected);
  assert.deepEqual([...fs.readFileSync(file).subarray(0, 3)], [0xef, 0xbb, 0xbf]);
  await page.select('#step', 'due-day');
});

test('the business-day questions answer as parubo-cli does', async () => {
  await setClosed(fs.readFileSync(closedFixture, 'utf8'));
  await typeDate('20260919');
  await typeDate('10', '#q-days');
  const days = cliJson(['--business-days', '10', '--closed', closedFixture, '20260919']);
  const shownDays = await page.$eval('#a-days', (e) => e.innerText);
  assert.ok(shownDays.includes(days.payday), shownDays + ' / ' + days.payday);
  await typeDate('2026/12/30', '#q-to');
  const count = cliJson(['--count-to', '20261230', '--closed', closedFixture, '20260919']);
  const shownCount = await page.$eval('#a-to', (e) => e.innerText);
  assert.ok(shownCount.includes('営業日数 ' + count.business_days + '日'), shownCount);
});

test('keyboard, labels and the live region in the accessibility tree', async () => {
  await typeDate('20260919');
  const tree = await page.accessibility.snapshot({ interestingOnly: true });
  const nodes = [];
  (function walk(n) { nodes.push(n); (n.children || []).forEach(walk); })(tree);
  const box = nodes.find((n) => n.role === 'textbox' && n.name === '約定日（支払期日）');
  assert.ok(box, 'the date box has its label');
  assert.ok(nodes.some((n) => n.role === 'combobox' && n.name === '休業日の基準'), 'the calendar choice has its label');
  const live = await page.$eval('#answer', (e) => [e.getAttribute('role'), e.getAttribute('aria-live')]);
  assert.deepEqual(live, ['status', 'polite']);
  const title = await page.$eval('#month-title', (e) => e.textContent);
  await page.focus('#next-month');
  await page.keyboard.press('Enter');
  assert.notEqual(await page.$eval('#month-title', (e) => e.textContent), title);
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'calendar');
});

test('screenshots: desktop, phone width and 200 % zoom, with nothing wider than the screen', async () => {
  await typeDate('20260919');
  await page.setViewport({ width: 1280, height: 900 });
  await page.screenshot({ path: path.join(shots, 'desktop.png'), fullPage: true });
  for (const [name, viewport] of [['phone', { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true }],
    ['zoom200', { width: 640, height: 900, deviceScaleFactor: 2 }]]) {
    await page.setViewport(viewport);
    await typeDate('20260919');
    const overflow = await page.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth);
    assert.ok(overflow <= 0, name + ': wider than the screen by ' + overflow + ' px');
    await page.screenshot({ path: path.join(shots, name + '.png'), fullPage: true });
  }
  await page.setViewport({ width: 1280, height: 900 });
});
