#pragma once
// Common ground of the three read-only windows (explanation, holiday list,
// version): a fixed client size, a background colour, shown modal over the
// window that opened it, closed only by its 閉じる button or its close box.
#include <QColor>
#include <QDialog>
#include <QSize>

#include "form_builder.h"
#include "forms/form.h"

class QLabel;
class QPushButton;

namespace parubo::ui {

class ActivationTracker;

class ReferenceWindow : public QDialog {
    Q_OBJECT
public:
    // Built from its layout data: title, size, colour, font and controls;
    // each button named Command1 is its 閉じる.
    ReferenceWindow(QWidget* opener, const forms::Form& form);

protected:
    // Escape does not close these windows; only 閉じる and the close box do.
    void keyPressEvent(QKeyEvent* event) override;

    // Shows a text in a panel from the top left at 12 px a line.
    static void set_panel_text(QLabel* panel, const char* text_with_crlf);

    BuiltForm controls_;
};

}  // namespace parubo::ui
