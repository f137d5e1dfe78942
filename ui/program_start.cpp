#include "program_start.h"

#include <QApplication>

#include "appearance.h"
#include "module1.h"
#include "program_icon.h"
#include "program_windows.h"
#include "settings_location.h"

namespace parubo::ui {

int run_program() {
    QApplication::setApplicationName(QStringLiteral("parubo"));
    // Lets the desktop match the windows to the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("parubo"));
    install_fonts();
    install_program_icon();

    Module1 module;
    ProgramWindows windows(module, settings_folder());
    windows.show_main_window();
    return QApplication::exec();
}

}  // namespace parubo::ui
