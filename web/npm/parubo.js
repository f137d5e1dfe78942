// parubo for JavaScript: the payment business day of a due date, the
// business-day questions and the holiday list, answered by parubo-cli's own
// code compiled to WebAssembly. Every answer has the keys and meanings of
// parubo-cli --json; an error is a value { error } with its message.
//
// Loads in Node (require('parubo')) and in a page (after the engine's
// script, as the global `Parubo`).
(function (root, factory) {
  if (typeof module === 'object' && module.exports) {
    module.exports = factory(require('./parubo-engine.js'));
  } else {
    root.Parubo = factory(root.createParuboEngine);
  }
})(typeof self !== 'undefined' ? self : this, function (createEngine) {
  'use strict';

  const CALENDARS = ['bank', 'law', 'government', 'window'];
  const ROLLS = ['next', 'previous', 'modified-following', 'modified-preceding'];
  // UTF-8, keeping a byte-order mark that --bom asks for.
  const decoder = new TextDecoder('utf-8', { ignoreBOM: true });
  const SWITCHES = { saturday: '--saturday', sunday: '--sunday', holidays: '--holidays', newYear: '--new-year', yearEnd: '--year-end' };

  // The command line's options for the calendar options every function takes.
  function calendarArgs(options, files) {
    const args = [];
    if (options.calendar !== undefined) args.push('--calendar', String(options.calendar));
    if (options.roll !== undefined) args.push('--roll', String(options.roll));
    for (const key of Object.keys(SWITCHES)) {
      if (options[key] !== undefined) args.push(SWITCHES[key], options[key] ? 'on' : 'off');
    }
    if (options.era !== undefined) args.push(options.era ? '--era' : '--western');
    if (options.closed !== undefined && options.closed !== null) {
      files.closed = String(options.closed);
      args.push('--closed', files.closedName);
    }
    if (options.holidaysCsv !== undefined && options.holidaysCsv !== null) {
      files.holidaysCsv = bytesOf(options.holidaysCsv);
      args.push('--holidays-csv', files.holidaysName);
    }
    return args;
  }

  // A file's bytes as the engine takes them: a string is written as UTF-8.
  function bytesOf(value) {
    if (typeof value === 'string') return value;
    if (value instanceof ArrayBuffer) return new Uint8Array(value);
    if (ArrayBuffer.isView(value)) return new Uint8Array(value.buffer, value.byteOffset, value.byteLength);
    throw new TypeError('holidaysCsv must be a string, an ArrayBuffer or a typed array');
  }

  // The options of a schedule and of the business-day questions.
  function scheduleArgs(options) {
    const args = [];
    if (options.months !== undefined) args.push('--months', String(options.months));
    if (options.until !== undefined) args.push('--until', String(options.until));
    if (options.step !== undefined) args.push('--step', String(options.step));
    if (options.businessDays !== undefined) args.push('--business-days', String(options.businessDays));
    if (options.countTo !== undefined) args.push('--count-to', String(options.countTo));
    if (options.nth !== undefined) args.push('--nth', String(options.nth));
    if (options.skippedDays) args.push('--skipped-days');
    return args;
  }

  // The message of a usage error without the program's name and the usage
  // reminder after it.
  function failure(err) {
    const first = err.split('\n')[0];
    return { error: first.replace(/^parubo-cli: /, '') };
  }

  // JSON Lines as an array: a JSON text holds no raw line break, so each one
  // ends an object, and one parse of them all is quicker than one a line.
  function parseLines(text) {
    const body = text.trimEnd();
    return body === '' ? [] : JSON.parse('[' + body.replaceAll('\n', ',') + ']');
  }

  function dateList(dates) {
    const list = Array.isArray(dates) ? dates : [dates];
    return list.map(String);
  }

  class Parubo {
    constructor(engine) {
      this._engine = engine;
      this.version = this._run(['--version'], {}).out.trim().replace(/^parubo-cli /, '');
    }

    // parubo-cli with `args` and the calendar options; the rows of its JSON
    // Lines, or { error } when the options are refused.
    _run(args, options) {
      const files = { closed: '', holidaysCsv: '', closedName: this._engine.closedFileName, holidaysName: this._engine.holidaysFileName };
      const all = calendarArgs(options || {}, files).concat(args);
      const result = this._engine.runCli(all, files.closed, files.holidaysCsv);
      return { status: result.status, out: decoder.decode(result.out), err: decoder.decode(result.err) };
    }

    _rows(dates, options, extra) {
      const result = this._run(['--json'].concat(extra, scheduleArgs(options || {}), ['--'], dateList(dates)), options);
      if (result.status === 2) return failure(result.err);
      return parseLines(result.out);
    }

    // One due date: its payday row, { input, error } for a date that is
    // refused, { error } for options that are.
    resolve(date, options) {
      const rows = this._rows([String(date)], withoutSchedule(options), []);
      return Array.isArray(rows) ? rows[0] : rows;
    }

    // Many due dates, each as resolve() answers it, with a schedule of
    // months (months, until, step) and a business-day question
    // (businessDays, countTo, nth) when the options ask for them.
    resolveAll(dates, options) {
      return this._rows(dates, options, []);
    }

    // The due date and the months after it: months (default 12), or until
    // a date; step 'due-day' (default) or 'window'.
    schedule(date, options) {
      const o = Object.assign({}, options);
      if (o.months === undefined && o.until === undefined) o.months = 12;
      return this._rows([String(date)], o, []);
    }

    // The n-th business day after the date (before it when n < 0).
    businessDays(date, n, options) {
      return this._question(date, Object.assign({}, options, { businessDays: n }));
    }

    // The business days from the date to `to`, both ends counted.
    countTo(date, to, options) {
      return this._question(date, Object.assign({}, options, { countTo: to }));
    }

    // The n-th business day of the date's month (n < 0 counts from the end).
    nth(date, n, options) {
      return this._question(date, Object.assign({}, options, { nth: n }));
    }

    _question(date, options) {
      const rows = this._rows([String(date)], withoutSchedule(options), []);
      return Array.isArray(rows) ? rows[0] : rows;
    }

    // The listed days of the calendar from firstYear to lastYear.
    holidays(firstYear, lastYear, options) {
      if (typeof lastYear === 'object' && lastYear !== null) {
        options = lastYear;
        lastYear = undefined;
      }
      const years = lastYear === undefined ? String(firstYear) : firstYear + ':' + lastYear;
      const result = this._run(['--json', '--list-holidays', years], options);
      if (result.status === 2) return failure(result.err);
      return parseLines(result.out);
    }

    // A typed date in any form parubo-cli reads: { input, date, weekday,
    // date_text }, or { input, error } with the window's message.
    readDate(text, options) {
      const row = this.resolve(text, options && { era: options.era });
      if (row.error !== undefined) return row;
      return { input: row.input, date: row.date, weekday: row.weekday, date_text: row.date_text };
    }

    // parubo-cli's output in another format, as the text of a file:
    // format 'text', 'csv' (bom: true for Excel), 'ics' or 'json'.
    format(dates, options) {
      const o = options || {};
      const args = ['--format', String(o.format || 'text')];
      if (o.bom) args.push('--bom');
      const result = this._run(args.concat(scheduleArgs(o), ['--'], dateList(dates)), o);
      if (result.status === 2) return failure(result.err);
      return result.out;
    }

    // The first line of a closed-days text that cannot be read, as a message
    // naming `name` (default closed.txt); null when all can.
    checkClosedDays(text, options) {
      const o = options || {};
      const message = this._engine.closedDaysMessage(String(text), o.name || this._engine.closedFileName, o.language === 'ja');
      return message === '' ? null : message;
    }

    // The same for an official holiday list (syukujitsu.csv).
    checkHolidaysCsv(bytes, options) {
      const o = options || {};
      const message = this._engine.holidaysCsvMessage(bytesOf(bytes), o.name || this._engine.holidaysFileName, o.language === 'ja');
      return message === '' ? null : message;
    }
  }

  function withoutSchedule(options) {
    const o = Object.assign({}, options);
    delete o.months;
    delete o.until;
    delete o.step;
    return o;
  }

  let loading = null;

  // The module, once its WebAssembly is compiled; the same object every time.
  function load() {
    if (!loading) loading = createEngine().then(function (engine) { return new Parubo(engine); });
    return loading;
  }

  return { load: load, calendars: CALENDARS.slice(), rolls: ROLLS.slice() };
});
