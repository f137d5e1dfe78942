/*
 * Rebuilds the holiday table for the year in TAISHONEN, which must be set first.
 */
#include "window/hatabi.h"

namespace parubo {

void HATABI(Module1& m) { m.SHUKUBI = window_holidays(m.TAISHONEN); }

}  // namespace parubo
