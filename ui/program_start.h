#pragma once
// The program's start after the QApplication exists: names, fonts, the shared
// values and the main window, then the event loop. main() and the start-up
// benchmark both run exactly this.
namespace parubo::ui {

int run_program();

}  // namespace parubo::ui
