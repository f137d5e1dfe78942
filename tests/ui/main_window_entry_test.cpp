// The main window's date entry: the first start, the typed-date walk, the
// messages and the box after them, the Down-arrow and Delete keys, the click
// on the date label and the menu shortcuts inside the entry box.
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "ui_test_support.h"

using namespace parubo::ui;
using namespace parubo::ui::testing;

// Drives the main window with simulated keys and clicks, then reads back its labels, entry box,
// focus, buttons and the values in the run's module. Each test builds its own ProgramRun, so no
// window or settings pass from one test to the next. A slot ending in _data feeds its rows to the
// slot of the same name, which runs once per row. Steps that open a message box or another window
// are passed as a callback to messages_during or with_modals, which return what appeared.
class MainWindowEntryTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this once before the first test, so the preparation is done before a window is
    // created.
    void initTestCase() { prepare_application(); }

    void first_start_without_settings_file();
    void typed_date_walk();
    void messages_leave_box_emptied_and_buttons_as_they_were_data();
    void messages_leave_box_emptied_and_buttons_as_they_were();
    void first_key_after_activation_replaces_the_old_text();
    void down_arrow_hides_box_and_label_click_brings_it_back();
    void delete_key_clears_date_but_keeps_weekday();
    void menu_shortcuts_work_inside_entry_box_data();
    void menu_shortcuts_work_inside_entry_box();
    void tab_out_of_the_box_hides_it();
};

void MainWindowEntryTest::first_start_without_settings_file() {
    ProgramRun run;
    HONGAMEN* window = run.start();
    // QVERIFY returns from the test when the pointer is null, so the lines below can use the
    // window.
    QVERIFY(window);

    for (int n : {12, 13, 14, 15})
        QVERIFY2(label(window, n)->isVisible(), qPrintable(QStringLiteral("Label%1").arg(n)));
    QCOMPARE(label_text(window, 19), QStringLiteral("西暦"));
    QVERIFY(!button(window, "Command4")->isEnabled());
    QVERIFY(!button(window, "Command5")->isEnabled());
    QLineEdit* box = entry_box(window);
    QVERIFY(box->isVisible());
    QVERIFY(box->text().isEmpty());
    QVERIFY(box->hasFocus());
    // The test wrote no settings file, so this content comes from the start itself. Its first
    // field, 1, keeps Saturdays on the list, and its fifth, 1, goes with the 西暦 shown in label 19.
    QCOMPARE(run.settings_file(), QByteArray("1,2,4,8,1,,,\r\n"));
}

void MainWindowEntryTest::typed_date_walk() {
    ProgramRun run;
    HONGAMEN* window = run.start();
    QVERIFY(window);

    const auto messages = messages_during([&] { type_and_enter(window, QStringLiteral("20191102")); });
    QVERIFY(messages.empty());

    // The first date after an activation shows in the load's pattern.
    QCOMPARE(label_text(window, 1), QStringLiteral("2019年11月02日"));
    QCOMPARE(label_text(window, 2), QStringLiteral("土曜日"));
    // 2 November 2019 is a Saturday, the 3rd a Sunday and also Culture Day, and the 4th its
    // substitute holiday. The first day left is Tuesday the 5th.
    QVERIFY(label_text(window, 3).contains(QStringLiteral("2019/11/05")));
    QCOMPARE(label_text(window, 4), QStringLiteral("火曜日"));
    // Three days are passed over, the 2nd to the 4th, so three lines are filled and labels 8 and 9
    // stay empty.
    for (int n : {5, 6, 7}) QVERIFY2(!label_text(window, n).isEmpty(), qPrintable(QStringLiteral("Label%1").arg(n)));
    QVERIFY(label_text(window, 8).isEmpty());
    QVERIFY(label_text(window, 9).isEmpty());

    QLineEdit* box = entry_box(window);
    QVERIFY(!box->isVisible());
    QCOMPARE(box->text(), QStringLiteral("20191102"));  // hidden, not emptied
    QVERIFY(button(window, "Command4")->isEnabled());
    QVERIFY(button(window, "Command5")->isEnabled());
    QVERIFY(button(window, "Command1")->hasFocus());

    // One month on from 2 November is 2 December 2019, a Monday. Nothing has to be passed over, so
    // label 3 gives the same date as label 1. Label 1 now uses slashes, unlike the first date
    // after an activation.
    QTest::mouseClick(button(window, "Command4"), Qt::LeftButton);
    QCOMPARE(label_text(window, 1), QStringLiteral("2019/12/02"));
    QCOMPARE(label_text(window, 2), QStringLiteral("月曜日"));
    QVERIFY(label_text(window, 3).contains(QStringLiteral("2019/12/02")));
    // The month step empties the box while it is hidden, whereas Enter had left the typed text in
    // it.
    QVERIFY(box->text().isEmpty());
    QVERIFY(!box->isVisible());
}

void MainWindowEntryTest::messages_leave_box_emptied_and_buttons_as_they_were_data() {
    QTest::addColumn<bool>("date_before");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");

    QTest::newRow("empty box at start") << false << QString() << QStringLiteral("入力してください！");
    // Seven characters is the length of an era date such as H310501, but here no era letter leads
    // them.
    QTest::newRow("seven digits") << false << QStringLiteral("2019091") << QStringLiteral("月日不正！");
    // 2019 is not a leap year, so 29 February does not exist.
    QTest::newRow("no such day") << false << QStringLiteral("20190229") << QStringLiteral("月日不正！");
    // This row and the next sit one day past each limit: H310501 is the day after the last Heisei
    // date, R010430 the day before the first Reiwa one.
    QTest::newRow("Heisei too late") << false << QStringLiteral("H310501") << QStringLiteral("平成はH310430までです！");
    QTest::newRow("Reiwa too early") << false << QStringLiteral("R010430") << QStringLiteral("令和はR010501からです！");
    // With a date on show the month buttons stay enabled through the message.
    QTest::newRow("bad length after a date") << true << QStringLiteral("123") << QStringLiteral("月日不正！");
    QTest::newRow("bad month after a date") << true << QStringLiteral("20191301") << QStringLiteral("月日不正！");
}

void MainWindowEntryTest::messages_leave_box_emptied_and_buttons_as_they_were() {
    QFETCH(bool, date_before);
    QFETCH(QString, typed);
    QFETCH(QString, message);

    ProgramRun run;
    HONGAMEN* window = run.start();
    QVERIFY(window);
    // Entering a date hides the box, so it has to come back before the next entry. A click on the
    // date label would also bring it back, but would disable the month buttons this row needs
    // enabled.
    if (date_before) {
        type_and_enter(window, QStringLiteral("20191102"));
        // ｷｬﾝｾﾙ in the settings dialog brings the box back and keeps the buttons.
        QVERIFY(run.open_settings_dialog());
        QVERIFY(run.leave_settings_dialog("Command2"));
        QVERIFY(entry_box(window)->isVisible());
    }
    // Taken before the refused entry, as the state the message must leave untouched.
    const QString date_label = label_text(window, 1);
    const bool buttons_enabled = button(window, "Command4")->isEnabled();
    // Confirms that the set-up reached the state the row asks for; otherwise the later comparison
    // could pass with the wrong starting point.
    QCOMPARE(buttons_enabled, date_before);

    const auto messages = messages_during([&] { type_and_enter(window, typed); });
    // Must come before messages[0] is read: on an empty list the test ends here.
    QCOMPARE(messages.size(), std::size_t{1});
    QCOMPARE(messages[0].text, message);
    QCOMPARE(messages[0].title, QStringLiteral("Check"));
    QCOMPARE(messages[0].icon, QMessageBox::Warning);
    QCOMPARE(messages[0].button_count, 1);
    QVERIFY(messages[0].ok_button);

    QLineEdit* box = entry_box(window);
    QVERIFY(box->isVisible());
    QVERIFY(box->text().isEmpty());
    QVERIFY(box->hasFocus());
    QCOMPARE(label_text(window, 1), date_label);
    QCOMPARE(button(window, "Command4")->isEnabled(), buttons_enabled);
    QCOMPARE(button(window, "Command5")->isEnabled(), buttons_enabled);

    // The box takes the next date normally.
    type_and_enter(window, QStringLiteral("20190901"));
    QCOMPARE(label_text(window, 2), QStringLiteral("日曜日"));
}

void MainWindowEntryTest::first_key_after_activation_replaces_the_old_text() {
    ProgramRun run;
    HONGAMEN* window = run.start();
    QVERIFY(window);
    type_and_enter(window, QStringLiteral("20191102"));

    // Closing the explanation window is an activation: the box comes back with
    // its last text, and the first key starts a new entry.
    with_modals([&] { QTest::keyClick(button(window, "Command1"), Qt::Key_H, Qt::ControlModifier); }, close_by_button);
    QVERIFY(wait_until_active(window));
    QLineEdit* box = entry_box(window);
    QVERIFY(box->isVisible());
    QCOMPARE(box->text(), QStringLiteral("20191102"));
    QCOMPARE(window->SAINYURYOKU(), 1);

    // Only the first key drops the old text. If none did, the box would hold 201911022019; if each
    // did, only 9 would be left.
    QTest::keyClicks(box, QStringLiteral("2019"));
    QCOMPARE(box->text(), QStringLiteral("2019"));
    QCOMPARE(window->SAINYURYOKU(), 0);
}

void MainWindowEntryTest::down_arrow_hides_box_and_label_click_brings_it_back() {
    ProgramRun run;
    HONGAMEN* window = run.start();
    QVERIFY(window);
    type_and_enter(window, QStringLiteral("20190131"));  // a month end
    QVERIFY(label(window, 1)->isVisible());

    // The click empties the box as well as showing it, while an activation brings the box back
    // with its last text.
    QTest::mouseClick(label(window, 1), Qt::LeftButton);
    QLineEdit* box = entry_box(window);
    QVERIFY(box->isVisible());
    QVERIFY(box->hasFocus());
    QVERIFY(box->text().isEmpty());
    QVERIFY(label_text(window, 1).isEmpty());
    QVERIFY(label_text(window, 2).isEmpty());
    QVERIFY(!label_text(window, 3).isEmpty());  // results stay
    QVERIFY(!button(window, "Command4")->isEnabled());
    QVERIFY(!button(window, "Command5")->isEnabled());
    QVERIFY(!run.module.NENGAPPI);
    // Entering 31 January, the last day of its month, set this to 1.
    QCOMPARE(run.module.GETSUMATSU, 1);  // month-end mode outlives the click

    QTest::keyClicks(box, QStringLiteral("2019"));
    // Down hides the box without clearing it and sets SAINYURYOKU to 1, the value also seen after
    // an activation.
    QTest::keyClick(box, Qt::Key_Down);
    QVERIFY(!box->isVisible());
    QCOMPARE(box->text(), QStringLiteral("2019"));
    QVERIFY(button(window, "Command1")->hasFocus());
    QCOMPARE(window->SAINYURYOKU(), 1);

    // Label 1 is empty by now but must still take the click, which discards the 2019 left in the
    // hidden box.
    QTest::mouseClick(label(window, 1), Qt::LeftButton);
    QVERIFY(box->isVisible());
    QVERIFY(box->text().isEmpty());
    QVERIFY(box->hasFocus());
}

void MainWindowEntryTest::delete_key_clears_date_but_keeps_weekday() {
    ProgramRun run;
    HONGAMEN* window = run.start();
    QVERIFY(window);
    type_and_enter(window, QStringLiteral("20191102"));
    // Brings the box back with the month buttons still enabled, so the checks after Delete show
    // that the key itself disabled them.
    QVERIFY(run.open_settings_dialog());
    QVERIFY(run.leave_settings_dialog("Command2"));  // ｷｬﾝｾﾙ: buttons stay on
    QVERIFY(button(window, "Command4")->isEnabled());

    QLineEdit* box = entry_box(window);
    QTest::keyClick(box, Qt::Key_Delete);
    QVERIFY(box->text().isEmpty());
    QVERIFY(box->isVisible());
    QVERIFY(label_text(window, 1).isEmpty());
    // Delete leaves the weekday standing, whereas a click on the date label clears it with the
    // date.
    QCOMPARE(label_text(window, 2), QStringLiteral("土曜日"));
    QVERIFY(!button(window, "Command4")->isEnabled());
    QVERIFY(!button(window, "Command5")->isEnabled());
    QVERIFY(!run.module.NENGAPPI);
    QCOMPARE(run.module.NYURYOKUCHI, 0L);
}

void MainWindowEntryTest::menu_shortcuts_work_inside_entry_box_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("window_name");
    QTest::newRow("Ctrl+V opens the version window, no paste") << int(Qt::Key_V) << QStringLiteral("VER");
    QTest::newRow("Ctrl+H opens the explanation window") << int(Qt::Key_H) << QStringLiteral("SETSUMEI");
}

void MainWindowEntryTest::menu_shortcuts_work_inside_entry_box() {
    QFETCH(int, key);
    QFETCH(QString, window_name);

    ProgramRun run;
    HONGAMEN* window = run.start();
    QVERIFY(window);
    // Ctrl+V is also the line edit's own paste key. With text on the clipboard, a paste would
    // change the 2019 in the box and fail the check below.
    QGuiApplication::clipboard()->setText(QStringLiteral("PASTED"));
    QLineEdit* box = entry_box(window);
    QTest::keyClicks(box, QStringLiteral("2019"));

    const QStringList opened =
        with_modals([&] { QTest::keyClick(box, static_cast<Qt::Key>(key), Qt::ControlModifier); }, close_by_button);
    QCOMPARE(opened, QStringList{window_name});
    QVERIFY(wait_until_active(window));
    // The half-typed entry survives both the shortcut and the return from the other window.
    QCOMPARE(box->text(), QStringLiteral("2019"));
    QVERIFY(box->isVisible());
    QVERIFY(box->hasFocus());
}

void MainWindowEntryTest::tab_out_of_the_box_hides_it() {
    ProgramRun run;
    HONGAMEN* window = run.start();
    QVERIFY(window);
    QLineEdit* box = entry_box(window);
    QTest::keyClicks(box, QStringLiteral("2019"));
    // Tab moves the focus within the same window, and that hides the box with its text kept, as
    // Down does.
    QTest::keyClick(box, Qt::Key_Tab);
    QVERIFY(!box->isVisible());
    QCOMPARE(box->text(), QStringLiteral("2019"));
    QVERIFY(button(window, "Command1")->hasFocus());
}

// Supplies main(), which creates the application object and runs the test slots. The moc include
// after it is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(MainWindowEntryTest)
#include "main_window_entry_test.moc"
