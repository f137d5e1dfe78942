#include "check_message.h"

#include <QMessageBox>

namespace parubo::ui {

void show_check_message(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Warning, kMessageTitle, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace parubo::ui
