// The floor of the start-up benchmark: the least a Qt Widgets program with a
// window can do. One window, one label, shown and activated, then it quits.
#include <QApplication>
#include <QLabel>

#include "first_activation.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    parubo::bench::FirstActivation report;
    QLabel label(QStringLiteral("パルボ"));
    label.show();
    label.activateWindow();
    return QApplication::exec();
}
