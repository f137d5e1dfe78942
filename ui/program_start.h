#pragma once
// The program's start: the application object, then names, fonts, the
// shared values and the main window, then the event loop. main() and the
// start-up benchmark both run run_program().
#include <memory>

class QApplication;

namespace parubo::ui {

// Exit status when no display can be reached.
inline constexpr int kNoDisplayExit = 2;

// Creates the application. When no window system can be reached (no
// DISPLAY, or one that does not answer), says so in one line on standard
// error and ends the program with kNoDisplayExit, where Qt would abort.
// `argc` must outlive the application.
std::unique_ptr<QApplication> open_application(int& argc, char** argv);

int run_program();

}  // namespace parubo::ui
