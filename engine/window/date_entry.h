#pragma once
// The typed date: checking the entry box's text on Enter, and the other
// operations that start or clear an entry. Each returns what the window shows.
#include <optional>
#include <string>
#include <string_view>

#include "typed_dates/typed_date.h"
#include "window/module1.h"
#include "window/show_date.h"

namespace parubo {

struct EnterOutcome {
    enum class Kind {
        Ignored,     // empty box after an earlier entry: nothing changes
        PleaseType,  // kMsgPleaseType; box shown, focused, next key empties it
        Rejected,    // `message`; box emptied, shown, focused
        Accepted,    // `accepted` holds the labels; box hidden, month buttons on
    };
    Kind kind = Kind::Ignored;
    std::string_view message;
    std::optional<ShownDate> accepted;
};

// Enter in the entry box holding `text` (UTF-8; counted in characters).
EnterOutcome press_enter(Module1& m, std::string_view text);

// Delete key in the entry box, and the click on the date label: no current
// date any more. The window empties the box and disables the month buttons.
void clear_typed_date(Module1& m);

}  // namespace parubo
