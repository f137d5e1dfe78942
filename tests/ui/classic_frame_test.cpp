// The frames of the main window and the settings dialog, read from the
// pixels they show: the caption sits in a gap of the etched top line, the
// line runs through the caption's middle, the first control of each frame
// lies below the line, and the inside keeps the window's exact colour.
#include <QGroupBox>
#include <QImage>
#include <QTest>

#include "ui_test_support.h"

using namespace parubo::ui;
using namespace parubo::ui::testing;

namespace {

const QColor kEtchDark(128, 128, 128);
const QColor kEtchLight(255, 255, 255);

QGroupBox* frame_titled(const QWidget* window, const QString& title) {
    for (QGroupBox* frame : window->findChildren<QGroupBox*>())
        if (frame->title() == title) return frame;
    return nullptr;
}

// What a frame's caption and border look like on screen.
struct FramePicture {
    QImage image;
    int border_row = -1;  // first row of the dark top line, at the far left
    QRect ink;            // bounding box of the caption's text pixels
};

FramePicture look_at(QGroupBox* frame, const QColor& background) {
    FramePicture p;
    p.image = frame->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Left of the caption and of every child: only the border crosses x = 3.
    for (int y = 0; y < p.image.height() && p.border_row < 0; ++y)
        if (p.image.pixelColor(3, y) == kEtchDark) p.border_row = y;

    // The caption's pixels: neither background nor border, above the first
    // child, between the side lines.
    int first_child_top = frame->height();
    for (const QWidget* w : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        first_child_top = std::min(first_child_top, w->y());
    for (int y = 0; y < first_child_top; ++y)
        for (int x = 2; x < p.image.width() - 2; ++x) {
            const QColor c = p.image.pixelColor(x, y);
            if (c != background && c != kEtchDark && c != kEtchLight) p.ink |= QRect(x, y, 1, 1);
        }
    return p;
}

}  // namespace

class ClassicFrameTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepare_application(); }

    void frame_drawn_classic_data();
    void frame_drawn_classic();
    void frame_without_caption_has_an_unbroken_line();
};

void ClassicFrameTest::frame_drawn_classic_data() {
    QTest::addColumn<bool>("in_dialog");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("first_child");
    QTest::addColumn<QColor>("background");
    const QColor main_green(192, 255, 192);
    const QColor dialog_yellow(255, 255, 192);
    QTest::newRow("休日内容") << false << QStringLiteral("休日内容") << QStringLiteral("Label5") << main_green;
    QTest::newRow("休日設定") << false << QStringLiteral("休日設定") << QStringLiteral("Label12") << main_green;
    QTest::newRow("年表示") << false << QStringLiteral("年表示") << QStringLiteral("Label19") << main_green;
    QTest::newRow("設定 休日設定") << true << QStringLiteral("休日設定") << QStringLiteral("Check1") << dialog_yellow;
    QTest::newRow("設定 年表示") << true << QStringLiteral("年表示") << QStringLiteral("Option1") << dialog_yellow;
}

void ClassicFrameTest::frame_drawn_classic() {
    QFETCH(bool, in_dialog);
    QFETCH(QString, title);
    QFETCH(QString, first_child);
    QFETCH(QColor, background);

    ProgramRun run;
    QWidget* window = run.start();
    QVERIFY(window);
    if (in_dialog) window = run.open_settings_dialog();
    QVERIFY(window);
    QGroupBox* frame = frame_titled(window, title);
    QVERIFY(frame);
    const FramePicture p = look_at(frame, background);
    QVERIFY2(p.border_row >= 0, "no border line at the left");
    QVERIFY2(!p.ink.isEmpty(), "no caption drawn");

    // The inside, where no control lies, in the table's colour exactly.
    for (const QPoint point : {QPoint(3, frame->height() / 2), QPoint(frame->width() / 2, frame->height() - 4)}) {
        QVERIFY(!frame->childAt(point));
        QCOMPARE(p.image.pixelColor(point), background);
    }

    // The top line runs through the caption's middle and is etched: white
    // under the dark line.
    const int caption_middle = (p.ink.top() + p.ink.bottom() + 1) / 2;
    QVERIFY2(std::abs(p.border_row - caption_middle) <= 1,
             qPrintable(QStringLiteral("border row %1, caption rows %2 to %3")
                            .arg(p.border_row)
                            .arg(p.ink.top())
                            .arg(p.ink.bottom())));
    QCOMPARE(p.image.pixelColor(3, p.border_row + 1), kEtchLight);
    QVERIFY(p.ink.top() >= 0 && p.ink.left() < 12);

    // The caption sits in a gap: no border pixel under its text, and the line
    // resumes close to it on both sides.
    for (int y : {p.border_row, p.border_row + 1})
        for (int x = p.ink.left(); x <= p.ink.right(); ++x) {
            const QColor c = p.image.pixelColor(x, y);
            QVERIFY2(c != kEtchDark && c != kEtchLight, qPrintable(QStringLiteral("border at %1,%2").arg(x).arg(y)));
        }
    auto line_within = [&](int from, int step) {
        for (int i = 1; i <= 4; ++i)
            if (p.image.pixelColor(from + i * step, p.border_row) == kEtchDark) return true;
        return false;
    };
    QVERIFY2(line_within(p.ink.left(), -1), "the line stops far left of the caption");
    QVERIFY2(line_within(p.ink.right(), +1), "the line resumes far right of the caption");

    // The first control keeps its place below the line, which shows above it.
    const QWidget* first = frame->findChild<QWidget*>(first_child);
    QVERIFY(first);
    QVERIFY(first->isVisible());
    QVERIFY2(
        first->y() > p.border_row + 1,
        qPrintable(QStringLiteral("%1 at row %2, border at %3").arg(first_child).arg(first->y()).arg(p.border_row)));
    // Over its right end, unless the caption's gap reaches that far.
    const int column = first->geometry().right() - 2;
    if (column > p.ink.right() + 4) {
        QCOMPARE(p.image.pixelColor(column, p.border_row), kEtchDark);
        QCOMPARE(p.image.pixelColor(column, p.border_row + 1), kEtchLight);
    }
}

void ClassicFrameTest::frame_without_caption_has_an_unbroken_line() {
    ProgramRun run;
    HONGAMEN* window = run.start();
    QVERIFY(window);
    QGroupBox* frame = frame_titled(window, QString());
    QVERIFY(frame);
    const FramePicture p = look_at(frame, QColor(192, 255, 192));
    QVERIFY(p.border_row >= 0);
    for (int x = 0; x < frame->width() - 1; ++x) QCOMPARE(p.image.pixelColor(x, p.border_row), kEtchDark);
    QCOMPARE(p.image.pixelColor(frame->width() - 1, p.border_row), kEtchLight);
    QVERIFY(child<QWidget>(window, "Label18")->y() > p.border_row + 1);
    // Right and bottom: dark inside, white outside.
    const int bottom = frame->height() - 1;
    QCOMPARE(p.image.pixelColor(frame->width() / 2, bottom - 1), kEtchDark);
    QCOMPARE(p.image.pixelColor(frame->width() / 2, bottom), kEtchLight);
    QCOMPARE(p.image.pixelColor(frame->width() - 2, frame->height() / 2), kEtchDark);
    QCOMPARE(p.image.pixelColor(frame->width() - 1, frame->height() / 2), kEtchLight);
}

QTEST_MAIN(ClassicFrameTest)
#include "classic_frame_test.moc"
