/*
 * Handles Enter in the entry box by reading the text, recording the outcome in Module1 and
 * returning what to show, and can clear that record again.
 */
#include "window/date_entry.h"

namespace parubo {

EnterOutcome press_enter(Module1& m, std::string_view text) {
    if (text.empty()) {
        // An empty box asks for a date only when none was typed before.
        if (m.NYURYOKUCHI == 0) return EnterOutcome{EnterOutcome::Kind::PleaseType, kMsgPleaseType, std::nullopt};
        return EnterOutcome{};
    }
    const TypedDate typed = read_typed_date(text);
    // Kept even when the text is refused, so a later empty Enter stays silent; after an era-range
    // refusal the stored 0 makes it ask again.
    if (typed.number) m.NYURYOKUCHI = *typed.number;
    if (!typed.date) return EnterOutcome{EnterOutcome::Kind::Rejected, typed.message, std::nullopt};

    const Date date = *typed.date;
    m.TAISHOTSUKI = static_cast<int>(static_cast<unsigned>(date.month()));
    m.TAISHOBI = static_cast<int>(static_cast<unsigned>(date.day()));
    if (is_month_end(date)) m.GETSUMATSU = 1;
    return EnterOutcome{EnterOutcome::Kind::Accepted, {}, show_date(m, date, DateLabelTime::BeforeResolution)};
}

void clear_typed_date(Module1& m) {
    m.NYURYOKUCHI = 0;
    m.TAISHONEN = 0;
    m.TAISHOTSUKI = 0;
    m.TAISHOBI = 0;
    m.NENGAPPI.reset();
}

}  // namespace parubo
