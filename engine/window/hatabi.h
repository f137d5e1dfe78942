#pragma once
// Building the window's holiday table for the year it resolves in.
#include "window/module1.h"

namespace parubo {

// Builds SHUKUBI anew for the year m.TAISHONEN.
void HATABI(Module1& m);

}  // namespace parubo
