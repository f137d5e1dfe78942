#pragma once
// The national holiday table of one year, as the rules stood on 1 May 2019.

#include "window/module1.h"

namespace parubo {

// Builds SHUKUBI and SHUKUMEI anew for the year m.TAISHONEN.
void HATABI(Module1& m);

// Day of the month of the Monday among days e..e+6 of the month that begins
// on `first`; e is 8 (second Monday) or 15 (third Monday). The table itself
// is written with the calendar's own Mondays; this is the step as the rules
// give it, and the tests hold the two to each other.
int GETSUYOBI(Date first, int e);

// Equinox days of a year by the fixed formula (floor toward minus infinity).
int vernal_equinox_day(int year);
int autumnal_equinox_day(int year);

}  // namespace parubo
