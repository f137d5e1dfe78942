#pragma once
// The window's resolution in the calendar it was started on (chosen_calendar.h).
#include "window/module1.h"
#include "window/resolution.h"

namespace parubo {

// Resolves from m.NENGAPPI in *m.chosen_calendar through the engine's one
// walk; sets KEISANHYO, KAKUTEIBI, KAKUTEIYOUBI, ZURENISSU and HYOJIFMT as
// KEISAN does. Preconditions: NENGAPPI holds a date, chosen_calendar is set.
ResultLabels resolve_in_chosen_calendar(Module1& m);

}  // namespace parubo
