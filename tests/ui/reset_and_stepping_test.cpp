// ﾘｾｯﾄ and the month buttons as the user meets them in the main window.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "ui_test_support.h"

using namespace parubo::ui;
using namespace parubo::ui::testing;

// Drives the main window with key and mouse events and checks what ﾘｾｯﾄ (Command1) and the month
// buttons (Command4 forward, Command5 back) leave in its labels, entry box and beep count. Each
// test starts a ProgramRun of its own, so a date or mode from one test does not reach the next.
// The month-end tests work as a pair: both enter 2019/01/31 and then 2019/03/15, and differ in
// whether ﾘｾｯﾄ is pressed between the two.
class ResetAndSteppingTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepare_application(); }

    void reset_after_five_skipped_days();
    void reset_right_after_start_only_beeps();
    void reset_from_the_keyboard_after_down_arrow();
    void month_end_mode_outlives_a_later_entry();
    void reset_ends_month_end_mode();
    void step_discards_text_typed_but_not_confirmed();
};

void ResetAndSteppingTest::reset_after_five_skipped_days() {
    ProgramRun run;
    HONGAMEN* window = run.start();
    QVERIFY(window);
    // 2000/05/03 to 05/07: three holidays, a Saturday and a Sunday.
    type_and_enter(window, QStringLiteral("20000503"));
    for (int n = 1; n <= 9; ++n)
        QVERIFY2(!label_text(window, n).isEmpty(), qPrintable(QStringLiteral("Label%1").arg(n)));
    QVERIFY(label_text(window, 3).contains(QStringLiteral("2000/05/08")));

    // Attached after the date is entered, so the count covers the click on ﾘｾｯﾄ alone.
    QSignalSpy beeps(window, &HONGAMEN::alertBeepSounded);
    QTest::mouseClick(button(window, "Command1"), Qt::LeftButton);

    QCOMPARE(beeps.count(), 1);
    for (int n = 1; n <= 9; ++n)
        QVERIFY2(label_text(window, n).isEmpty(), qPrintable(QStringLiteral("Label%1").arg(n)));
    QVERIFY(!button(window, "Command4")->isEnabled());
    QVERIFY(!button(window, "Command5")->isEnabled());
    QLineEdit* box = entry_box(window);
    QVERIFY(box->isVisible());
    QVERIFY(box->text().isEmpty());
    QVERIFY(box->hasFocus());
    QCOMPARE(window->SAINYURYOKU(), 1);

    type_and_enter(window, QStringLiteral("20191102"));
    QVERIFY(label_text(window, 3).contains(QStringLiteral("2019/11/05")));
    // Saturday 2019/11/02 skips three days (2nd, 3rd, 4th) where the first entry skipped five, so
    // Label8, filled then, has to stay empty now.
    QVERIFY(label_text(window, 8).isEmpty());
}

// Nothing has been entered, so the beep is the one effect to see: the box, its focus and the
// labels are as they were at the start.
void ResetAndSteppingTest::reset_right_after_start_only_beeps() {
    ProgramRun run;
    HONGAMEN* window = run.start();
    QVERIFY(window);
    QSignalSpy beeps(window, &HONGAMEN::alertBeepSounded);
    QTest::mouseClick(button(window, "Command1"), Qt::LeftButton);
    QCOMPARE(beeps.count(), 1);
    QVERIFY(entry_box(window)->isVisible());
    QVERIFY(entry_box(window)->hasFocus());
    QVERIFY(label(window, 12)->isVisible());
    QCOMPARE(label_text(window, 19), QStringLiteral("西暦"));
}

void ResetAndSteppingTest::reset_from_the_keyboard_after_down_arrow() {
    ProgramRun run;
    HONGAMEN* window = run.start();
    QVERIFY(window);
    QSignalSpy beeps(window, &HONGAMEN::alertBeepSounded);
    QLineEdit* box = entry_box(window);
    QTest::keyClicks(box, QStringLiteral("2019"));
    // The arrow key hides the box although "2019" is no complete date and was not confirmed.
    QTest::keyClick(box, Qt::Key_Down);
    QVERIFY(!box->isVisible());

    // The focus is on ﾘｾｯﾄ, and Enter presses it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(beeps.count(), 1);
    QVERIFY(box->isVisible());
    QVERIFY(box->text().isEmpty());
}

void ResetAndSteppingTest::month_end_mode_outlives_a_later_entry() {
    ProgramRun run;
    HONGAMEN* window = run.start();
    QVERIFY(window);
    // The last day of January turns month-end mode on.
    type_and_enter(window, QStringLiteral("20190131"));
    // Clicking the date label leads to a second entry without passing through ﾘｾｯﾄ, which would
    // end the mode.
    QTest::mouseClick(label(window, 1), Qt::LeftButton);
    type_and_enter(window, QStringLiteral("20190315"));

    QPushButton* forward = button(window, "Command4");
    QPushButton* back = button(window, "Command5");
    QTest::mouseClick(forward, Qt::LeftButton);
    // The 15th is no month end, yet the step lands on one: 03/15 goes to 04/30 instead of 04/15,
    // then back to 03/31 and 02/28.
    QCOMPARE(label_text(window, 1), QStringLiteral("2019/04/30"));
    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(label_text(window, 1), QStringLiteral("2019/03/31"));
    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(label_text(window, 1), QStringLiteral("2019/02/28"));
    QCOMPARE(label_text(window, 2), QStringLiteral("木曜日"));
}

void ResetAndSteppingTest::reset_ends_month_end_mode() {
    ProgramRun run;
    HONGAMEN* window = run.start();
    QVERIFY(window);
    type_and_enter(window, QStringLiteral("20190131"));
    QTest::mouseClick(button(window, "Command1"), Qt::LeftButton);
    type_and_enter(window, QStringLiteral("20190315"));
    QTest::mouseClick(button(window, "Command4"), Qt::LeftButton);
    // With the mode ended the day of the month is kept: 03/15 goes to 04/15, not to 04/30.
    QCOMPARE(label_text(window, 1), QStringLiteral("2019/04/15"));
}

void ResetAndSteppingTest::step_discards_text_typed_but_not_confirmed() {
    ProgramRun run;
    HONGAMEN* window = run.start();
    QVERIFY(window);
    type_and_enter(window, QStringLiteral("20191102"));
    QVERIFY(run.open_settings_dialog());
    QVERIFY(run.leave_settings_dialog("Command2"));  // box back, buttons still on

    QLineEdit* box = entry_box(window);
    QTest::keyClicks(box, QStringLiteral("2020"));
    QTest::mouseClick(button(window, "Command5"), Qt::LeftButton);

    QVERIFY(!box->isVisible());
    QVERIFY(box->text().isEmpty());
    // One month back from the confirmed 2019/11/02; the unconfirmed "2020" plays no part.
    QCOMPARE(label_text(window, 1), QStringLiteral("2019/10/02"));
}

// The class is defined in this .cpp, so the moc output has to be included below for its slots to
// be found and the program to link.
QTEST_MAIN(ResetAndSteppingTest)
#include "reset_and_stepping_test.moc"
