#pragma once
// The program's message box: modal, title "Check", warning icon, one OK button.
#include <QString>

class QWidget;

namespace parubo::ui {

inline const QString kMessageTitle = QStringLiteral("Check");

void show_check_message(QWidget* parent, const QString& text);

}  // namespace parubo::ui
