#pragma once
// The program's start: the application object, then names, fonts, the
// shared values and the main window, then the event loop. main() and the
// start-up benchmark both run run_program().
#include <memory>

#include "start_options.h"

class QApplication;

namespace parubo {
class ChosenCalendar;
}

namespace parubo::ui {

// Exit status when no display can be reached.
inline constexpr int kNoDisplayExit = 2;

// Creates the application. When no window system can be reached (no
// DISPLAY, or one that does not answer), says so in one line on standard
// error and ends the program with kNoDisplayExit, where Qt would abort; but
// arguments or a file that would be refused anyway are said as such, with
// kBadArgumentsExit. `argc` must outlive the application.
std::unique_ptr<QApplication> open_application(int& argc, char** argv);

// With --help among the arguments: prints the usage and returns true.
bool print_help_if_asked(int argc, char** argv);

// Runs the windows on the window's own calendar, or on `chosen` (which must
// outlive the run).
int run_program(ChosenCalendar* chosen = nullptr);

// The program started with arguments: reads them (Qt's own taken out) and
// runs on the calendar they ask for. A refused argument or closed-days file
// is refused as refuse_start says, before any window opens.
int run_program_with_arguments(int argc, char** argv);

// Says a refused argument or file in one line on standard error (in the
// user's language) and in a "Check" box in Japanese, for a program started
// from the desktop, where nobody reads standard error; returns
// kBadArgumentsExit once the box is closed.
int refuse_start(const StartOptionsError& error);

}  // namespace parubo::ui
