#pragma once
#include "window/module1.h"

namespace parubo {

// The engine half of ﾘｾｯﾄ: no typed date, no current date, tables discarded,
// MODORI and month-end mode back to 0. Settings, HYOJIFMT, TAISHO* and the
// last results stay as they are.
void reset_engine(Module1& m);

}  // namespace parubo
