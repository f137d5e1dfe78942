// The settings dialog and the main window built alone, with no ProgramWindows:
// each gets its Module1, its settings folder and an activation tracker, and
// tells what happened only through its signals.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "activation_tracker.h"
#include "hongamen.h"
#include "jogai.h"
#include "settings_location.h"
#include "ui_test_support.h"

using namespace parubo::ui;
using namespace parubo::ui::testing;

namespace {

// Saturdays off, era display: a setting that differs from the defaults in
// a box and in the option.
void set_saturdays_off_era_display(parubo::Module1& m) {
    // Saturday is the one box cleared; the other three keep their bits. A save of these values
    // begins 0,2,4,8,2, as the ＯＫ row below expects.
    m.DOYOU = 0;
    m.NICHIYOU = parubo::kSundayBit;
    m.SHUKUJITSU = parubo::kHolidayBit;
    m.SHOGATSU = parubo::kNewYearBit;
    m.NENHYOJI = parubo::kEraYears;
}

// The temporary Latin-1 bytes live until the whole expression ends, so the pointer stays good
// during the lookup. A number with no such box gives null, which the callers do not test for.
QCheckBox* check(QWidget* dialog, int n) {
    return child<QCheckBox>(dialog, QStringLiteral("Check%1").arg(n).toLatin1().constData());
}

}  // namespace

// Each test builds its own folder, Module1 and tracker and declares them before the window, so
// that they outlive it. Where a window deletes itself on closing, the test makes it with new;
// where it stays open to the end, it is a local.
class WindowsAloneTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepare_application(); }

    void dialog_mirrors_the_values_it_was_given();
    void dialog_says_how_it_was_left_data();
    void dialog_says_how_it_was_left();
    void dialog_reports_a_failed_save_before_it_is_left();
    void dialog_leaves_an_unreadable_file_alone();
    void main_window_asks_for_settings_and_end();
    void main_window_reports_a_settings_file_it_cannot_create();
};

void WindowsAloneTest::dialog_mirrors_the_values_it_was_given() {
    QTemporaryDir dir;
    parubo::Module1 m;
    set_saturdays_off_era_display(m);
    ActivationTracker activation;
    JOGAI dialog(m, to_path(dir.path()), activation);
    dialog.show();
    QVERIFY(activate(&dialog));

    // Box 1 follows DOYOU, which is 0; boxes 2 to 4 follow the three values that hold their bits.
    QVERIFY(!check(&dialog, 1)->isChecked());
    for (int n = 2; n <= 4; ++n) QVERIFY(check(&dialog, n)->isChecked());
    QVERIFY(child<QRadioButton>(&dialog, "Option2")->isChecked());
    // The box starts checked, so one click clears it and takes NICHIYOU from its bit to 0, with no
    // ＯＫ pressed.
    QTest::mouseClick(check(&dialog, 2), Qt::LeftButton);
    QCOMPARE(parubo::value_of(m.NICHIYOU), 0);  // in memory at once
}

void WindowsAloneTest::dialog_says_how_it_was_left_data() {
    QTest::addColumn<QByteArray>("button");  // "" for the title bar's close box
    QTest::addColumn<JOGAI::LeftBy>("left_by");
    QTest::addColumn<parubo::Modori>("modori");
    QTest::addColumn<bool>("saved");
    // Only ＯＫ writes the file. Both buttons leave their own value in MODORI, while the close box
    // leaves it as it was.
    QTest::newRow("ＯＫ") << QByteArray("Command1") << JOGAI::LeftBy::Ok << parubo::Modori::SettingsConfirmed << true;
    QTest::newRow("ｷｬﾝｾﾙ") << QByteArray("Command2") << JOGAI::LeftBy::Cancel << parubo::Modori::SettingsCancelled << false;
    QTest::newRow("title bar") << QByteArray() << JOGAI::LeftBy::TitleBar << parubo::Modori::Nothing << false;
}

void WindowsAloneTest::dialog_says_how_it_was_left() {
    // This name hides the helper button() inside the function. The call below therefore starts
    // with ::, which finds the helper through the using directives at file level.
    QFETCH(QByteArray, button);
    QFETCH(JOGAI::LeftBy, left_by);
    QFETCH(parubo::Modori, modori);
    QFETCH(bool, saved);

    QTemporaryDir dir;
    parubo::Module1 m;
    set_saturdays_off_era_display(m);
    m.MODORI = parubo::Modori::Nothing;  // only the buttons change it
    ActivationTracker activation;
    // Closing deletes the dialog, so it must come from new. The QPointer turns null at that moment
    // and shows that the deletion took place.
    auto* dialog = new JOGAI(m, to_path(dir.path()), activation);
    QPointer<JOGAI> alive(dialog);
    QSignalSpy left(dialog, &JOGAI::left);
    QSignalSpy save_failed(dialog, &JOGAI::saveFailed);
    dialog->show();
    QVERIFY(activate(dialog));

    if (button.isEmpty())
        dialog->close();
    else
        ::button(dialog, button.constData())->click();

    // Exactly one signal, though a button both records its choice and closes the dialog: the
    // closing must not report a second time as the title bar.
    QCOMPARE(left.count(), 1);
    QCOMPARE(left.at(0).at(0).value<JOGAI::LeftBy>(), left_by);
    QCOMPARE(save_failed.count(), 0);
    QCOMPARE(m.MODORI, modori);
    QFile file(QDir(dir.path()).filePath(QStringLiteral("SE.DAT")));
    QCOMPARE(file.exists(), saved);
    if (saved) {
        QVERIFY(file.open(QIODevice::ReadOnly));
        // 0 for Saturdays off, 2, 4 and 8 for the other boxes, 2 for the era display, then three
        // empty fields: eight in all, ended by CR LF.
        QCOMPARE(file.readAll(), QByteArray("0,2,4,8,2,,,\r\n"));
    }
    QVERIFY(!dialog->isVisible());
    // The deletion is only posted when the dialog closes, and no event loop runs here to carry it
    // out. This call does so now, hence the dialog must not be touched after it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!alive);  // a closed dialog is gone
}

void WindowsAloneTest::dialog_reports_a_failed_save_before_it_is_left() {
    QTemporaryDir dir;
    // The folder is never made, so the save has nowhere to create its file.
    const std::filesystem::path missing = to_path(dir.path()) / "missing";
    parubo::Module1 m;
    set_saturdays_off_era_display(m);
    ActivationTracker activation;
    auto* dialog = new JOGAI(m, missing, activation);
    // Both handlers append to one list, because two separate signal spies would give counts but
    // not which signal came first.
    QStringList order;
    connect(dialog, &JOGAI::saveFailed, this, [&order](const parubo::SaveResult& result) {
        order << QStringLiteral("saveFailed ") + (result.error ? to_qstring(result.error->path) : QString());
    });
    connect(dialog, &JOGAI::left, this, [&order] { order << QStringLiteral("left"); });
    dialog->show();
    QVERIFY(activate(dialog));

    button(dialog, "Command1")->click();
    const QString expected_path = to_qstring(missing / parubo::kSettingsFileName);
    QCOMPARE(order, QStringList({QStringLiteral("saveFailed ") + expected_path, QStringLiteral("left")}));
    // A failed save does not turn ＯＫ into a cancel: the settings count as confirmed.
    QCOMPARE(m.MODORI, parubo::Modori::SettingsConfirmed);
    // Deletes the closed dialog while the Module1 and the tracker it was given still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void WindowsAloneTest::dialog_leaves_an_unreadable_file_alone() {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("SE.DAT"));
    {
        // The inner block closes the file, so its bytes are on disk before the dialog looks at
        // them.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("0,2,4,8,1\r\n");  // five fields: the user's own, not readable to the program
    }
    parubo::Module1 m;
    set_saturdays_off_era_display(m);
    ActivationTracker activation;
    JOGAI dialog(m, to_path(dir.path()), activation);
    QSignalSpy refused(&dialog, &JOGAI::saveRefused);
    QSignalSpy left(&dialog, &JOGAI::left);
    dialog.show();
    QVERIFY(activate(&dialog));

    // ＯＫ asks whether to replace the file; closing the question keeps it.
    const auto messages = messages_during([&] { button(&dialog, "Command1")->click(); });
    // messages_during() clicks a standard OK button if the box has one and closes the box
    // otherwise. The file survives only because this question is closed unanswered.
    QCOMPARE(messages.size(), std::size_t{1});
    QCOMPARE(messages[0].title, QStringLiteral("Check"));
    QCOMPARE(messages[0].icon, QMessageBox::Warning);
    QCOMPARE(messages[0].button_count, 2);
    QVERIFY2(messages[0].text.contains(path), qPrintable(messages[0].text));
    // The reason is given too: the file has five fields where eight are needed.
    QVERIFY2(messages[0].text.contains(QStringLiteral("8個に足りません")), qPrintable(messages[0].text));
    // Declining the question is not reported as a refused save, and it does not leave the dialog:
    // the user is back where they were, with MODORI unchanged.
    QCOMPARE(refused.count(), 0);
    QCOMPARE(left.count(), 0);
    QVERIFY(dialog.isVisible());
    QCOMPARE(m.MODORI, parubo::Modori::Nothing);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("0,2,4,8,1\r\n"));
}

void WindowsAloneTest::main_window_asks_for_settings_and_end() {
    QTemporaryDir dir;
    parubo::Module1 m;
    ActivationTracker activation;
    auto* window = new HONGAMEN(m, to_path(dir.path()), activation);
    // Would turn null if the window deleted itself on the click below, so the last check can tell
    // that apart from a window merely hidden.
    QPointer<HONGAMEN> alive(window);
    QSignalSpy settings(window, &HONGAMEN::settingsRequested);
    QSignalSpy end(window, &HONGAMEN::endRequested);
    window->show();
    QVERIFY(activate(window));
    QVERIFY(entry_box(window)->isVisible());  // the first activation ran

    child<QAction>(window, "M1")->trigger();
    QCOMPARE(settings.count(), 1);
    // Asking is all it does: no settings dialog opens without an owner.
    for (QWidget* top : QApplication::topLevelWidgets()) QVERIFY(!qobject_cast<JOGAI*>(top));
    QTest::mouseClick(button(window, "Command2"), Qt::LeftButton);
    QCOMPARE(end.count(), 1);
    // The window ends nothing itself; whoever owns it does.
    QVERIFY(alive && window->isVisible());
    // The window was never closed, so the test deletes it, while the Module1 and the tracker are
    // still there.
    delete window;
}

void WindowsAloneTest::main_window_reports_a_settings_file_it_cannot_create() {
    QTemporaryDir dir;
    const std::filesystem::path missing = to_path(dir.path()) / "missing";
    parubo::Module1 m;
    ActivationTracker activation;
    HONGAMEN window(m, missing, activation);
    // The spy is attached before show(), so a report made while the window is shown or first
    // activated is not missed.
    QSignalSpy problems(&window, &HONGAMEN::settingsFileProblem);
    window.show();
    QVERIFY(activate(&window));

    // One report only, even though showing and the explicit activation can each send an activation
    // event.
    QCOMPARE(problems.count(), 1);
    QCOMPARE(problems.at(0).at(0).value<parubo::LoadProblem>(), parubo::LoadProblem::CannotCreate);
    // The signal carries the kind of problem first and the file error second; the error names the
    // file itself, not just its folder.
    const auto error = problems.at(0).at(1).value<parubo::FileError>();
    QCOMPARE(to_qstring(error.path), to_qstring(missing / parubo::kSettingsFileName));
    QVERIFY(!error.reason.empty());
    // It goes on with the defaults in memory.
    QVERIFY(label(&window, 12)->isVisible());
    QVERIFY(entry_box(&window)->isVisible());
}

QTEST_MAIN(WindowsAloneTest)
#include "windows_alone_test.moc"
