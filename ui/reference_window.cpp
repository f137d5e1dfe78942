#include "reference_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "appearance.h"
#include "controls.h"
#include "reference_texts.h"

namespace parubo::ui {

ReferenceWindow::ReferenceWindow(QWidget* opener, const QString& caption, QSize client_size, const QColor& background)
    : QDialog(opener) {
    setWindowTitle(caption);
    setFixedSize(client_size);
    setModal(true);
    set_background(this, background);
}

void ReferenceWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

QPushButton* ReferenceWindow::add_close_button(const char* name, const QRect& geometry) {
    QPushButton* button = make_button(this, name, QStringLiteral("閉じる"), geometry);
    connect(button, &QPushButton::clicked, this, &QDialog::accept);
    return button;
}

QLabel* ReferenceWindow::add_text_panel(const char* name, const QRect& geometry) {
    auto* label = new QLabel(this);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setTextFormat(Qt::RichText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(false);
    set_background(label, colours::kReferencePanel);
    return label;
}

void ReferenceWindow::set_panel_text(QLabel* panel, const char* text_with_crlf) {
    // 180 twips, the line height of a 9-point font on the original system.
    constexpr int kLineHeightPx = 12;
    panel->setText(fixed_height_lines_html(text_with_crlf, kLineHeightPx));
}

}  // namespace parubo::ui
