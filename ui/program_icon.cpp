#include "program_icon.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>

namespace parubo::ui {

QIcon program_icon() {
    QIcon icon;
    // Read as PNG by name: left to guess the format, Qt would load every
    // image-format plugin to ask it first.
    for (const int size : {16, 32, 48, 64, 128})
        icon.addPixmap(QPixmap::fromImage(QImage(QStringLiteral(":/icons/parubo-%1.png").arg(size), "PNG")));
    return icon;
}

void install_program_icon() { QApplication::setWindowIcon(program_icon()); }

}  // namespace parubo::ui
