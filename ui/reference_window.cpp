/*
 * Builds a dialog from a layout record and leaves its controls in controls_, where derived windows
 * find them by name to fill or connect.
 */
#include "reference_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "appearance.h"
#include "reference_texts.h"
#include "forms/windows.h"
#include "twips.h"

namespace parubo::ui {

ReferenceWindow::ReferenceWindow(QWidget* opener, const forms::Form& form) : QDialog(opener) {
    setWindowTitle(QString::fromUtf8(form.title.data(), static_cast<qsizetype>(form.title.size())));
    setFixedSize(twips_size(form.client_width, form.client_height));
    setModal(form.modal);
    set_background(this, to_qcolor(form.back));
    setFont(to_qfont(form.font));
    controls_ = build_form(this, form);
    // A form without a Command1 button just gets no connection here.
    if (auto* close_button = controls_.get<QPushButton>("Command1"))
        connect(close_button, &QPushButton::clicked, this, &QDialog::accept);
}

void ReferenceWindow::keyPressEvent(QKeyEvent* event) {
    // QDialog answers a plain Escape with reject(), so the key is stopped before the base class
    // sees it; other keys go on to it.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ReferenceWindow::set_panel_text(QLabel* panel, const char* text_with_crlf) {
    // 180 twips, the line height of a 9-point font on the original system.
    constexpr int kLineHeightPx = twips_to_px(forms::kPanelLineHeightTwips);
    // In whole numbers, (180 + 7) / 15 gives 12.
    panel->setText(fixed_height_lines_html(text_with_crlf, kLineHeightPx));
}

}  // namespace parubo::ui
