#pragma once
// A due date as the command line and standard input take it: the window's
// forms (20191102, R011102), ISO dates (2019-11-02) and the forms clerks
// type (2026/5/3, R8.5.3, 令和8年5月3日, full-width digits …).
#include <string_view>

#include "typed_dates/typed_date.h"

namespace parubo::cli {

// The date, or the window's message for a text it refuses.
TypedDate read_cli_date(std::string_view text);

}  // namespace parubo::cli
