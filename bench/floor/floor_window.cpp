// The floor of the start-up benchmark: the least a Qt Widgets program with a
// window can do. One window, one label, shown and activated, then it quits.
#include <QApplication>
#include <QLabel>
#include <cstring>
#include <optional>

#include "first_activation.h"

// With --stay it keeps running instead, for probes that watch from outside.
int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    std::optional<parubo::bench::FirstActivation> report;
    if (argc < 2 || std::strcmp(argv[1], "--stay") != 0) report.emplace();
    QLabel label(QStringLiteral("パルボ"));
    label.show();
    label.activateWindow();
    return QApplication::exec();
}
