#pragma once
// The engine as other programs use it: reading a typed date, the window's,
// the enacted, bank and government calendars and the layers the user
// teaches them with (closed days, the official list), resolving a due date
// to its payday with the reason for every skipped day, business-day
// arithmetic and holiday listings. Nothing of the window's own state.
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
