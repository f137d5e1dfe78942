/*
 * Holds the English texts the program prints about itself: the short reminder, the full help and
 * the version line. They are constants fixed at compile time, and three small functions hand out
 * views of them, so nothing is built or allocated at run time. The views point at string literals
 * and stay valid for the whole run. Option names and limits are written out by hand, such as the
 * 100000 that is kMaxMonths in command_line.h, so a change to the parser does not reach these
 * texts by itself.
 */
#include "command_line.h"

#ifndef PARUBO_VERSION
// Used when the build defines no version. A definition from the build must be a quoted string as
// well, because kVersionLine joins it to its neighbours as a literal; a bare 1.2 would not
// compile.
#define PARUBO_VERSION "unknown"
#endif

namespace parubo::cli {
namespace {

// The compiler joins the pieces with nothing between them, so each line carries its own \n, and
// one left out would run two lines together. The last piece ends in \n too, so the text can be
// printed as it is.
constexpr std::string_view kShortUsage =
    "usage: parubo-cli [--calendar window|law|bank] [--roll next|previous]\n"
    "                  [--format text|json|csv|ics] [--months N | --until DATE]\n"
    "                  [--settings FILE] [--saturday|--sunday|--holidays|--new-year|\n"
    "                  --year-end on|off] [--era | --western] [--] [DATE...]\n"
    "       parubo-cli --list-holidays YEAR[:YEAR] [options]\n"
    "Try 'parubo-cli --help' for more information.\n";

// One literal in many pieces, joined as in kShortUsage. Backslashes and double quotes meant for
// the reader are escaped: \\xNN prints as \xNN, where a single backslash would start a hexadecimal
// escape. The Japanese words are stored in the compiler's execution character set, and the size of
// the view counts bytes, not characters. Descriptions start in a fixed column; an option too long
// for it, such as --list-holidays, has its description start on the next line.
constexpr std::string_view kFullUsage =
    "usage: parubo-cli [options] [--] [DATE...]\n"
    "       parubo-cli --list-holidays YEAR[:YEAR] [options]\n"
    "\n"
    "Finds the payment business day for each due DATE, as the パルボ window does.\n"
    "A DATE is typed as in the window: eight digits yyyymmdd (20191102) or an era\n"
    "letter R, H or S (either case) and six digits yymmdd (R011102); an ISO date\n"
    "yyyy-mm-dd (2019-11-02) is taken as well.\n"
    "Each DATE is checked on its own: month-end mode and the typed-date state start\n"
    "afresh for every one.\n"
    "\n"
    "With no DATE, reads one date a line from standard input (a trailing CR is\n"
    "removed). An empty line is checked like an empty entry box and is rejected\n"
    "with 入力してください！. Of a line longer than 1024 bytes only the start is\n"
    "kept (it is rejected in any case); its message quotes at most 64 bytes, with\n"
    "control characters as \\xNN, and gives the line's length. Answers are\n"
    "written as they come, and the first failed write ends the program.\n"
    "\n"
    "Calendars:\n"
    "  window  the default: the calendar of the パルボ window, with the holiday\n"
    "          rules as they stood on 1 May 2019 applied to every year (no\n"
    "          国民の休日, no one-off holidays); its results never change\n"
    "  law     the national holidays as enacted since 1948-07-20, with substitute\n"
    "          holidays, 国民の休日 and the one-off days, under the day classes\n"
    "          of the settings; 31 December only with --year-end on\n"
    "  bank    the days a Japanese bank takes no payment: the enacted holidays,\n"
    "          Saturdays, Sundays, 1 to 3 January and 31 December, whatever the\n"
    "          settings file says; switches on the command line still apply\n"
    "The enacted holidays are checked against a published list up to 2050; later\n"
    "years follow the rules as they stand now, with the equinox days from the\n"
    "approximation formula.\n"
    "In the law and bank calendars every skipped day gets its reason line, however\n"
    "long the run of closed days.\n"
    "\n"
    "Options:\n"
    "  --calendar NAME      window (default), law or bank, as above\n"
    "  --roll next|previous pay on the first business day from the due date on\n"
    "                       (next, the default) or on the last one up to it\n"
    "                       (previous; the skipped days are listed from the due\n"
    "                       date backwards)\n"
    "  --format FORMAT      text (default): the blocks the window shows;\n"
    "                       json: JSON Lines, one object per line and resolved date,\n"
    "                       with the keys input, date, weekday, date_text, payday,\n"
    "                       payday_weekday, payday_text, skipped, reasons; a\n"
    "                       rejected date gives {\"input\": ..., \"error\": ...};\n"
    "                       csv: RFC 4180, a header row and those columns, the\n"
    "                       reasons in one field a line each, and error;\n"
    "                       ics: an iCalendar file with an all-day event on each\n"
    "                       payment day\n"
    "  --json               the same as --format json\n"
    "  --months N           resolve the date and then N-1 following months (same day,\n"
    "                       or month end when a month end was typed); a negative N\n"
    "                       steps back: --months -12 is the date and 11 months\n"
    "                       before it; 1 <= |N| <= 100000; stops quietly at the end\n"
    "                       of the calendar's range\n"
    "  --until DATE         step month by month from each date up to DATE (back\n"
    "                       when DATE is earlier); not with --months\n"
    "  --list-holidays YEAR[:YEAR]\n"
    "                       list the holidays of the calendar in those years and\n"
    "                       exit (bank adds 31 December, 2 and 3 January); takes\n"
    "                       no DATE\n"
    "  --settings FILE      read the settings from FILE, an SE.DAT-format file, as the\n"
    "                       window reads SE.DAT: a regular file only (a pipe, device\n"
    "                       or folder is refused), its first line, eight fields;\n"
    "                       never written. The defaults are 1,2,4,8,1,,,\n"
    "  --saturday on|off    Saturdays are non-business days (on) or not (off)\n"
    "  --sunday on|off      the same for Sundays\n"
    "  --holidays on|off    the same for national holidays\n"
    "  --new-year on|off    the same for 1 to 3 January\n"
    "  --year-end on|off    the same for 31 December (law and bank only)\n"
    "  --era                show years in Japanese-era notation\n"
    "  --western            show years in Western notation\n"
    "  -h, --help           show this help and exit\n"
    "  --version            show the version and exit\n"
    "  --                   end of options: every later argument is a DATE\n"
    "The switches apply after --settings and after the bank preset, whatever\n"
    "their order. Options may also be written --name=VALUE.\n"
    "\n"
    "Exit status: 0 all dates resolved; 1 a date was rejected (its message goes to\n"
    "standard error; the other dates are still processed) or the output could not\n"
    "be written; 2 usage error, an unusable settings file, or a standard input that\n"
    "is closed or a folder.\n";

// Joined at compile time from three literals: with the fallback version it reads "parubo-cli
// unknown" and a line end. The program name is spelled out here because kProgramName, a
// string_view, cannot be joined to literals this way.
constexpr std::string_view kVersionLine = "parubo-cli " PARUBO_VERSION "\n";

}  // namespace

// The view covers the whole text with its final line end, so a caller need not add one.
std::string_view short_usage() { return kShortUsage; }
// This is the text help_text in help_language.cpp returns when Japanese is not asked for.
std::string_view full_usage() { return kFullUsage; }
// Complete with program name and line end, ready to be written without further formatting.
std::string_view version_line() { return kVersionLine; }

}  // namespace parubo::cli
