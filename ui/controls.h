#pragma once
// The controls the windows have in common, each made in one place: frames,
// labels and push buttons with their names, captions and positions.
#include <QString>

class QColor;
class QLabel;
class QPushButton;
class QRect;
class QWidget;

namespace parubo::ui {

// A frame with a caption (an empty one for none) that holds other controls,
// filled with `background`. Every frame of the program is made here.
QWidget* make_frame(QWidget* parent, const QString& caption, const QRect& geometry, const QColor& background);

// A label showing plain text, named `name`, with no background of its own.
QLabel* make_label(QWidget* parent, const QString& name, const QString& caption, const QRect& geometry);

// A thin black line around a label.
void give_single_border(QLabel* label);

// A push button that Enter presses while it has the focus, as Space does.
QPushButton* make_button(QWidget* parent, const char* name, const QString& caption, const QRect& geometry);

}  // namespace parubo::ui
