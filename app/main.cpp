// パルボ: finds the payment business day for a due date.
#include <QApplication>

#include "appearance.h"
#include "module1.h"
#include "program_windows.h"
#include "settings_location.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("parubo"));
    // Lets the desktop match the windows to the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("parubo"));
    parubo::ui::install_fonts();

    parubo::Module1 module;
    parubo::ui::ProgramWindows windows(module, parubo::ui::settings_folder());
    windows.show_main_window();
    return QApplication::exec();
}
