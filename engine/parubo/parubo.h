#pragma once
// The パルボ engine as other programs use it: the one header to include.
//
//     #include <parubo/parubo.h>     (everything is in namespace parubo)
//
// It resolves a due date to the day the payment is really made, with the
// reason for every day skipped, on the calendar you choose, and answers
// business-day questions. Plain functions over plain values; nothing of the
// window's own state. A calendar never changes once built, so one object
// serves any number of threads. Each part below is declared, with its
// comment, in the header named beside it; those headers come with this one
// and may move between releases, so include only this one.
//
// Dates                                          dates/calendar_date.h
//   Date (std::chrono::year_month_day, kFirstYear 1873 to kLastYear 9998),
//   make_date, add_days, add_months, canonical_text ("yyyy/mm/dd"),
//   format_date with a DisplayPattern, weekday_name;      dates/month_step.h
//   month_step, the window's month buttons.
// Typed dates                   typed_dates/typed_date.h, clerk_dates.h
//   read_typed_date (yyyymmdd, or R/H/S and yymmdd, as the entry box reads),
//   read_typed_date_or_iso (also yyyy-mm-dd) giving a TypedDate (date, or
//   the entry box's message); read_clerk_date (2026/5/3, R8.5.3,
//   令和8年5月3日, full-width too).
// Calendars: a Calendar classifies days as DayStatus values (date, a
// DayKind, name, the holiday a substitute replaces)  calendar/calendar.h,
//                                                     calendar/day_status.h
//   bank_calendar(), EnactedCalendar(ClosedDayClasses, year_end_closed)
//                                    the holidays as enacted: bank and law
//                                                 calendar/enacted_calendar.h
//   GovernmentCalendar               the offices' 29 December to 3 January
//                                              calendar/government_calendar.h
//   WindowCalendar(window_holidays(year), classes)   the window's rules of
//                                    1 May 2019   calendar/window_calendar.h
//   ClosedDaysCalendar(below, ClosedDays)   the user's closed and open days
//   OfficialListCalendar(below, OfficialHolidayList, holidays_closed)
//                                    the Cabinet Office's list over a
//                                    calendar     calendar/calendar_layers.h
//   read_closed_days_file / parse_closed_days      calendar/closed_days_file.h
//   read_official_holiday_list / parse_official_holiday_list, and for both
//   files english_message and japanese_message of an error
//                                              calendar/official_holiday_list.h
// Resolving                                                 calendar/resolve.h
//   resolve(due, calendar, Roll) gives a Resolution: the payday and the
//   skipped days in the order passed over.
// Business days                            calendar/business_day_arithmetic.h
//   business_days_on (WORKDAY), count_business_days (NETWORKDAYS, with the
//   closed days by kind), nth_business_day (the N-th of a month, -1 the last).
// Official or projected                             calendar/official_horizon.h
//   kOfficialHorizon, horizon_of_year, is_projected(due, resolution,
//   horizon): whether an answer rests on days after the official list.
// Texts                                                calendar/result_texts.h
//   DateStyle, date_text, reason_text, reason_line ("2019/11/02は 土曜日"),
//   payday_label, listed_name (the name a listed holiday is shown with).
// Holiday listings                      calendar/holiday_listing.h, holiday_record.h
//   enacted_holiday_list, government_holiday_list, window_holiday_list,
//   window_holiday_list_with_substitutes, apply_official_list,
//   apply_closed_days, giving HolidayRecord values (date, name, kind).
#include "calendar/business_day_arithmetic.h"
#include "calendar/calendar.h"
#include "calendar/calendar_layers.h"
#include "calendar/closed_days_file.h"
#include "calendar/day_status.h"
#include "calendar/enacted_calendar.h"
#include "calendar/government_calendar.h"
#include "calendar/holiday_listing.h"
#include "calendar/holiday_record.h"
#include "calendar/official_holiday_list.h"
#include "calendar/official_horizon.h"
#include "calendar/resolve.h"
#include "calendar/result_texts.h"
#include "calendar/window_calendar.h"
#include "dates/calendar_date.h"
#include "dates/month_step.h"
#include "typed_dates/clerk_dates.h"
#include "typed_dates/typed_date.h"
