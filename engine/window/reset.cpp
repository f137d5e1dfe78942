/*
 * Takes the window's state back to having no date, no holiday table and no resolution.
 */
#include "window/reset.h"

namespace parubo {

void reset_engine(Module1& m) {
    m.NYURYOKUCHI = 0;
    m.SHUKUBI.reset();
    m.KEISANHYO.reset();
    m.MODORI = Modori::Nothing;
    m.GETSUMATSU = 0;
    m.NENGAPPI.reset();
}

}  // namespace parubo
