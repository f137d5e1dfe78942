/*
 * Makes the frames, labels and buttons that the windows share and hands back each one placed
 * inside the given parent, which owns it.
 */
#include "controls.h"

#include <QLabel>
#include <QPushButton>

#include "appearance.h"
#include "classic_frame.h"

namespace parubo::ui {

QWidget* make_frame(QWidget* parent, const QString& caption, const QRect& geometry, const QColor& background) {
    QWidget* frame = new ClassicFrame(caption, parent);
    frame->setGeometry(geometry);
    set_background(frame, background);
    return frame;
}

QLabel* make_label(QWidget* parent, const QString& name, const QString& caption, const QRect& geometry) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    // Without this, a caption that looks like markup would be shown as rich text. draw_control
    // also writes its text just to labels in this format.
    label->setTextFormat(Qt::PlainText);
    return label;
}

void give_single_border(QLabel* label) {
    label->setFrameStyle(QFrame::Box | QFrame::Plain);
    label->setLineWidth(1);
}

QPushButton* make_button(QWidget* parent, const char* name, const QString& caption, const QRect& geometry) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    // Outside a QDialog this is off by default, and Enter would then do nothing on the button.
    button->setAutoDefault(true);
    return button;
}

}  // namespace parubo::ui
