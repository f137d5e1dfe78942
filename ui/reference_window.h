#pragma once
// Common ground of the three read-only windows (explanation, holiday list,
// version): a fixed client size, a background colour, shown modal over the
// window that opened it, closed only by its 閉じる button or its close box.
#include <QColor>
#include <QDialog>
#include <QSize>

class QLabel;
class QPushButton;

namespace parubo::ui {

class ActivationTracker;

class ReferenceWindow : public QDialog {
    Q_OBJECT
public:
    ReferenceWindow(QWidget* opener, const QString& caption, QSize client_size, const QColor& background);

protected:
    // Escape does not close these windows; only 閉じる and the close box do.
    void keyPressEvent(QKeyEvent* event) override;

    // A 閉じる button: a click unloads the window.
    QPushButton* add_close_button(const char* name, const QRect& geometry);
    // A yellow panel for a long text, shown from the top left at 12 px a line.
    QLabel* add_text_panel(const char* name, const QRect& geometry);
    static void set_panel_text(QLabel* panel, const char* text_with_crlf);
};

}  // namespace parubo::ui
