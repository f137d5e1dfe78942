// The module answers as parubo-cli does: the same rows, by digest, for every
// due date 1955-2050 in the bank calendar, a year of every other calendar and
// roll, a closed-days file, an official holiday list, the holiday lists, the
// schedules and the business-day questions on a fixed random sample.
'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { loadModule, cliRows, digest, daysBetween, random, fixture, engineData, fs } = require('./support');

let parubo;
test.before(async () => {
  parubo = await loadModule();
});

// Both sides answer `dates` with the calendar options in both forms.
function assertSame(dates, cliArgs, options, what) {
  const expected = cliRows(['--json', ...cliArgs], dates);
  const actual = parubo.resolveAll(dates, options);
  assert.ok(Array.isArray(actual), what + ': ' + JSON.stringify(actual));
  assert.equal(actual.length, expected.length, what + ': number of rows');
  assert.equal(digest(actual), digest(expected), what);
}

test('every due date 1955-2050 in the bank calendar, in Western and era years', () => {
  const dates = [...daysBetween(1955, 2050)];
  assertSame(dates, [], {}, 'bank, western');
  assertSame(dates, ['--era'], { era: true }, 'bank, era');
});

test('a year of every calendar and every roll', () => {
  const dates = [...daysBetween(2026, 2026)];
  for (const calendar of ['bank', 'law', 'government', 'window']) {
    for (const roll of ['next', 'previous', 'modified-following', 'modified-preceding']) {
      assertSame(dates, ['--calendar', calendar, '--roll', roll], { calendar, roll }, calendar + ' ' + roll);
    }
  }
});

test('the day-class switches and the window calendar of 2019', () => {
  const dates = [...daysBetween(2019, 2020)];
  assertSame(dates, ['--calendar', 'window', '--saturday', 'off', '--new-year', 'off', '--era'],
    { calendar: 'window', saturday: false, newYear: false, era: true }, 'window, switches');
  assertSame(dates, ['--calendar', 'law', '--year-end', 'on', '--sunday', 'off'],
    { calendar: 'law', yearEnd: true, sunday: false }, 'law, switches');
});

test('a closed-days file and an official holiday list, Shift_JIS and UTF-8', () => {
  const dates = [...daysBetween(2025, 2028)];
  const closed = fs.readFileSync(fixture('closed.txt'), 'utf8');
  assertSame(dates, ['--closed', fixture('closed.txt')], { closed }, 'closed days');
  for (const name of ['syukujitsu_2025_2027_cp932.csv', 'syukujitsu_2025_2027_utf8_bom.csv']) {
    const file = engineData(name);
    assertSame(dates, ['--calendar', 'law', '--holidays-csv', file, '--closed', fixture('closed.txt')],
      { calendar: 'law', holidaysCsv: fs.readFileSync(file), closed }, name);
  }
});

test('typed dates in every form, and the messages of the refused ones', () => {
  const typed = ['20191102', 'R011102', 'r011102', '2019-11-02', '2026/05/03', '2026/5/3', '2026-5-3',
    '2026年5月3日', 'R8.5.3', 'H31/4/30', '令和8年5月3日', '令和元年5月1日', '２０２６年５月３日', 'Ｒ８．５．３',
    '', '2026', '20260230', 'H310501', 'R010430', 'S640108', 'abcdefgh', '2026/13/1', ' 20260919', '１２３４５６７８'];
  assertSame(typed, [], {}, 'typed dates');
  assertSame(typed, ['--era'], { era: true }, 'typed dates, era');
});

test('the holiday lists of every calendar', () => {
  for (const calendar of ['bank', 'law', 'government', 'window']) {
    const expected = cliRows(['--json', '--calendar', calendar, '--list-holidays', '1955:2050'], []);
    assert.equal(digest(parubo.holidays(1955, 2050, { calendar })), digest(expected), calendar);
  }
  const csv = engineData('syukujitsu_2025_2027_cp932.csv');
  const expected = cliRows(['--json', '--list-holidays', '2024:2029', '--holidays-csv', csv, '--closed', fixture('closed.txt')], []);
  const actual = parubo.holidays(2024, 2029, { holidaysCsv: fs.readFileSync(csv), closed: fs.readFileSync(fixture('closed.txt'), 'utf8') });
  assert.equal(digest(actual), digest(expected), 'with both files');
});

test('schedules of months, both steps, forward and back', () => {
  const starts = ['20260131', '20260930', '20240229', 'R8.12.29'];
  for (const [months, step] of [[24, 'due-day'], [24, 'window'], [-13, 'due-day'], [-13, 'window']]) {
    const expected = cliRows(['--json', '--months', String(months), '--step', step], starts);
    assert.equal(digest(parubo.resolveAll(starts, { months, step })), digest(expected), months + ' ' + step);
  }
  const expected = cliRows(['--json', '--until', '20270115'], ['20260131']);
  assert.equal(digest(parubo.schedule('20260131', { until: '20270115' })), digest(expected), 'until');
});

test('the business-day questions on a fixed random sample', () => {
  const next = random(22);
  const all = [...daysBetween(1955, 2050)];
  // 400 dates from all of them, or from the three years around one of them
  // (a count walks every day between its two ends).
  const sample = (around) => Array.from({ length: 400 }, () => {
    if (around === undefined) return all[Math.floor(next() * all.length)];
    const i = Math.min(all.length - 1, Math.max(0, around + Math.floor((next() - 0.5) * 3 * 365)));
    return all[i];
  });
  const questions = [];
  for (const n of [-40, -3, -1, 0, 1, 2, 10, 250]) questions.push([['--business-days', String(n)], { businessDays: n }]);
  for (let i = 0; i < 4; i++) {
    const at = Math.floor(next() * all.length);
    questions.push([['--count-to', all[at]], { countTo: all[at] }, at]);
  }
  for (const n of [1, 3, 22, -1, -2, -21]) questions.push([['--nth', String(n)], { nth: n }]);
  for (const [args, options, around] of questions) {
    for (const calendar of ['bank', 'window']) {
      assertSame(sample(around), [...args, '--calendar', calendar], { ...options, calendar }, args.join(' ') + ' ' + calendar);
    }
  }
});

test('the CSV and text outputs are those of the command line, byte for byte', () => {
  const { spawnSync } = require('node:child_process');
  const { cli } = require('./support');
  for (const args of [['--format', 'csv', '--bom', '--months', '12'], ['--format', 'text', '--era'], ['--format', 'csv', '--nth', '-1', '--months', '3']]) {
    const expected = spawnSync(cli, [...args, '20260919'], { encoding: 'utf8' }).stdout;
    const o = { format: args[1], bom: args.includes('--bom'), era: args.includes('--era') || undefined };
    if (args.includes('--months')) o.months = Number(args[args.indexOf('--months') + 1]);
    if (args.includes('--nth')) o.nth = -1;
    assert.equal(parubo.format('20260919', o), expected, args.join(' '));
  }
});
