#include "program_icon.h"

#include <QApplication>

namespace parubo::ui {

QIcon program_icon() {
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128})
        icon.addFile(QStringLiteral(":/icons/parubo-%1.png").arg(size), QSize(size, size));
    return icon;
}

void install_program_icon() { QApplication::setWindowIcon(program_icon()); }

}  // namespace parubo::ui
