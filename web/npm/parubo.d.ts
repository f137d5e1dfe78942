// parubo for JavaScript: every answer has the keys and meanings of
// parubo-cli --json. Dates come back as "yyyy/mm/dd" (skipped_days and
// count_to as "yyyy-mm-dd"), texts as the window writes them.

/** The calendar a question is answered in; bank when not given. */
export type CalendarName = 'bank' | 'law' | 'government' | 'window';
/** Which business day a due date on a closed day moves to; next when not given. */
export type RollName = 'next' | 'previous' | 'modified-following' | 'modified-preceding';

/** What every function takes: parubo-cli's calendar options. */
export interface CalendarOptions {
  calendar?: CalendarName;
  roll?: RollName;
  /** Day classes that are closed (true) or open (false); unset ones keep the calendar's own. */
  saturday?: boolean;
  sunday?: boolean;
  holidays?: boolean;
  newYear?: boolean;
  yearEnd?: boolean;
  /** Years in Japanese-era notation (true) or Western (false, the default). */
  era?: boolean;
  /** The text of a closed-days file, as parubo-cli --closed reads it. */
  closed?: string;
  /** An official holiday list (syukujitsu.csv), Shift_JIS or UTF-8 bytes, as --holidays-csv reads it. */
  holidaysCsv?: string | ArrayBuffer | ArrayBufferView;
}

/** A schedule of months and a business-day question, as --months, --until, --step and the questions ask. */
export interface ScheduleOptions extends CalendarOptions {
  months?: number;
  until?: string;
  step?: 'due-day' | 'window';
  businessDays?: number;
  countTo?: string;
  nth?: number;
  /** Add skipped_days (always there with a question or a modified roll). */
  skippedDays?: boolean;
}

export interface SkippedDay {
  date: string;
  kind: 'saturday' | 'sunday' | 'holiday' | 'substitute' | 'citizens' | 'new_year' | 'year_end' | 'closed';
  name: string;
  substitute_for?: string;
}

/** The answer for one due date. */
export interface PaymentRow {
  input: string;
  date: string;
  weekday: string;
  date_text: string;
  /** "" when a question has no answer (then error says why). */
  payday: string;
  payday_weekday: string;
  payday_text: string;
  skipped: number;
  reasons: string[];
  /** Some day examined lies after the last official holiday list (予測). */
  projected: boolean;
  skipped_days?: SkippedDay[];
  count_to?: string;
  business_days?: number;
  closed_by_kind?: Record<string, number>;
  error?: string;
}

/** A date the window refuses, with its message (月日不正！ …). */
export interface Rejected {
  input: string;
  error: string;
}

/** Options that parubo-cli refuses, or a closed-days or holiday file it cannot read. */
export interface Failure {
  error: string;
}

export interface HolidayRow {
  date: string;
  weekday: string;
  date_text: string;
  name: string;
  kind: 'statutory' | 'substitute' | 'citizens' | 'one_off' | 'bank' | 'closed';
  projected: boolean;
}

export interface ReadDate {
  input: string;
  date: string;
  weekday: string;
  date_text: string;
}

export interface Parubo {
  /** The project's version, as parubo-cli --version names it. */
  readonly version: string;
  resolve(date: string, options?: CalendarOptions): PaymentRow | Rejected | Failure;
  resolveAll(dates: string[], options?: ScheduleOptions): (PaymentRow | Rejected)[] | Failure;
  /** The due date and the following months: months defaults to 12. */
  schedule(date: string, options?: ScheduleOptions): (PaymentRow | Rejected)[] | Failure;
  businessDays(date: string, n: number, options?: CalendarOptions): PaymentRow | Rejected | Failure;
  countTo(date: string, to: string, options?: CalendarOptions): PaymentRow | Rejected | Failure;
  nth(date: string, n: number, options?: CalendarOptions): PaymentRow | Rejected | Failure;
  holidays(firstYear: number, lastYear?: number, options?: CalendarOptions): HolidayRow[] | Failure;
  holidays(year: number, options?: CalendarOptions): HolidayRow[] | Failure;
  readDate(text: string, options?: { era?: boolean }): ReadDate | Rejected;
  /** parubo-cli's output as a file's text: 'text', 'csv' (bom for Excel), 'ics' or 'json'. */
  format(dates: string | string[], options?: ScheduleOptions & { format?: 'text' | 'json' | 'csv' | 'ics'; bom?: boolean }): string | Failure;
  checkClosedDays(text: string, options?: { name?: string; language?: 'en' | 'ja' }): string | null;
  checkHolidaysCsv(bytes: string | ArrayBuffer | ArrayBufferView, options?: { name?: string; language?: 'en' | 'ja' }): string | null;
}

/** Compiles the WebAssembly once; every call gives the same object. */
export function load(): Promise<Parubo>;
export const calendars: CalendarName[];
export const rolls: RollName[];
