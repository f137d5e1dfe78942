#include "check_message.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QSpacerItem>

namespace parubo::ui {

namespace {

// The width a title bar needs to show the title whole: the title itself, the
// window's icon and three buttons, each about as wide as the bar is high (some
// one and a half lines), and a little space around them.
int title_bar_width(const QString& title) {
    const QFontMetrics title_font(QApplication::font("QMdiSubWindowTitleBar"));
    const int bar_button = title_font.height() * 3 / 2;
    return title_font.horizontalAdvance(title) + 5 * bar_button + 4 * title_font.averageCharWidth();
}

// A message box sizes itself to its text, so a short message made a box too
// narrow for its title: a window manager showed "C…". A spacer across the
// box's grid keeps it wide enough; the box sets its own size from the grid.
void leave_room_for_title(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    grid->addItem(new QSpacerItem(title_bar_width(box.windowTitle()), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace

void show_check_message(QWidget* parent, const QString& text) {
    // Made on the heap and guarded: should the window under it go while it
    // is up, the box goes with it and is not deleted a second time.
    QPointer<QMessageBox> box = new QMessageBox(QMessageBox::Warning, kMessageTitle, text, QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText);
    leave_room_for_title(*box);
    box->exec();
    delete box.data();
}

}  // namespace parubo::ui
