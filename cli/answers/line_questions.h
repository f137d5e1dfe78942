#pragma once
// A question carried by the line itself (--business-days per-line,
// --count-to per-line): "DATE N" or "DATE DATE", the two parts separated by
// one or more spaces or tabs, with blanks before and after ignored.
#include <string>
#include <string_view>

#include "business_day_questions.h"
#include "command_line.h"

namespace parubo::cli {

struct SplitLine {
    std::string_view date;  // the due date's text
    LineQuestion question;  // filled when `error` is empty
    std::string error;      // why the line asks nothing
};

// Splits `line` into its due date's text and the question `kind` asks; the
// due date itself is read by the caller, as any other date.
SplitLine split_line_question(std::string_view line, PerLineQuestion kind);

}  // namespace parubo::cli
