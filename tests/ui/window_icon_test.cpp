// Every window shows the program's icon, at the small sizes a title bar and
// a task bar ask for, in the pixels drawn for those sizes.
#include <QIcon>
#include <QImage>
#include <QTest>

#include "program_icon.h"
#include "ui_test_support.h"

using namespace parubo::ui;
using namespace parubo::ui::testing;

class WindowIconTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        prepare_application();
        install_program_icon();  // as the program's start does
    }

    void windows_carry_the_program_icon();
};

void WindowIconTest::windows_carry_the_program_icon() {
    ProgramRun run;
    HONGAMEN* main_window = run.start();
    QVERIFY(main_window);
    JOGAI* dialog = run.open_settings_dialog();
    QVERIFY(dialog);

    for (const QWidget* window : {static_cast<const QWidget*>(main_window), static_cast<const QWidget*>(dialog)}) {
        const QIcon icon = window->windowIcon();
        QVERIFY2(!icon.isNull(), qPrintable(window->objectName()));
        for (const int size : {16, 32}) {
            QVERIFY2(icon.availableSizes().contains(QSize(size, size)),
                     qPrintable(QStringLiteral("%1: no %2 px icon").arg(window->objectName()).arg(size)));
            // The hand-drawn picture itself, not one scaled from a larger size.
            const QImage drawn(QStringLiteral(":/icons/parubo-%1.png").arg(size));
            QCOMPARE(drawn.size(), QSize(size, size));
            const QImage shown = icon.pixmap(QSize(size, size)).toImage();
            QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32), drawn.convertToFormat(QImage::Format_ARGB32));
        }
    }
}

QTEST_MAIN(WindowIconTest)
#include "window_icon_test.moc"
