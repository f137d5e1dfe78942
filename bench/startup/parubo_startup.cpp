// The program as app/main.cpp starts it, step for step, but it quits at the
// end of the main window's first activation, for the start-up benchmark.
// Keep the lines between the markers the same as app/main.cpp.
#include <QApplication>

#include "appearance.h"
#include "first_activation.h"
#include "module1.h"
#include "program_windows.h"
#include "settings_location.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    parubo::bench::FirstActivation report;
    // --- as app/main.cpp ---
    QApplication::setApplicationName(QStringLiteral("parubo"));
    QGuiApplication::setDesktopFileName(QStringLiteral("parubo"));
    parubo::ui::install_fonts();

    parubo::Module1 module;
    parubo::ui::ProgramWindows windows(module, parubo::ui::settings_folder());
    windows.show_main_window();
    return QApplication::exec();
    // --- end ---
}
