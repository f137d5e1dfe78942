// The page: the answer for the typed due date at once, the month around it,
// a year's schedule, the business-day questions and the downloads, all from
// the module (window.Parubo) running in the page; nothing leaves the browser.
'use strict';
(function () {
  const $ = (id) => document.getElementById(id);
  const WEEKDAYS = ['日', '月', '火', '水', '木', '金', '土'];
  const KIND_NAMES = {
    saturday: '土曜日', sunday: '日曜日', holiday: '祝日', substitute: '振替休日', citizens: '国民の休日',
    new_year: '年始', year_end: '年末', closed: '会社の休業日',
  };
  const PROJECTED_NOTE = '公表された祝日の一覧より先の日を含みます';
  // Files larger than this are not what the user meant to load.
  const LARGEST_FILE = 1024 * 1024;

  // What the browser keeps between visits; a browser that keeps nothing
  // (storage off, a private window) simply starts afresh each time.
  const store = {
    get(key) { try { return localStorage.getItem('parubo.' + key); } catch (e) { return null; } },
    set(key, value) {
      try {
        if (value === null || value === '') localStorage.removeItem('parubo.' + key);
        else localStorage.setItem('parubo.' + key, value);
      } catch (e) { /* storage full or off: the page works without it */ }
    },
  };

  const state = {
    closedUsable: '',
    csv: null,
    csvName: '',
    view: null, // { year, month } of the month calendar
    lastDue: '',
  };
  let parubo = null;

  function el(tag, attrs, ...children) {
    const node = document.createElement(tag);
    for (const [k, v] of Object.entries(attrs || {})) {
      if (v === undefined || v === null || v === false) continue;
      if (k === 'class') node.className = v;
      else node.setAttribute(k, v);
    }
    for (const child of children.flat()) {
      if (child === null || child === undefined || child === false) continue;
      node.append(child.nodeType ? child : String(child));
    }
    return node;
  }

  function calendarOptions() {
    const o = {
      calendar: $('calendar').value,
      roll: $('roll').value,
      era: document.querySelector('input[name=years]:checked').value === 'era',
    };
    if (state.closedUsable) o.closed = state.closedUsable;
    if (state.csv && o.calendar !== 'window') o.holidaysCsv = state.csv;
    return o;
  }

  // The options of a business-day question: the roll applies only to 0
  // business days on, so the others are asked without it.
  function questionOptions() {
    const o = calendarOptions();
    delete o.roll;
    return o;
  }

  const failed = (row) => !row || row.error !== undefined && !row.date;
  const paydayText = (row) => row.payday_text.trim();
  const isoOf = (slashed) => slashed.replaceAll('/', '-');
  const projectedBadge = () => el('span', { class: 'badge', title: PROJECTED_NOTE }, '予測');

  // The answer: the payday, how far it moved, a line per skipped day.
  // While the first few characters are typed, a refused date is most likely
  // one not finished yet: the message waits for more, or for Enter.
  const SHORTEST_DATE = 6;

  function showAnswer(text, confirmed) {
    const box = $('answer');
    if (text.trim() === '') {
      box.replaceChildren(el('p', { class: 'hint' }, '約定日を入力すると、お支払日がここに出ます。'));
      return null;
    }
    const row = parubo.resolve(text, calendarOptions());
    if (failed(row)) {
      if (!confirmed && row.input !== undefined && [...text.trim()].length < SHORTEST_DATE) {
        box.replaceChildren(el('p', { class: 'hint' }, '入力中…'));
        return null;
      }
      box.replaceChildren(el('p', { class: 'error' }, row.error));
      return null;
    }
    const moved = row.skipped === 0 ? '約定日が営業日です' : '休業日を' + row.skipped + '日とばしました';
    box.replaceChildren(
      el('p', { class: 'payday-line' }, 'お支払日',
        el('span', { class: 'payday' }, paydayText(row), '（', row.payday_weekday, '）', row.projected ? [' ', projectedBadge()] : null)),
      el('p', { class: 'shift' }, '約定日 ', row.date_text, '（', row.weekday, '）・', moved),
      el('ul', { class: 'reasons', 'aria-label': 'とばした理由' }, row.reasons.filter(Boolean).map((r) => el('li', {}, r))),
      ...(row.projected ? [el('p', { class: 'hint' }, '※ 予測：', PROJECTED_NOTE)] : []));
    return row;
  }

  // The month calendar: every day resolved with the roll to the next business
  // day, so a closed day is one the resolution skips first, with its reason.
  function showMonth(row) {
    const { year, month } = state.view;
    const last = new Date(Date.UTC(year, month, 0)).getUTCDate();
    const pad = (n) => String(n).padStart(2, '0');
    const days = Array.from({ length: last }, (_, i) => '' + year + pad(month) + pad(i + 1));
    const options = Object.assign(calendarOptions(), { roll: 'next', skippedDays: true });
    const rows = parubo.resolveAll(days, options);
    const byDay = Array.isArray(rows) ? rows : [];
    $('month-title').textContent = year + '年' + month + '月';
    const head = el('tr', {}, WEEKDAYS.map((w) => el('th', { scope: 'col' }, w)));
    const body = [];
    let week = [];
    const firstWeekday = new Date(Date.UTC(year, month - 1, 1)).getUTCDay();
    for (let i = 0; i < firstWeekday; i++) week.push(el('td', { class: 'empty' }));
    const lines = [];
    for (let d = 1; d <= last; d++) {
      const r = byDay[d - 1];
      const iso = year + '-' + pad(month) + '-' + pad(d);
      const skipped = r && r.skipped_days && r.skipped_days[0];
      const closed = skipped && skipped.date === iso ? skipped.name : '';
      const slashed = year + '/' + pad(month) + '/' + pad(d);
      const isDue = row && row.date === slashed;
      const isPay = row && row.payday === slashed;
      const weekday = (firstWeekday + d - 1) % 7;
      const classes = [closed ? 'closed' : '', isDue ? 'due' : '', isPay ? 'pay' : '', weekday === 0 ? 'sun' : ''].filter(Boolean).join(' ');
      const marks = [isDue ? '約定日' : '', isPay ? 'お支払日' : '', closed ? '休業日：' + closed : ''].filter(Boolean);
      week.push(el('td', { class: classes, title: marks.join('・') || null,
        'aria-label': month + '月' + d + '日 ' + WEEKDAYS[weekday] + '曜日' + (marks.length ? ' ' + marks.join('、') : '') },
        el('span', { class: 'num', 'aria-hidden': 'true' }, d),
        closed ? el('span', { class: 'why', 'aria-hidden': 'true' }, closed) : null));
      // The grid shows the weekends; the lines name the other closed days.
      if (closed && closed !== '土曜日' && closed !== '日曜日') {
        lines.push(el('li', {}, month + '/' + d + '（' + WEEKDAYS[weekday] + '）', closed, r.projected ? '（予測）' : ''));
      }
      if (week.length === 7) {
        body.push(el('tr', {}, week));
        week = [];
      }
    }
    if (week.length) {
      while (week.length < 7) week.push(el('td', { class: 'empty' }));
      body.push(el('tr', {}, week));
    }
    $('month').replaceChildren(el('caption', { class: 'visually-hidden' }, year + '年' + month + '月の暦'),
      el('thead', {}, head), el('tbody', {}, body));
    $('closed-lines').replaceChildren(...lines);
  }

  function scheduleOptions() {
    return Object.assign(calendarOptions(), { months: Number($('months').value), step: $('step').value });
  }

  function showSchedule(row) {
    const table = $('schedule');
    if (!row) {
      table.replaceChildren();
      return;
    }
    const rows = parubo.schedule(row.input, scheduleOptions());
    if (!Array.isArray(rows)) {
      table.replaceChildren(el('caption', { class: 'error' }, rows.error));
      return;
    }
    const head = el('tr', {}, ['約定日', '曜日', 'お支払日', '曜日', '理由'].map((h) => el('th', { scope: 'col', class: h === '理由' ? 'why' : null }, h)));
    table.replaceChildren(el('thead', {}, head), el('tbody', {}, rows.map((r) => el('tr', {},
      el('td', {}, r.date_text), el('td', {}, r.weekday.slice(0, 1)),
      el('td', { class: r.skipped ? 'moved' : null }, paydayText(r), r.projected ? [' ', projectedBadge()] : null),
      el('td', {}, r.payday_weekday.slice(0, 1)),
      el('td', { class: 'why' }, r.reasons.filter(Boolean).map((x) => x.replace(/^.*?は /, '')).join('・'))))));
  }

  function showQuestions(row) {
    const outputs = ['a-days', 'a-to', 'a-nth'].map($);
    if (!row) {
      outputs.forEach((o) => o.replaceChildren());
      return;
    }
    const say = (output, answer, body) => {
      if (!answer.date || answer.error) output.replaceChildren(el('span', { class: 'error' }, answer.error));
      else output.replaceChildren(...body(answer).flat().filter((x) => x !== null && x !== undefined));
    };
    const n = Number($('q-days').value || 0);
    const daysOptions = n === 0 ? calendarOptions() : questionOptions();
    say(outputs[0], parubo.businessDays(row.input, n, daysOptions), (a) => [
      el('strong', {}, paydayText(a), '（', a.payday_weekday, '）'), a.projected ? [' ', projectedBadge()] : null,
      el('span', { class: 'hint' }, '　休業日 ', a.skipped, '日を除く')]);
    const to = $('q-to').value.trim();
    if (to === '') outputs[1].replaceChildren();
    else {
      // The other end may be typed in any form the date box takes.
      const end = parubo.readDate(to);
      const counted = end.date ? parubo.countTo(row.input, end.date.replaceAll('/', '-'), questionOptions()) : end;
      say(outputs[1], counted, (a) => {
        const kinds = Object.entries(a.closed_by_kind).filter(([, c]) => c > 0).map(([k, c]) => KIND_NAMES[k] + ' ' + c);
        return [el('strong', {}, '営業日数 ', a.business_days, '日'), a.projected ? [' ', projectedBadge()] : null,
          el('span', { class: 'hint' }, '　（両端を含む）休業日 ', a.skipped, '日', kinds.length ? '：' + kinds.join('・') : '')];
      });
    }
    const nth = Number($('q-nth').value || 0);
    const rows = parubo.resolveAll([row.input], Object.assign(questionOptions(), { nth, months: 12 }));
    if (!Array.isArray(rows)) outputs[2].replaceChildren(el('span', { class: 'error' }, rows.error));
    else {
      outputs[2].replaceChildren(el('ul', { class: 'reasons nth' }, rows.map((r) => el('li', {},
        r.date.slice(0, 7).replace('/', '年') + '月：',
        r.error ? el('span', { class: 'error' }, r.error) : [paydayText(r), '（', r.payday_weekday.slice(0, 1), '）'],
        r.projected ? [' ', projectedBadge()] : null))));
    }
  }

  let restPending = 0;
  // The answer first, painted at once; the month, the schedule and the
  // questions just after.
  function update(typed, confirmed) {
    const text = $('due').value;
    store.set('due', text);
    const row = showAnswer(text, confirmed);
    if (window.paruboFirstAnswer === undefined && row) window.paruboFirstAnswer = performance.now();
    if (row && (typed === true || row.date !== state.lastDue)) {
      state.view = { year: Number(row.date.slice(0, 4)), month: Number(row.date.slice(5, 7)) };
      state.lastDue = row.date;
    }
    cancelAnimationFrame(restPending);
    restPending = requestAnimationFrame(() => showRest(row));
  }

  let lastRow = null;
  function showRest(row) {
    lastRow = row;
    if (!state.view) {
      const now = new Date();
      state.view = { year: now.getFullYear(), month: now.getMonth() + 1 };
    }
    showMonth(row);
    showSchedule(row);
    showQuestions(row);
  }

  function stepMonth(by) {
    let { year, month } = state.view;
    month += by;
    if (month < 1) { month = 12; year--; }
    if (month > 12) { month = 1; year++; }
    state.view = { year, month };
    showMonth(lastRow);
  }

  // The user's closed days: kept as typed, used only when every line reads.
  function useClosed(text, name) {
    store.set('closed', text);
    const message = text.trim() === '' ? null : parubo.checkClosedDays(text, { language: 'ja', name: name || '会社の休業日' });
    state.closedUsable = message ? '' : text;
    $('closed-message').textContent = message ? message + '（直すまで休業日は使いません）' : '';
    update();
  }

  function readFile(input, asText, done) {
    const file = input.files && input.files[0];
    if (!file) return;
    if (file.size > LARGEST_FILE) {
      done(null, file.name, file.name + ' は大きすぎます（1 MiB まで）');
      return;
    }
    const reader = new FileReader();
    reader.onload = () => {
      const result = asText ? japaneseText(reader.result) : reader.result;
      done(result, file.name, result === null ? file.name + ' は UTF-8 でも Shift_JIS でもありません' : null);
    };
    reader.onerror = () => done(null, file.name, file.name + ' を読み込めません');
    reader.readAsArrayBuffer(file);
    input.value = '';
  }

  // A text file as parubo-cli reads one: UTF-8 when the bytes are UTF-8,
  // otherwise Shift_JIS, as Windows Notepad and Excel save it; null when
  // they are neither.
  function japaneseText(buffer) {
    for (const encoding of ['utf-8', 'shift_jis']) {
      try {
        return new TextDecoder(encoding, { fatal: true }).decode(buffer);
      } catch {
        // not this encoding
      }
    }
    return null;
  }

  const toBinary = (bytes) => Array.from(bytes, (b) => String.fromCharCode(b)).join('');
  const fromBinary = (text) => Uint8Array.from(text, (c) => c.charCodeAt(0));

  function useCsv(bytes, name) {
    const message = bytes ? parubo.checkHolidaysCsv(bytes, { language: 'ja', name }) : null;
    $('csv-message').textContent = message || '';
    if (!bytes || message) {
      state.csv = null;
      state.csvName = '';
      store.set('csv', null);
      store.set('csv-name', null);
      $('csv-status').textContent = '読み込んでいません（組み込みの祝日を使います）。';
    } else {
      state.csv = bytes;
      state.csvName = name;
      store.set('csv', toBinary(bytes));
      store.set('csv-name', name);
      $('csv-status').textContent = name + ' の祝日を使っています（パルボ画面の暦では使いません）。';
    }
    update();
  }

  function download(text, name, type) {
    const url = URL.createObjectURL(new Blob([text], { type }));
    const a = el('a', { href: url, download: name });
    document.body.append(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 1000);
  }

  function downloadSchedule(format) {
    if (!lastRow) return;
    const out = parubo.format(lastRow.input, Object.assign(scheduleOptions(), { format, bom: format === 'csv' }));
    if (typeof out !== 'string') {
      $('answer').replaceChildren(el('p', { class: 'error' }, out.error));
      return;
    }
    const base = 'parubo-' + lastRow.date.replaceAll('/', '');
    if (format === 'csv') download(out, base + '.csv', 'text/csv;charset=utf-8');
    else download(out, base + '.ics', 'text/calendar;charset=utf-8');
  }

  function restore() {
    const setIf = (id, value) => { if (value !== null && [...$(id).options].some((o) => o.value === value)) $(id).value = value; };
    setIf('calendar', store.get('calendar'));
    setIf('roll', store.get('roll'));
    setIf('months', store.get('months'));
    setIf('step', store.get('step'));
    if (store.get('years') === 'era') document.querySelector('input[name=years][value=era]').checked = true;
    const closed = store.get('closed');
    if (closed) {
      $('closed').value = closed;
      $('closed-box').open = true;
    }
    const csv = store.get('csv');
    if (csv) {
      state.csv = fromBinary(csv);
      state.csvName = store.get('csv-name') || 'syukujitsu.csv';
      $('csv-box').open = true;
      $('csv-status').textContent = state.csvName + ' の祝日を使っています（パルボ画面の暦では使いません）。';
    }
    const due = store.get('due');
    if (due !== null) $('due').value = due;
    else {
      const now = new Date();
      $('due').value = now.getFullYear() + '/' + (now.getMonth() + 1) + '/' + now.getDate();
    }
    const message = closed && closed.trim() ? parubo.checkClosedDays(closed, { language: 'ja', name: '会社の休業日' }) : null;
    state.closedUsable = message ? '' : closed || '';
    $('closed-message').textContent = message ? message + '（直すまで休業日は使いません）' : '';
  }

  function wire() {
    $('due').addEventListener('input', () => update(true));
    $('due').addEventListener('keydown', (e) => { if (e.key === 'Enter') update(true, true); });
    for (const id of ['calendar', 'roll', 'months', 'step']) {
      $(id).addEventListener('change', () => { store.set(id, $(id).value); update(); });
    }
    for (const radio of document.querySelectorAll('input[name=years]')) {
      radio.addEventListener('change', () => { store.set('years', radio.value); update(); });
    }
    for (const id of ['q-days', 'q-to', 'q-nth']) $(id).addEventListener('input', () => showQuestions(lastRow));
    $('closed').addEventListener('input', () => useClosed($('closed').value));
    $('closed-file').addEventListener('change', (e) => readFile(e.target, true, (text, name, problem) => {
      if (problem) { $('closed-message').textContent = problem; return; }
      $('closed').value = text.replace(/^\uFEFF/, '');
      useClosed($('closed').value, name);
    }));
    $('closed-clear').addEventListener('click', () => { $('closed').value = ''; useClosed(''); });
    $('csv-file').addEventListener('change', (e) => readFile(e.target, false, (buffer, name, problem) => {
      if (problem) { $('csv-message').textContent = problem; return; }
      useCsv(new Uint8Array(buffer), name);
    }));
    $('csv-clear').addEventListener('click', () => useCsv(null, ''));
    $('prev-month').addEventListener('click', () => stepMonth(-1));
    $('next-month').addEventListener('click', () => stepMonth(1));
    $('download-csv').addEventListener('click', () => downloadSchedule('csv'));
    $('download-ics').addEventListener('click', () => downloadSchedule('ics'));
    $('print').addEventListener('click', () => window.print());
  }

  window.Parubo.load().then((module) => {
    parubo = module;
    window.paruboReady = performance.now();
    $('version').textContent = parubo.version;
    restore();
    wire();
    update();
    document.body.dataset.ready = 'true';
  }, (error) => {
    $('answer').replaceChildren(el('p', { class: 'error' }, 'このブラウザーでは計算部分を読み込めませんでした：', String(error)));
  });
})();
