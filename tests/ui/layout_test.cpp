// Every window against its layout table: places in twips (15 to a pixel),
// client sizes, colours, fonts, borders, alignment, starting visibility, tab
// order, menu, and that every text fits its control with the IPA fonts.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextDocumentFragment>

#include "appearance.h"
#include "reference_texts.h"
#include "saijitsu.h"
#include "setsumei.h"
#include "twips.h"
#include "ui_test_support.h"
#include "ver.h"

using namespace parubo::ui;
using namespace parubo::ui::testing;

namespace {

// A control's place as the layout table gives it, relative to its parent.
struct Place {
    // The key given to child() for the lookup, also quoted in the mismatch text. The tables pass
    // string literals, so the pointer stays valid.
    const char* name;
    // In twips, and not always whole pixels: Text1's width 1740 is 116 pixels, but its height 220
    // is 14.67, so the rounding is left to twips_rect.
    int left, top, width, height;
};

const QColor kMainGreen(192, 255, 192);

// Checks every place; returns the first mismatch, or an empty text.
QString misplaced(const QWidget* window, std::initializer_list<Place> places) {
    // The result is handed back as text because QVERIFY and QCOMPARE leave a function with a bare
    // return, which a function returning a value cannot use.
    for (const Place& p : places) {
        const QWidget* control = child<QWidget>(window, p.name);
        if (!control) return QStringLiteral("%1 missing").arg(QLatin1String(p.name));
        // geometry() counts from the parent's corner, so a control inside a frame is listed
        // relative to that frame. Label5 at (120,240) in the frame at (120,1920) stands at
        // (240,2160) in the window.
        const QRect expected = twips_rect(p.left, p.top, p.width, p.height);
        if (control->geometry() != expected)
            return QStringLiteral("%1 at (%2,%3 %4x%5), table says (%6,%7 %8x%9)")
                .arg(QLatin1String(p.name))
                .arg(control->x())
                .arg(control->y())
                .arg(control->width())
                .arg(control->height())
                .arg(expected.x())
                .arg(expected.y())
                .arg(expected.width())
                .arg(expected.height());
    }
    return {};
}

// Reads the colour of whichever palette role the widget uses as background. It does not tell
// whether the widget paints it; that depends on autoFillBackground, which is checked separately
// where it matters.
QColor background_of(const QWidget* widget) { return widget->palette().color(widget->backgroundRole()); }

// The widgets that Tab visits, in order, starting from `first`.
QStringList tab_order(QWidget* first) {
    QStringList names;
    QWidget* w = first;
    // The focus chain is a ring, so the walk ends when it is back at `first`. The test stands at
    // the end because `w` equals `first` at the start and would stop the loop at once.
    do {
        // The chain also holds widgets that Tab passes over, such as labels, and unnamed helpers;
        // these are dropped. Hidden and disabled controls are not filtered out, so a greyed button
        // still appears in the list.
        if ((w->focusPolicy() & Qt::TabFocus) && !w->objectName().isEmpty() && w->window() == first->window())
            names << w->objectName();
        w = w->nextInFocusChain();
    } while (w && w != first);
    return names;
}

// Plain-text labels whose text is wider than the room inside them.
QStringList overflowing_labels(const QWidget* window) {
    // Collects each overflow instead of stopping at the first, so one failing run shows all the
    // texts that need attention.
    QStringList overflowing;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        // Rich text is skipped because text() would return its markup and the tags would be
        // measured too. Only a label set to Qt::RichText is recognised; one left on automatic
        // detection is measured as it stands. Picture labels have no text and drop out as empty.
        if (label->text().isEmpty() || label->textFormat() == Qt::RichText || !label->isVisibleTo(window)) continue;
        const int needed = label->fontMetrics().horizontalAdvance(label->text());
        // contentsRect() already leaves out the frame line, so a bordered label has less room than
        // its geometry suggests. The text is measured as a single line, without wrapping.
        if (needed > label->contentsRect().width())
            overflowing << QStringLiteral("%1 \"%2\" needs %3 px, has %4")
                               .arg(label->objectName(), label->text())
                               .arg(needed)
                               .arg(label->contentsRect().width());
    }
    return overflowing;
}

QStringList panel_lines(const QLabel* panel) {
    // The panel holds HTML, so it is turned back into plain text before the comparison with the
    // reference lines. Line breaks and paragraph ends both become a newline here, and a break at
    // the very end gives one more, empty entry.
    return QTextDocumentFragment::fromHtml(panel->text()).toPlainText().split(QLatin1Char('\n'));
}

}  // namespace

// Qt Test runs the private slots in the order of declaration and feeds each `_data` slot's rows to
// the slot of the same name. The tests share no members: those that need the program build their
// own ProgramRun.
class LayoutTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepare_application(); }

    // Comes before the fit checks because their widths mean something only when these fonts are
    // really the ones in use.
    void fonts_resolve_to_the_ipa_fonts();
    void main_window_places_and_looks();
    void main_window_before_its_first_activation();
    void main_window_menu();
    void result_texts_fit_their_labels_data();
    void result_texts_fit_their_labels();
    void settings_dialog_places_and_tab_order();
    void explanation_window();
    void holiday_list_window();
    void version_window();
};

void LayoutTest::fonts_resolve_to_the_ipa_fonts() {
    // QFontInfo reports the font the system actually matched, while QFont::family() only repeats
    // the requested name. A missing font would therefore show up here and not in the later family
    // comparisons.
    QCOMPARE(QFontInfo(ms_gothic(9)).family(), QStringLiteral("IPAGothic"));
    QCOMPARE(QFontInfo(ms_pgothic(9)).family(), QStringLiteral("IPAPGothic"));
}

void LayoutTest::main_window_places_and_looks() {
    ProgramRun run;
    HONGAMEN* window = run.start();
    QVERIFY(window);

    QCOMPARE(window->windowTitle(), QStringLiteral("パルボ"));
    // The central widget is measured, not the window, so that the menu bar does not count. The
    // expected size is 423 by 359 pixels.
    QCOMPARE(window->centralWidget()->size(), twips_size(6345, 5385));
    QCOMPARE(background_of(window->centralWidget()), kMainGreen);

    // One table covers controls with different parents: those in a frame count from the frame's
    // corner, the others from the central area. That is why Label5 and Label12 can both have top
    // 240.
    const QString wrong = misplaced(
        window,
        {
            {"Label10", 105, 405, 1215, 255},  {"Label1", 1320, 360, 1815, 300},   {"Text1", 1350, 390, 1740, 220},
            {"Label2", 3240, 360, 855, 300},   {"Command4", 4200, 120, 1095, 375}, {"Command5", 4200, 495, 1095, 375},
            {"Image1", 1920, 760, 510, 480},   {"Label11", 105, 1395, 1215, 255},  {"Label3", 1320, 1320, 2415, 375},
            {"Label4", 3840, 1320, 1095, 375}, {"Label5", 120, 240, 4575, 255},    {"Label6", 120, 540, 4575, 255},
            {"Label7", 120, 840, 4575, 255},   {"Label8", 120, 1140, 4575, 255},   {"Label9", 120, 1440, 4575, 255},
            {"Label12", 120, 240, 855, 255},   {"Label13", 120, 500, 855, 255},    {"Label14", 120, 750, 855, 255},
            {"Label15", 120, 1000, 855, 255},  {"Label19", 120, 280, 550, 255},    {"Label18", 60, 165, 3165, 195},
            {"Label17", 60, 360, 3165, 285},   {"Label16", 60, 645, 3165, 285},    {"Label21", 60, 930, 3165, 225},
            {"Label22", 60, 1150, 3165, 225},  {"Command1", 5040, 4425, 975, 375}, {"Command2", 5040, 4800, 975, 375},
        });
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));

    // The frames that hold the reasons, the settings and the year display.
    QCOMPARE(label(window, 5)->parentWidget()->geometry(), twips_rect(120, 1920, 4815, 1815));
    // The frame is reached through a label inside it, so the line also checks that the label is a
    // child of the frame with this geometry.
    QCOMPARE(label(window, 12)->parentWidget()->geometry(), twips_rect(5040, 1920, 1095, 1335));
    QCOMPARE(label(window, 19)->parentWidget()->geometry(), twips_rect(5160, 3360, 855, 615));
    QCOMPARE(label(window, 18)->parentWidget()->geometry(), twips_rect(120, 3840, 3315, 1455));
    QCOMPARE(background_of(label(window, 5)->parentWidget()), kMainGreen);

    // Borders, alignment, colours and fonts.
    for (int n : {1, 2, 3, 4}) QCOMPARE(label(window, n)->frameShape(), QFrame::Box);
    for (int n : {5, 10, 12, 16, 19}) QCOMPARE(label(window, n)->frameShape(), QFrame::NoFrame);
    // alignment() joins horizontal and vertical flags in one value, so the single flag is tested
    // with & and not by equality.
    QVERIFY(label(window, 10)->alignment() & Qt::AlignRight);
    QVERIFY(label(window, 11)->alignment() & Qt::AlignRight);
    QVERIFY(!label(window, 10)->autoFillBackground());
    QVERIFY(!label(window, 11)->autoFillBackground());
    for (int n : {1, 2, 4, 19}) QVERIFY(label(window, n)->alignment() & Qt::AlignHCenter);
    QVERIFY(label(window, 3)->alignment() & Qt::AlignLeft);
    for (int n : {1, 5, 12, 17}) QCOMPARE(background_of(label(window, n)), QColor(Qt::white));
    QCOMPARE(label(window, 1)->font().family(), ms_pgothic(9).family());
    // pointSizeF() keeps the fraction; pointSize() would round 9.75 to a whole number.
    QCOMPARE(label(window, 1)->font().pointSizeF(), 9.75);
    for (int n : {3, 4}) {
        QCOMPARE(label(window, n)->font().pointSizeF(), 11.25);
        QVERIFY(label(window, n)->font().bold());
    }
    QVERIFY(label(window, 19)->font().bold());
    QLineEdit* box = entry_box(window);
    // The box has no border of its own because Label1 supplies it: Text1 starts 30 twips, or 2
    // pixels, to the right of and below Label1's corner.
    QVERIFY(!box->hasFrame());
    // Base is the role a line edit fills its text field with.
    QCOMPARE(box->palette().color(QPalette::Base), QColor(192, 255, 255));
    QVERIFY(box->font().bold());
    QCOMPARE(box->font().pointSizeF(), 9.0);
    QVERIFY(box->alignment() & Qt::AlignLeft);

    // The drawn arrow.
    const QPixmap arrow = child<QLabel>(window, "Image1")->pixmap();
    // Matches Image1's place in the table: 510 by 480 twips are 34 by 32 pixels, so the picture
    // fills its label without scaling.
    QCOMPARE(arrow.size(), QSize(34, 32));
    const QImage picture = arrow.toImage();
    // The picture has its own ground colour, slightly different from the window's (192, 255, 192).
    // The comparison is exact, so the two must not be swapped.
    QCOMPARE(picture.pixelColor(0, 0), QColor(185, 255, 185));
    QCOMPARE(picture.pixelColor(17, 10), QColor(Qt::black));  // shaft
    QCOMPARE(picture.pixelColor(17, 22), QColor(Qt::black));  // head

    // Captions and instruction lines, byte for byte.
    QCOMPARE(label_text(window, 10), QStringLiteral("年月日："));
    QCOMPARE(label_text(window, 11), QStringLiteral("パルボ："));
    QCOMPARE(label_text(window, 18), QStringLiteral(" ● 年月日は西暦8桁 OR 元号6桁"));
    // The indent mixes plain and full-width spaces. An editor or formatter that evens them out
    // makes this comparison fail.
    QCOMPARE(label_text(window, 17), QStringLiteral(" 　     例： 20190901  OR R010901"));
    QCOMPARE(label_text(window, 16), QStringLiteral(" ● 入力+ｴﾝﾀｰで計算表示されます。"));
    QCOMPARE(label_text(window, 21), QStringLiteral(" ● ▼▲は前月／翌月での同日で計算｡"));
    QCOMPARE(label_text(window, 22), QStringLiteral(" 　  月末で入力すると以後月末で計算。"));
    QCOMPARE(label_text(window, 15), QStringLiteral(" 1/1～1/3"));
    QCOMPARE(button(window, "Command1")->text(), QStringLiteral("ﾘｾｯﾄ"));
    QCOMPARE(button(window, "Command2")->text(), QStringLiteral("終了"));
    QCOMPARE(button(window, "Command4")->text(), QStringLiteral("▲翌月同日"));
    QCOMPARE(button(window, "Command5")->text(), QStringLiteral("▼前月同日"));

    QCOMPARE(tab_order(box), (QStringList{"Text1", "Command1", "Command4", "Command5", "Command2"}));
    // Labels still empty or hidden at this point are passed over; result_texts_fit_their_labels
    // measures them once they are filled.
    const QStringList overflowing = overflowing_labels(window);
    QVERIFY2(overflowing.isEmpty(), qPrintable(overflowing.join(QLatin1Char('\n'))));
}

void LayoutTest::main_window_before_its_first_activation() {
    ProgramRun run;
    // Built directly instead of through run.start(), so only what the constructor sets up is seen.
    HONGAMEN window(run.module, run.folder, run.windows->activation());  // loaded, never shown
    // isHidden() is true for a child of an unshown window only if the child itself was hidden.
    // isVisible() would be false for every control here and prove nothing.
    QVERIFY(entry_box(&window)->isHidden());
    for (int n : {12, 13, 14, 15}) QVERIFY(label(&window, n)->isHidden());
    QVERIFY(label_text(&window, 19).isEmpty());
    QVERIFY(!button(&window, "Command4")->isEnabled());
    QVERIFY(!button(&window, "Command5")->isEnabled());
}

void LayoutTest::main_window_menu() {
    ProgramRun run;
    HONGAMEN* window = run.start();
    QVERIFY(window);
    QCOMPARE(child<QAction>(window, "M1")->text(), QStringLiteral("設定(&S)"));
    QAction* help = child<QAction>(window, "M3");
    QCOMPARE(help->text(), QStringLiteral("ﾍﾙﾌﾟ(&H)"));
    const QList<QAction*> entries = help->menu()->actions();
    // The separator is an action too and counts as one of the three. The check also guards the
    // indexing below, since a failed QCOMPARE leaves the test.
    QCOMPARE(entries.size(), 3);
    QCOMPARE(entries[0]->objectName(), QStringLiteral("M31"));
    QCOMPARE(entries[0]->text(), QStringLiteral("説明(&H)"));
    QCOMPARE(entries[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
    QVERIFY(entries[1]->isSeparator());
    QCOMPARE(entries[2]->objectName(), QStringLiteral("M33"));
    QCOMPARE(entries[2]->text(), QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報(&V)"));
    QCOMPARE(entries[2]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_V));
}

void LayoutTest::result_texts_fit_their_labels_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("typed");
    // 3 to 5 May 2000 are holidays from Wednesday to Friday, and the weekend of the 6th and 7th
    // follows: five days in a row, as many as there are labels from Label5 to Label9. The next row
    // differs only in the fifth field, 1 against 2.
    QTest::newRow("five skipped days, Western") << QByteArray("1,2,4,8,1,,,\r\n") << QStringLiteral("20000503");
    QTest::newRow("five skipped days, era") << QByteArray("1,2,4,8,2,,,\r\n") << QStringLiteral("20000503");
    // R01 is 2019: 2 November is a Saturday, the 3rd a holiday on a Sunday, and Monday the 4th its
    // substitute.
    QTest::newRow("substitute holiday, era") << QByteArray("1,2,4,8,2,,,\r\n") << QStringLiteral("R011102");
    // H30 is 2018, and 29 December is a Saturday, so the weekend runs up to the turn of the year.
    QTest::newRow("New Year, era") << QByteArray("1,2,4,8,2,,,\r\n") << QStringLiteral("H301229");
    // S63 is 1988; 29 April is a holiday on a Friday, followed by a weekend.
    QTest::newRow("Showa, era") << QByteArray("1,2,4,8,2,,,\r\n") << QStringLiteral("S630429");
}

void LayoutTest::result_texts_fit_their_labels() {
    QFETCH(QByteArray, settings);
    QFETCH(QString, typed);

    ProgramRun run;
    // Written before start(), so that the file is in place when the program comes up.
    run.write_settings_file(settings);
    HONGAMEN* window = run.start();
    QVERIFY(window);
    type_and_enter(window, typed);
    // Without a result the labels would be empty, overflowing_labels would skip them, and the test
    // would pass without having measured anything.
    QVERIFY(!label_text(window, 5).isEmpty());
    QStringList overflowing = overflowing_labels(window);
    // And once more after a month step, which shows dates in the other pattern.
    QTest::mouseClick(button(window, "Command4"), Qt::LeftButton);
    // Appended to the first list, so a failure reports the texts of both states together.
    overflowing << overflowing_labels(window);
    QVERIFY2(overflowing.isEmpty(), qPrintable(overflowing.join(QLatin1Char('\n'))));
}

void LayoutTest::settings_dialog_places_and_tab_order() {
    ProgramRun run;
    QVERIFY(run.start());
    JOGAI* dialog = run.open_settings_dialog();
    QVERIFY(dialog);

    QCOMPARE(dialog->windowTitle(), QStringLiteral("設定"));
    QCOMPARE(dialog->size(), twips_size(2700, 3105));
    QCOMPARE(background_of(dialog), QColor(255, 224, 192));
    // Check1 to Check4 and Option1 and Option2 count from their own frames. Option1 at top 240 in
    // the frame at 2160 stands 2400 twips, or 160 pixels, below the dialog's top.
    const QString wrong = misplaced(dialog, {
                                                {"Check1", 120, 360, 1095, 255},
                                                {"Check2", 120, 720, 1095, 255},
                                                {"Check3", 120, 1080, 1095, 255},
                                                {"Check4", 120, 1440, 1095, 255},
                                                {"Option1", 120, 240, 855, 180},
                                                {"Option2", 120, 480, 855, 180},
                                                {"Command1", 1680, 2040, 855, 375},
                                                {"Command2", 1680, 2520, 855, 375},
                                            });
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    auto* check1 = child<QCheckBox>(dialog, "Check1");
    auto* option1 = child<QRadioButton>(dialog, "Option1");
    QCOMPARE(check1->parentWidget()->geometry(), twips_rect(120, 120, 1335, 1815));
    QCOMPARE(option1->parentWidget()->geometry(), twips_rect(120, 2160, 1335, 795));
    const QColor yellow(255, 255, 192);
    QCOMPARE(background_of(check1->parentWidget()), yellow);
    QCOMPARE(background_of(check1), yellow);
    QCOMPARE(background_of(option1), yellow);

    const QStringList captions = {child<QCheckBox>(dialog, "Check1")->text(),
                                  child<QCheckBox>(dialog, "Check2")->text(),
                                  child<QCheckBox>(dialog, "Check3")->text(),
                                  child<QCheckBox>(dialog, "Check4")->text(),
                                  option1->text(),
                                  child<QRadioButton>(dialog, "Option2")->text(),
                                  button(dialog, "Command1")->text(),
                                  button(dialog, "Command2")->text()};
    // Full-width and half-width letters are distinct characters here. The fourth caption has no
    // leading space, unlike Label15 in the main window.
    QCOMPARE(captions, (QStringList{"土曜日", "日曜日", "祝祭日", "1/1～1/3", "西暦", "元号", "ＯＫ", "ｷｬﾝｾﾙ"}));
    // Each caption fits beside its tick box or option mark.
    for (const char* name : {"Check1", "Check2", "Check3", "Check4", "Option1", "Option2"}) {
        const QAbstractButton* box = child<QAbstractButton>(dialog, name);
        QStyleOptionButton option;
        // Copies the button's rectangle, font metrics and state into the option. Without it the
        // rectangle would be empty and the style could not work out the room for the caption.
        option.initFrom(box);
        const bool is_check = qobject_cast<const QCheckBox*>(box) != nullptr;
        // The style takes the tick box or option mark off the button's rectangle and returns what
        // is left for the text. Each kind of button has its own element, hence the choice.
        const QRect room = box->style()->subElementRect(
            is_check ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option, box);
        QVERIFY2(box->fontMetrics().horizontalAdvance(box->text()) <= room.width(), name);
    }
    // The tick boxes come last and in descending order, so this sequence differs from the order in
    // which the controls are read on screen.
    QCOMPARE(tab_order(button(dialog, "Command1")),
             (QStringList{"Command1", "Command2", "Option1", "Option2", "Check4", "Check3", "Check2", "Check1"}));
}

void LayoutTest::explanation_window() {
    ProgramRun run;
    HONGAMEN* window = run.start();
    QVERIFY(window);
    // Declared after `run`, so it is destroyed before it when the test ends, also when a failed
    // check returns early.
    SETSUMEI explanation(run.windows->activation(), window);
    explanation.show();
    // A widget has the focus only while its window is active, so the hasFocus() check below
    // depends on this wait.
    QVERIFY(wait_until_active(&explanation));

    QCOMPARE(explanation.windowTitle(), QStringLiteral("説明"));
    QCOMPARE(explanation.size(), twips_size(5520, 7560));
    QCOMPARE(background_of(&explanation), QColor(192, 192, 255));
    const QString wrong = misplaced(&explanation, {
                                                      {"Label1", 255, 120, 5160, 6855},
                                                      {"Label2", 120, 120, 135, 6855},
                                                      {"Command2", 240, 7080, 1335, 375},
                                                      {"Command1", 4560, 7080, 855, 375},
                                                  });
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    QCOMPARE(background_of(label(&explanation, 1)), QColor(255, 255, 192));
    QCOMPARE(background_of(label(&explanation, 2)), QColor(255, 255, 192));
    QCOMPARE(button(&explanation, "Command2")->text(), QStringLiteral("祝祭日確認"));
    QCOMPARE(button(&explanation, "Command1")->text(), QStringLiteral("閉じる"));
    QVERIFY(button(&explanation, "Command1")->hasFocus());
    QCOMPARE(tab_order(button(&explanation, "Command1")), (QStringList{"Command1", "Command2"}));

    QLabel* panel = label(&explanation, 1);
    QCOMPARE(panel_lines(panel), text_lines(kExplanationText));
    // The panel is 6855 twips, or 457 pixels, high. Lines of 12 pixels need 444 and fit, while
    // lines of 13 would need 481. sizeHint() is used because it measures the laid-out text, not
    // its markup.
    QVERIFY2(panel->sizeHint().height() <= panel->height(), "the 37 lines do not fit");
    QVERIFY2(panel->sizeHint().width() <= panel->width(), "a line is too wide");
}

void LayoutTest::holiday_list_window() {
    ProgramRun run;
    HONGAMEN* window = run.start();
    QVERIFY(window);
    SAIJITSU holidays(run.windows->activation(), window);
    holidays.show();
    QVERIFY(wait_until_active(&holidays));

    QCOMPARE(holidays.windowTitle(), QStringLiteral("祝祭日確認"));
    QCOMPARE(holidays.size(), twips_size(5655, 4530));
    QCOMPARE(background_of(&holidays), QColor(192, 192, 255));
    const QString wrong = misplaced(&holidays, {{"Label1", 120, 120, 5415, 3855}, {"Command1", 4680, 4080, 735, 375}});
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    QCOMPARE(background_of(label(&holidays, 1)), QColor(255, 255, 192));
    QVERIFY(button(&holidays, "Command1")->hasFocus());
    QCOMPARE(button(&holidays, "Command1")->font().family(), ms_pgothic(9).family());

    QLabel* panel = label(&holidays, 1);
    QCOMPARE(panel->font().family(), ms_gothic(9).family());
    QCOMPARE(panel->font().pointSizeF(), 9.0);
    const QStringList lines = text_lines(kHolidayListText);
    QCOMPARE(panel_lines(panel), lines);
    // Also makes sure that the indices 4 to 19 used below exist.
    QCOMPARE(lines.size(), 21);  // twenty lines and the empty rest after the last break
    QVERIFY2(panel->sizeHint().height() <= panel->height(), "the 20 lines do not fit");
    QVERIFY2(panel->sizeHint().width() <= panel->width(), "a line is too wide");

    // In the fixed-pitch font the colons of lines 5 to 20 stand in one column.
    const QFontMetrics metrics(panel->font());
    QSet<int> colon_positions;
    for (int i = 4; i < 20; ++i)
        colon_positions << metrics.horizontalAdvance(lines[i].section(QStringLiteral("："), 0, 0));
    // The set keeps equal widths once, so a single entry means that all sixteen lines agree.
    QCOMPARE(colon_positions.size(), 1);
}

void LayoutTest::version_window() {
    ProgramRun run;
    HONGAMEN* window = run.start();
    QVERIFY(window);
    VER version(run.windows->activation(), window);
    version.show();
    QVERIFY(wait_until_active(&version));

    QCOMPARE(version.windowTitle(), QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報"));
    QCOMPARE(version.size(), twips_size(4005, 1305));
    QCOMPARE(background_of(&version), QColor(0, 0, 192));
    QVERIFY(!(version.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(version.windowFlags() & Qt::WindowMinimizeButtonHint));
    const QString wrong = misplaced(&version, {
                                                  {"Label1", 240, 240, 1815, 255},
                                                  {"Label2", 720, 600, 1815, 255},
                                                  {"Label3", 2280, 240, 1335, 255},
                                                  {"Label4", 960, 960, 2055, 255},
                                                  {"Command1", 3120, 600, 735, 375},
                                              });
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    QCOMPARE(label_text(&version, 1), QStringLiteral("パルボ"));
    QCOMPARE(label_text(&version, 2), QStringLiteral("Version ： ３．２０"));
    QCOMPARE(label_text(&version, 3), QStringLiteral("For Windows"));
    // Only the presence of a text is required, so its wording can change without touching this
    // test.
    QVERIFY(!label_text(&version, 4).isEmpty());
    for (int n = 1; n <= 4; ++n) {
        // The labels must not fill their own background, or they would cover the window's dark
        // blue. WindowText is the role a label draws its text with.
        QVERIFY(!label(&version, n)->autoFillBackground());
        QCOMPARE(label(&version, n)->palette().color(QPalette::WindowText), QColor(255, 255, 0));
    }
    QVERIFY(label(&version, 1)->font().bold());
    QVERIFY(label(&version, 2)->font().bold());
    QVERIFY(button(&version, "Command1")->hasFocus());
    const QStringList overflowing = overflowing_labels(&version);
    QVERIFY2(overflowing.isEmpty(), qPrintable(overflowing.join(QLatin1Char('\n'))));
}

// Supplies main(), which creates the application object and runs the slots. The .moc include after
// it is needed because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
