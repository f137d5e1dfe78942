#pragma once
// The engine as other programs use it: reading a typed date, the window's,
// the enacted and the bank calendar, resolving a due date to its payday
// with the reason for every skipped day, business-day arithmetic and
// holiday listings. Nothing of the window's own state.
#include "calendar/business_day_arithmetic.h"
#include "calendar/calendar.h"
#include "calendar/day_status.h"
#include "calendar/enacted_calendar.h"
#include "calendar/holiday_listing.h"
#include "calendar/holiday_record.h"
#include "calendar/resolve.h"
#include "calendar/result_texts.h"
#include "calendar/window_calendar.h"
#include "dates/calendar_date.h"
#include "dates/month_step.h"
#include "typed_dates/typed_date.h"
