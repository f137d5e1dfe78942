// The settings dialog: its boxes at opening, ＯＫ, ｷｬﾝｾﾙ and the title bar,
// moving between it and the main window, one dialog at a time, and the main
// window closed or the program ended while the dialog is open.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <csignal>

#include <sys/resource.h>

#include "replace_question.h"
#include "settings_location.h"
#include "ui_test_support.h"

using namespace parubo::ui;
using namespace parubo::ui::testing;

namespace {

// Plays the settings dialog (JOGAI) against the main window (HONGAMEN) and compares the settings
// file, the values in run.module and what both windows show. A click in the dialog changes
// run.module at once. ＯＫ (Command1) writes those values to the file and has the main window clear
// itself; after ｷｬﾝｾﾙ (Command2), the title bar or a plain switch to the main window, the values
// come from the file again. That reload belongs to the main window's activation, so the tests wait
// for it before they look at the outcome.
QCheckBox* check(QWidget* dialog, int n) {
    return child<QCheckBox>(dialog, QStringLiteral("Check%1").arg(n).toLatin1().constData());
}

// Option1 stands for 西暦 and Option2 for 元号; the choice is the fifth field of the file, 1 or 2.
QRadioButton* option(QWidget* dialog, int n) {
    return child<QRadioButton>(dialog, QStringLiteral("Option%1").arg(n).toLatin1().constData());
}

// While it lives no file can grow, so every save fails but reading works:
// a read-only settings file even for root, whom permission bits do not stop.
class NoFileGrowth {
public:
    // The signal is ignored before the limit is set: by default SIGXFSZ ends the process at the
    // first write past the limit, whereas ignored it lets the write fail with an error the program
    // can report.
    NoFileGrowth() : old_handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // Starts from the saved limits so that the hard limit stays as it is; lowering just the
        // soft one lets the destructor raise it again without special rights.
        rlimit none = saved_;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
    }
    // Undone in reverse order: the limit goes back first, so there is no moment when it is 0 with
    // the old signal handling in force.
    ~NoFileGrowth() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, old_handler_);
    }
    // A copy's destructor would lift the limit while the original is still alive.
    NoFileGrowth(const NoFileGrowth&) = delete;
    NoFileGrowth& operator=(const NoFileGrowth&) = delete;

private:
    void (*old_handler_)(int);
    rlimit saved_{};
};

// Starts the program over a five-field SE.DAT (the user's own, which the
// load does not take) and opens the settings dialog with 土曜日 clicked.
JOGAI* dialog_over_unreadable_file(ProgramRun& run, HONGAMEN*& window) {
    run.write_settings_file("0,2,4,8,1\r\n");
    // Starting over this file can bring up a message box, which would hold up the test if nobody
    // answered it; the texts are not checked here.
    messages_during([&] { window = run.start(); });
    // The result is null both when the window and when the dialog is missing, so callers check the
    // two pointers.
    if (!window) return nullptr;
    JOGAI* dialog = run.open_settings_dialog();
    if (dialog) QTest::mouseClick(check(dialog, 1), Qt::LeftButton);
    return dialog;
}

}  // namespace

class SettingsDialogTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepare_application(); }

    void opens_with_the_settings_of_the_file();
    void ok_saves_and_clears_main_window();
    // Not a test in itself: QTest calls a slot ending in _data first and then runs the test of
    // that name once for each row.
    void ok_with_era_display_data();
    void ok_with_era_display();
    void cancel_drops_changes_and_keeps_the_result();
    void enter_in_the_box_brought_back_by_cancel_does_nothing();
    void title_bar_drops_changes_without_touching_modori();
    void moving_to_main_window_and_back_resets_the_boxes();
    void hand_edited_value_survives_ok();
    void ok_that_cannot_save_says_so_once();
    void main_window_reloads_after_a_failed_save();
    void ok_leaves_an_unreadable_settings_file_alone();
    void ok_replaces_an_unreadable_file_when_asked();
    void second_opening_raises_the_open_dialog();
    void second_opening_restores_a_minimised_dialog();
    void leaving_the_dialog_restores_a_minimised_main_window();
    void main_window_closed_while_dialog_open_is_made_anew_data();
    void main_window_closed_while_dialog_open_is_made_anew();
    void end_while_dialog_open_saves_nothing();
};

void SettingsDialogTest::opens_with_the_settings_of_the_file() {
    ProgramRun run;
    QVERIFY(run.start());
    JOGAI* dialog = run.open_settings_dialog();
    QVERIFY(dialog);
    // A new run's file reads 1,2,4,8,1: all four boxes ticked and 西暦 chosen.
    for (int n = 1; n <= 4; ++n) QVERIFY2(check(dialog, n)->isChecked(), qPrintable(QStringLiteral("Check%1").arg(n)));
    QVERIFY(option(dialog, 1)->isChecked());
    QVERIFY(!option(dialog, 2)->isChecked());
    QVERIFY(button(dialog, "Command1")->hasFocus());
}

void SettingsDialogTest::ok_saves_and_clears_main_window() {
    ProgramRun run;
    HONGAMEN* window = run.start();
    QVERIFY(window);
    type_and_enter(window, QStringLiteral("20191102"));
    // Attached after the entry, so that only what the dialog causes is counted.
    QSignalSpy beeps(window, &HONGAMEN::alertBeepSounded);

    JOGAI* dialog = run.open_settings_dialog();
    QVERIFY(dialog);
    QTest::mouseClick(check(dialog, 1), Qt::LeftButton);
    QCOMPARE(parubo::value_of(run.module.DOYOU), 0);  // in memory at once
    QVERIFY(run.leave_settings_dialog("Command1"));

    // The first four fields belong to Check1 to Check4 and hold 1, 2, 4 and 8 when ticked, 0 when
    // not; only the first has changed.
    QCOMPARE(run.settings_file(), QByteArray("0,2,4,8,1,,,\r\n"));
    // Label12 follows the first box and Label13 the second, which was left ticked.
    QVERIFY(!label(window, 12)->isVisible());
    QVERIFY(label(window, 13)->isVisible());
    for (int n = 1; n <= 9; ++n)
        QVERIFY2(label_text(window, n).isEmpty(), qPrintable(QStringLiteral("Label%1").arg(n)));
    QVERIFY(!button(window, "Command4")->isEnabled());
    QVERIFY(entry_box(window)->isVisible());
    QVERIFY(entry_box(window)->text().isEmpty());
    QVERIFY(entry_box(window)->hasFocus());
    QCOMPARE(beeps.count(), 1);
    // No mark of ＯＫ remains once the main window is back, whereas ｷｬﾝｾﾙ leaves SettingsCancelled
    // standing.
    QCOMPARE(run.module.MODORI, parubo::Modori::Nothing);
    QVERIFY(!run.windows->settings_dialog());
}

void SettingsDialogTest::ok_with_era_display_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("date_label");
    // Reiwa began in 2019, so that year is 01, padded to two digits.
    QTest::newRow("Reiwa") << QStringLiteral("20191102") << QStringLiteral("令和01年11月02日");
    // The last day of Showa: 1989 - 1925 = 64. One day later the era would be Heisei.
    QTest::newRow("Showa") << QStringLiteral("19890107") << QStringLiteral("昭和64年01月07日");
}

void SettingsDialogTest::ok_with_era_display() {
    QFETCH(QString, typed);
    QFETCH(QString, date_label);

    ProgramRun run;
    HONGAMEN* window = run.start();
    QVERIFY(window);
    JOGAI* dialog = run.open_settings_dialog();
    QVERIFY(dialog);
    QTest::mouseClick(option(dialog, 2), Qt::LeftButton);
    QVERIFY(run.leave_settings_dialog("Command1"));

    // Only the fifth field moves, from 1 to 2, since no box was clicked.
    QCOMPARE(run.settings_file(), QByteArray("1,2,4,8,2,,,\r\n"));
    QCOMPARE(label_text(window, 19), QStringLiteral("元号"));
    type_and_enter(window, typed);
    QCOMPARE(label_text(window, 1), date_label);
}

void SettingsDialogTest::cancel_drops_changes_and_keeps_the_result() {
    ProgramRun run;
    HONGAMEN* window = run.start();
    QVERIFY(window);
    type_and_enter(window, QStringLiteral("20191102"));
    // Kept to show that the earlier result is still on display after ｷｬﾝｾﾙ, not cleared as after
    // ＯＫ.
    const QString result = label_text(window, 3);

    JOGAI* dialog = run.open_settings_dialog();
    QVERIFY(dialog);
    QTest::mouseClick(check(dialog, 1), Qt::LeftButton);
    QVERIFY(run.leave_settings_dialog("Command2"));

    QCOMPARE(run.settings_file(), QByteArray("1,2,4,8,1,,,\r\n"));
    // The click had set this to 0 in memory; the file was never written, so reading it again gives
    // 1.
    QCOMPARE(parubo::value_of(run.module.DOYOU), 1);
    QVERIFY(label(window, 12)->isVisible());
    QVERIFY(button(window, "Command4")->isEnabled());
    QVERIFY(button(window, "Command5")->isEnabled());
    QCOMPARE(label_text(window, 3), result);
    QVERIFY(entry_box(window)->isVisible());
    QVERIFY(entry_box(window)->hasFocus());
    // The box comes back with the typed date still in it.
    QCOMPARE(entry_box(window)->text(), QStringLiteral("20191102"));
    QCOMPARE(run.module.MODORI, parubo::Modori::SettingsCancelled);
}

void SettingsDialogTest::enter_in_the_box_brought_back_by_cancel_does_nothing() {
    ProgramRun run;
    HONGAMEN* window = run.start();
    QVERIFY(window);
    type_and_enter(window, QStringLiteral("20191102"));
    QVERIFY(run.open_settings_dialog());
    QVERIFY(run.leave_settings_dialog("Command2"));

    // The key empties the box first; an empty box after a typed date is ignored.
    const auto messages = messages_during([&] { QTest::keyClick(entry_box(window), Qt::Key_Return); });
    QVERIFY(messages.empty());
    QVERIFY(entry_box(window)->text().isEmpty());
    QVERIFY(entry_box(window)->isVisible());
    // The earlier entry's result stays, although the box that held its date is now empty.
    QCOMPARE(label_text(window, 1), QStringLiteral("2019年11月02日"));
}

void SettingsDialogTest::title_bar_drops_changes_without_touching_modori() {
    ProgramRun run;
    HONGAMEN* window = run.start();
    QVERIFY(window);
    JOGAI* dialog = run.open_settings_dialog();
    QVERIFY(dialog);
    QTest::mouseClick(check(dialog, 3), Qt::LeftButton);
    // Check3 is the holiday box, with the value 4 when ticked.
    QCOMPARE(parubo::value_of(run.module.SHUKUJITSU), 0);

    // Set to something other than Nothing, so that a close which reset the field would be noticed.
    run.module.MODORI = parubo::Modori::SettingsCancelled;  // as left by an earlier ｷｬﾝｾﾙ
    dialog->close();                                        // what the title bar's close box does
    QVERIFY(wait_until_active(window));

    QCOMPARE(run.module.MODORI, parubo::Modori::SettingsCancelled);
    QCOMPARE(parubo::value_of(run.module.SHUKUJITSU), 4);  // reloaded from the file
    QCOMPARE(run.settings_file(), QByteArray("1,2,4,8,1,,,\r\n"));
    QVERIFY(label(window, 14)->isVisible());
    QVERIFY(entry_box(window)->hasFocus());
}

void SettingsDialogTest::moving_to_main_window_and_back_resets_the_boxes() {
    ProgramRun run;
    HONGAMEN* window = run.start();
    QVERIFY(window);
    JOGAI* dialog = run.open_settings_dialog();
    QVERIFY(dialog);
    QTest::mouseClick(check(dialog, 1), Qt::LeftButton);
    QTest::mouseClick(option(dialog, 2), Qt::LeftButton);
    QVERIFY(!check(dialog, 1)->isChecked());

    // Activating the main window reads the file again and so undoes both clicks, while the dialog
    // stays open.
    QVERIFY(activate(window));
    QCOMPARE(parubo::value_of(run.module.DOYOU), 1);
    QVERIFY(label(window, 12)->isVisible());
    QVERIFY(activate(dialog));

    // On its return the dialog takes its boxes from the reloaded values; otherwise it would show
    // an unticked box for a setting that is on.
    QVERIFY(check(dialog, 1)->isChecked());
    QVERIFY(option(dialog, 1)->isChecked());
    QVERIFY(run.leave_settings_dialog("Command1"));
    // ＯＫ writes what is in memory now, 1 and 1, not the dropped 0 and 2.
    QCOMPARE(run.settings_file(), QByteArray("1,2,4,8,1,,,\r\n"));
}

void SettingsDialogTest::hand_edited_value_survives_ok() {
    ProgramRun run;
    run.write_settings_file("5,2,4,8,1,,,\r\n");
    HONGAMEN* window = run.start();
    QVERIFY(window);
    // The main window's label reacts to the bit value and 0 only.
    QVERIFY(!label(window, 12)->isVisible());

    JOGAI* dialog = run.open_settings_dialog();
    QVERIFY(dialog);
    // 5 is not the box's own value 1, so the box shows as unticked even though the field is not 0.
    QVERIFY(!check(dialog, 1)->isChecked());
    QVERIFY(check(dialog, 2)->isChecked());
    QVERIFY(run.leave_settings_dialog("Command1"));
    // An untouched field goes back as it was read. Saving the state of the box instead would have
    // turned 5 into 0.
    QCOMPARE(run.settings_file(), QByteArray("5,2,4,8,1,,,\r\n"));
}

void SettingsDialogTest::ok_that_cannot_save_says_so_once() {
    QTemporaryDir dir;
    // A folder inside the temporary one, so that the test can delete it while QTemporaryDir still
    // owns its parent. It must exist before the run is started on it.
    const std::filesystem::path folder = std::filesystem::path(dir.path().toStdString()) / "settings";
    std::filesystem::create_directory(folder);
    ProgramRun run(folder);
    HONGAMEN* window = run.start();
    QVERIFY(window);
    JOGAI* dialog = run.open_settings_dialog();
    QVERIFY(dialog);
    std::filesystem::remove_all(folder);  // the folder goes away under the program

    // Clicked directly inside messages_during, because the failed save brings up a message box
    // before the click returns.
    const auto messages = messages_during([&] { button(dialog, "Command1")->click(); });
    QCOMPARE(messages.size(), std::size_t{1});
    QCOMPARE(messages[0].title, QStringLiteral("Check"));
    QCOMPARE(messages[0].icon, QMessageBox::Warning);
    QVERIFY2(messages[0].text.contains(QString::fromStdString(folder.string())), qPrintable(messages[0].text));
    QVERIFY(wait_until_active(window));
    // A save that fails this way still closes the dialog, unlike ＯＫ over an unreadable file, which
    // leaves it open.
    QVERIFY(!run.windows->settings_dialog());
    QVERIFY(entry_box(window)->isVisible());  // cleared as after ＯＫ
}

void SettingsDialogTest::main_window_reloads_after_a_failed_save() {
    ProgramRun run;
    HONGAMEN* window = run.start();
    QVERIFY(window);
    QSignalSpy beeps(window, &HONGAMEN::alertBeepSounded);
    JOGAI* dialog = run.open_settings_dialog();
    QVERIFY(dialog);
    QTest::mouseClick(check(dialog, 1), Qt::LeftButton);

    std::vector<SeenMessage> messages;
    {
        // Lives for the click alone; the limit is lifted before the checks below and before
        // anything else in the process has to write.
        const NoFileGrowth read_only;
        messages = messages_during([&] { button(dialog, "Command1")->click(); });
    }
    QCOMPARE(messages.size(), std::size_t{1});
    QVERIFY(wait_until_active(window));
    QVERIFY(settle());

    // The window shows and uses what the file still holds: Saturdays off.
    QCOMPARE(run.settings_file(), QByteArray("1,2,4,8,1,,,\r\n"));
    // The click made this 0 in memory and the save failed, so the 1 comes from reading the file
    // again.
    QCOMPARE(parubo::value_of(run.module.DOYOU), 1);
    QVERIFY(label(window, 12)->isVisible());
    QCOMPARE(beeps.count(), 1);  // cleared as after ＯＫ, once
    type_and_enter(window, QStringLiteral("20191102"));
    // 2019/11/02 is a Saturday. Had the unsaved 0 stayed in use, that day would not be skipped and
    // could not appear in Label5.
    QVERIFY2(label_text(window, 3).contains(QStringLiteral("2019/11/05")), qPrintable(label_text(window, 3)));
    QVERIFY2(label_text(window, 5).contains(QStringLiteral("土曜日")), qPrintable(label_text(window, 5)));
}

void SettingsDialogTest::ok_leaves_an_unreadable_settings_file_alone() {
    ProgramRun run;
    HONGAMEN* window = nullptr;
    JOGAI* dialog = dialog_over_unreadable_file(run, window);
    QVERIFY(window && dialog);

    auto messages = messages_during([&] { button(dialog, "Command1")->click(); });
    QCOMPARE(messages.size(), std::size_t{1});
    QVERIFY2(messages[0].text.contains(QString::fromStdString((run.folder / parubo::kSettingsFileName).string())),
             qPrintable(messages[0].text));
    // As long as 置き換える is not chosen, the user's five-field text stays byte for byte.
    QCOMPARE(run.settings_file(), QByteArray("0,2,4,8,1\r\n"));
    QCOMPARE(run.windows->settings_dialog(), dialog);  // still open, to cancel or to try again
    QVERIFY(dialog->isVisible());
    // The dialog has not been left, so there is nothing to tell the main window yet.
    QCOMPARE(run.module.MODORI, parubo::Modori::Nothing);

    // Mended, the file is read when the main window is returned to, and
    // then ＯＫ saves.
    run.write_settings_file("0,2,4,8,1,,,\r\n");
    // ｷｬﾝｾﾙ saves nothing; it serves here to activate the main window, which then reads the mended
    // file.
    QVERIFY(run.leave_settings_dialog("Command2"));
    QCOMPARE(label_text(window, 19), QStringLiteral("西暦"));
    QVERIFY(!label(window, 12)->isVisible());
    dialog = run.open_settings_dialog();
    QVERIFY(dialog);
    QVERIFY(!check(dialog, 1)->isChecked());
    QVERIFY(check(dialog, 2)->isChecked());
    QTest::mouseClick(option(dialog, 2), Qt::LeftButton);
    QVERIFY(run.leave_settings_dialog("Command1"));
    // The 0 comes from the mended file and the 2 from the click, so ＯＫ can write again once the
    // file has been read.
    QCOMPARE(run.settings_file(), QByteArray("0,2,4,8,2,,,\r\n"));
}

void SettingsDialogTest::ok_replaces_an_unreadable_file_when_asked() {
    ProgramRun run;
    HONGAMEN* window = nullptr;
    JOGAI* dialog = dialog_over_unreadable_file(run, window);
    QVERIFY(window && dialog);
    // Taken before the click, while memory still holds the clicked settings; this is the record ＯＫ
    // has to write.
    const std::string expected = parubo::settings_record(run.module);

    // The question is answered 置き換える; the message after it with OK.
    QStringList texts;
    with_modals([&] { button(dialog, "Command1")->click(); },
                [&texts](QWidget* modal) {
                    auto* box = qobject_cast<QMessageBox*>(modal);
                    // Some other modal window is closed, since leaving it open would block the
                    // click that brought it up.
                    if (!box) {
                        modal->close();
                        return;
                    }
                    texts << box->text();
                    // Null if the box has no OK button. The loop below prefers 置き換える where it is
                    // offered, so one handler answers both the question and the message after it.
                    QAbstractButton* answer = box->button(QMessageBox::Ok);
                    for (QAbstractButton* b : box->buttons()) {
                        if (b->text() == kReplaceButtonText) answer = b;
                    }
                    // With neither button present the box is closed, so that the test goes on and
                    // fails in its checks instead of hanging.
                    if (answer)
                        answer->click();
                    else
                        box->close();
                });
    QVERIFY(wait_until_active(window));
    QCOMPARE(run.settings_file(), QByteArray::fromStdString(expected));
    std::vector<std::filesystem::path> kept;
    for (const auto& entry : std::filesystem::directory_iterator(run.folder)) {
        // The replaced file is kept in the same folder under a name ending in .parubo-old.
        if (entry.path().extension() == ".parubo-old") kept.push_back(entry.path());
    }
    // Must come before kept[0] is used: a failed QCOMPARE leaves the test, so an empty list is
    // never indexed.
    QCOMPARE(kept.size(), std::size_t{1});
    QFile old(to_qstring(kept[0]));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("0,2,4,8,1\r\n"));
    QCOMPARE(texts.size(), 2);
    // The question names the settings file, the message after it the kept copy.
    QVERIFY2(texts[0].contains(to_qstring(run.folder / parubo::kSettingsFileName)), qPrintable(texts[0]));
    QVERIFY2(texts[1].contains(to_qstring(kept[0])), qPrintable(texts[1]));
}

void SettingsDialogTest::second_opening_raises_the_open_dialog() {
    ProgramRun run;
    HONGAMEN* window = run.start();
    QVERIFY(window);
    JOGAI* first = run.open_settings_dialog();
    QVERIFY(first);
    // Puts the main window in front, as it is when a user asks for the settings a second time.
    QVERIFY(activate(window));
    JOGAI* second = run.open_settings_dialog();
    QCOMPARE(second, first);

    // The same pointer alone would not rule out an additional dialog on screen, so the visible
    // ones are counted. The cast gives null for other windows, which then count as 0.
    int dialogs = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
        dialogs += qobject_cast<JOGAI*>(top) && top->isVisible() ? 1 : 0;
    QCOMPARE(dialogs, 1);
}

void SettingsDialogTest::second_opening_restores_a_minimised_dialog() {
    ProgramRun run;
    HONGAMEN* window = run.start();
    QVERIFY(window);
    JOGAI* dialog = run.open_settings_dialog();
    QVERIFY(dialog);
    dialog->setWindowState(Qt::WindowMinimized);
    QVERIFY(activate(window));
    // Activating the main window leaves the dialog minimised, so it is the second opening that
    // restores it.
    QVERIFY(dialog->isMinimized());

    QCOMPARE(run.open_settings_dialog(), dialog);
    QVERIFY(!dialog->isMinimized());
    QVERIFY(dialog->isVisible());
}

void SettingsDialogTest::leaving_the_dialog_restores_a_minimised_main_window() {
    ProgramRun run;
    HONGAMEN* window = run.start();
    QVERIFY(window);
    QVERIFY(run.open_settings_dialog());
    // Minimised behind the open dialog; coming back must restore the window, or the box could not
    // take the focus.
    window->setWindowState(Qt::WindowMinimized);
    QVERIFY(run.leave_settings_dialog("Command2"));
    QVERIFY(!window->isMinimized());
    QVERIFY(entry_box(window)->hasFocus());
}

void SettingsDialogTest::main_window_closed_while_dialog_open_is_made_anew_data() {
    QTest::addColumn<QByteArray>("leave_by");
    // Each row holds the object name of the button that leaves the dialog.
    QTest::newRow("ＯＫ") << QByteArray("Command1");
    QTest::newRow("ｷｬﾝｾﾙ") << QByteArray("Command2");
}

void SettingsDialogTest::main_window_closed_while_dialog_open_is_made_anew() {
    QFETCH(QByteArray, leave_by);

    ProgramRun run;
    HONGAMEN* window = run.start();
    QVERIFY(window);
    type_and_enter(window, QStringLiteral("20190131"));  // month-end mode on
    JOGAI* dialog = run.open_settings_dialog();
    QVERIFY(dialog);

    QVERIFY(window->close());
    // A deleteLater() is carried out when control returns to the event loop, which does not happen
    // between these lines, so pending deletions are sent by hand. Without this the old window
    // could still be found below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!run.main());
    // The dialog does not go down with the main window.
    QVERIFY(dialog->isVisible());

    QVERIFY(run.leave_settings_dialog(leave_by.constData()));
    // Fetched anew, because `window` points to a deleted object from here on.
    HONGAMEN* fresh = run.main();
    QVERIFY(fresh);
    // The new window's load set MODORI to 0 before its first activation, so
    // even ＯＫ leads to an ordinary activation, not to Reset.
    QCOMPARE(run.module.MODORI, parubo::Modori::Nothing);
    // The month-end mode switched on by 2019/01/31 does not pass to the new window.
    QCOMPARE(run.module.GETSUMATSU, 0);
    QVERIFY(label(fresh, 12)->isVisible());
    QCOMPARE(label_text(fresh, 19), QStringLiteral("西暦"));
    QVERIFY(entry_box(fresh)->isVisible());
    QVERIFY(entry_box(fresh)->hasFocus());
}

void SettingsDialogTest::end_while_dialog_open_saves_nothing() {
    ProgramRun run;
    HONGAMEN* window = run.start();
    QVERIFY(window);
    JOGAI* dialog = run.open_settings_dialog();
    QVERIFY(dialog);
    QTest::mouseClick(check(dialog, 2), Qt::LeftButton);
    // The button that ends the program is on the main window, so that one is brought to the front
    // with the dialog still open.
    QVERIFY(activate(window));

    QSignalSpy ended(run.windows.get(), &ProgramWindows::programEnded);
    // Command2 of the main window ends the program; the dialog's button of the same name is ｷｬﾝｾﾙ.
    QTest::mouseClick(button(window, "Command2"), Qt::LeftButton);
    QCOMPARE(ended.count(), 1);
    // Carries out the pending deletions, so that both windows can be seen to be gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!run.main());
    QVERIFY(!run.windows->settings_dialog());
    // The second field is still 2, although its box had been unticked when the program ended.
    QCOMPARE(run.settings_file(), QByteArray("1,2,4,8,1,,,\r\n"));
}

QTEST_MAIN(SettingsDialogTest)
#include "settings_dialog_test.moc"
