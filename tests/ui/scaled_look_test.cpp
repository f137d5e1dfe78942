// The windows at the screen's scale (run at 100 %, 150 % and 200 % through
// QT_SCALE_FACTOR): the arrow is drawn for the screen's pixels, not a small
// picture stretched; every etched frame line is equally thick; the program
// icon offers sizes for a scaled desktop; the "Check" box is wide enough for
// a title bar to show its whole title.
#include <QApplication>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <cmath>

#include "program_icon.h"
#include "ui_test_support.h"

using namespace parubo::ui;
using namespace parubo::ui::testing;

namespace {

const QColor kEtchDark(128, 128, 128);
const QColor kEtchLight(255, 255, 255);
const QColor kArrowBackground(185, 255, 185);

// Pixels of the screen that one pixel of the layout covers, whole.
int device_pixels_per_pixel() { return static_cast<int>(std::lround(qApp->devicePixelRatio())); }

// Lengths of the runs of `colour` met along a row or column of `image`.
QList<int> runs_of(const QImage& image, const QColor& colour, QPoint from, QPoint step) {
    QList<int> runs;
    int run = 0;
    for (QPoint p = from; image.rect().contains(p); p += step) {
        if (image.pixelColor(p) == colour) {
            ++run;
        } else if (run > 0) {
            runs << run;
            run = 0;
        }
    }
    if (run > 0) runs << run;
    return runs;
}

}  // namespace

class ScaledLookTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        prepare_application();
        install_program_icon();
    }

    void arrow_is_drawn_for_the_screen();
    void etched_lines_are_even_data();
    void etched_lines_are_even();
    void icon_has_sizes_for_a_scaled_desktop();
    void message_box_leaves_room_for_its_title();
};

void ScaledLookTest::arrow_is_drawn_for_the_screen() {
    ProgramRun run;
    HONGAMEN* window = run.start();
    QVERIFY(window);
    const QLabel* arrow = child<QLabel>(window, "Image1");
    const QPixmap picture = arrow->pixmap();
    const qreal ratio = arrow->devicePixelRatioF();
    QCOMPARE(picture.devicePixelRatio(), ratio);
    QCOMPARE(picture.deviceIndependentSize(), QSizeF(34, 32));
    QCOMPARE(picture.size(), QSize(qRound(34 * ratio), qRound(32 * ratio)));

    // The shaft's sides are straight: only black and the background across
    // a row through it, no soft grey from stretching.
    const QImage image = picture.toImage();
    const int row = qRound(10 * ratio);
    for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, row);
        QVERIFY2(c == QColor(Qt::black) || c == kArrowBackground,
                 qPrintable(QStringLiteral("%1 at %2,%3").arg(c.name()).arg(x).arg(row)));
    }
    QCOMPARE(runs_of(image, Qt::black, QPoint(0, row), QPoint(1, 0)), QList<int>{qRound(8 * ratio)});
}

void ScaledLookTest::etched_lines_are_even_data() {
    QTest::addColumn<bool>("in_dialog");
    QTest::addColumn<QString>("title");
    QTest::newRow("休日内容") << false << QStringLiteral("休日内容");
    QTest::newRow("no caption") << false << QString();
    QTest::newRow("設定 年表示") << true << QStringLiteral("年表示");
}

void ScaledLookTest::etched_lines_are_even() {
    QFETCH(bool, in_dialog);
    QFETCH(QString, title);
    ProgramRun run;
    QWidget* window = run.start();
    QVERIFY(window);
    if (in_dialog) window = run.open_settings_dialog();
    QVERIFY(window);
    QGroupBox* frame = nullptr;
    for (QGroupBox* candidate : window->findChildren<QGroupBox*>())
        if (candidate->title() == title) frame = candidate;
    QVERIFY(frame);

    const QImage image = frame->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int thick = device_pixels_per_pixel();
    // Across the frame left to right and top to bottom, along a row and a
    // column clear of the caption and of the controls: the dark and the white
    // line of each side, each `thick` pixels.
    const int row = image.height() - 3 * thick;        // under the last control
    const int column = image.width() - 3 * thick - 1;  // right of the controls
    const QList<int> expected{thick, thick};
    QCOMPARE(runs_of(image, kEtchDark, QPoint(0, row), QPoint(1, 0)), expected);
    QCOMPARE(runs_of(image, kEtchLight, QPoint(0, row), QPoint(1, 0)), expected);
    QCOMPARE(runs_of(image, kEtchDark, QPoint(column, 0), QPoint(0, 1)), expected);
    QCOMPARE(runs_of(image, kEtchLight, QPoint(column, 0), QPoint(0, 1)), expected);
}

void ScaledLookTest::icon_has_sizes_for_a_scaled_desktop() {
    // A title bar or task switcher at 200 % asks for twice the 32 and 48 px
    // it asks for at 100 %: the icon has a picture at least that large.
    const QIcon icon = QApplication::windowIcon();
    int largest = 0;
    for (const QSize& size : icon.availableSizes()) largest = std::max(largest, size.width());
    QVERIFY2(largest >= 2 * 48, qPrintable(QString::number(largest)));
    for (const int size : {64, 128}) {
        const QImage drawn(
            QStringLiteral("%1/packaging/icons/parubo-%2.png").arg(QStringLiteral(PARUBO_SOURCE_DIR)).arg(size));
        QCOMPARE(drawn.size(), QSize(size, size));
        // Compared premultiplied, as a pixmap holds it: the soft edges of
        // these sizes lose a little precision there.
        QCOMPARE(icon.pixmap(QSize(size, size), 1.0).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
}

void ScaledLookTest::message_box_leaves_room_for_its_title() {
    ProgramRun run;
    HONGAMEN* window = run.start();
    QVERIFY(window);
    int width = 0;
    QString title;
    with_modals([&] { type_and_enter(window, QStringLiteral("123")); },
                [&](QWidget* modal) {
                    width = modal->width();
                    title = modal->windowTitle();
                    modal->close();
                });
    QCOMPARE(title, QStringLiteral("Check"));
    // A title bar holds the window's icon and three buttons, each about as
    // wide as the bar is high, besides the title; the bar is some 1.5 lines high.
    const QFontMetrics title_font(QApplication::font("QMdiSubWindowTitleBar"));
    const int bar_button = title_font.height() * 3 / 2;
    const int needed = title_font.horizontalAdvance(title) + 4 * bar_button + 4 * title_font.averageCharWidth();
    QVERIFY2(width >= needed, qPrintable(QStringLiteral("%1 px wide, %2 px needed").arg(width).arg(needed)));
}

QTEST_MAIN(ScaledLookTest)
#include "scaled_look_test.moc"
