// Prints the day a Japanese bank takes a payment due on the date given as
// yyyymmdd, then why each day before it was passed over.
#include <iostream>

#include <parubo/parubo.h>

int main(int argc, char* argv[]) {
    const parubo::TypedDate due = parubo::read_typed_date(argc == 2 ? argv[1] : "");
    if (!due.date) {
        std::cerr << "usage: payday yyyymmdd: " << due.message << '\n';
        return 2;
    }
    const parubo::Resolution r = parubo::resolve(*due.date, parubo::bank_calendar(), parubo::Roll::next);
    if (!r.payday) {
        std::cerr << "no business day within reach\n";  // only at the very end of the date range
        return 1;
    }
    const parubo::DateStyle style{parubo::DisplayPattern::Slashed, false};
    std::cout << parubo::date_text(style, *r.payday) << '\n';
    for (const parubo::DayStatus& day : r.skipped) std::cout << parubo::reason_line(style, day) << '\n';
}
