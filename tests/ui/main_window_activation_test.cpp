// When the main window counts as activated: coming back from the program's
// own windows reloads the settings and brings the entry box back; closing a
// message box or returning from another program does not. Also the settings
// file that cannot be created, and the one that cannot be read: each told
// once per run and per cause, and never half-read into the values in use.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextDocumentFragment>
#include <filesystem>

#include "reference_texts.h"
#include "ui_test_support.h"

using namespace parubo::ui;
using namespace parubo::ui::testing;

namespace {

// Saturdays off the list and era display: a file the program did not write.
const QByteArray kChangedBehindTheProgram("0,2,4,8,2,,,\r\n");

QString problem_text(parubo::LoadProblem problem) { return QString::fromUtf8(parubo::load_problem_text(problem)); }

// Puts something the load cannot take in SE.DAT's place.
void spoil_settings_file(const ProgramRun& run, const QString& how) {
    const std::filesystem::path file = run.folder / parubo::kSettingsFileName;
    std::filesystem::remove_all(file);
    if (how == QLatin1String("five fields"))
        run.write_settings_file("0,2,4,8,1\r\n");  // the form the README once showed; Saturdays off
    else if (how == QLatin1String("empty"))
        run.write_settings_file(QByteArray());
    else if (how == QLatin1String("folder"))
        std::filesystem::create_directory(file);
    else if (how == QLatin1String("link to nothing"))
        std::filesystem::create_symlink(run.folder / "gone", file);
}

// Opens and closes the version window: an activation of the main window.
void return_from_version_window(HONGAMEN* window) {
    with_modals([&] { QTest::keyClick(button(window, "Command1"), Qt::Key_V, Qt::ControlModifier); }, close_by_button);
}

QString plain_panel_text(QWidget* window) {
    QLabel* panel = label(window, 1);
    return panel ? QTextDocumentFragment::fromHtml(panel->text()).toPlainText() : QString();
}

}  // namespace

class MainWindowActivationTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepare_application(); }

    void return_from_reference_window_reloads_and_brings_box_back_data();
    void return_from_reference_window_reloads_and_brings_box_back();
    void closing_a_message_box_is_no_activation();
    void returning_from_another_program_is_no_activation();
    void settings_file_that_cannot_be_created_is_reported_once();
    void unreadable_settings_file_is_told_and_stops_activation_data();
    void unreadable_settings_file_is_told_and_stops_activation();
    void settings_file_spoilt_while_running_keeps_the_settings_shown();
};

void MainWindowActivationTest::return_from_reference_window_reloads_and_brings_box_back_data() {
    QTest::addColumn<QString>("route");
    QTest::newRow("explanation") << QStringLiteral("SETSUMEI");
    QTest::newRow("explanation and holiday list") << QStringLiteral("SETSUMEI>SAIJITSU");
    QTest::newRow("version") << QStringLiteral("VER");
}

void MainWindowActivationTest::return_from_reference_window_reloads_and_brings_box_back() {
    QFETCH(QString, route);

    ProgramRun run;
    HONGAMEN* window = run.start();
    QVERIFY(window);
    type_and_enter(window, QStringLiteral("20191102"));
    QVERIFY(button(window, "Command4")->isEnabled());
    run.write_settings_file(kChangedBehindTheProgram);

    QString explanation_after_holiday_list;
    const QStringList opened = with_modals(
        [&] {
            const Qt::Key key = route == QLatin1String("VER") ? Qt::Key_V : Qt::Key_H;
            QTest::keyClick(button(window, "Command1"), key, Qt::ControlModifier);
        },
        [&](QWidget* modal) {
            if (route.contains(QLatin1String("SAIJITSU")) && modal->objectName() == QLatin1String("SETSUMEI")) {
                button(modal, "Command2")->click();  // nests the holiday list; returns once it is closed
                // The explanation window's activation sets its text again.
                if (wait_until_active(modal) && settle()) explanation_after_holiday_list = plain_panel_text(modal);
            }
            close_by_button(modal);
        });
    QCOMPARE(opened.join(QLatin1Char('>')), route);
    QVERIFY(wait_until_active(window));

    if (route.contains(QLatin1String("SAIJITSU"))) {
        const QString expected = text_lines(kExplanationText).join(QLatin1Char('\n'));
        QCOMPARE(explanation_after_holiday_list.trimmed(), expected.trimmed());
    }
    QVERIFY(!label(window, 12)->isVisible());
    QVERIFY(label(window, 13)->isVisible());
    QCOMPARE(label_text(window, 19), QStringLiteral("元号"));
    QVERIFY(!button(window, "Command4")->isEnabled());
    QVERIFY(!button(window, "Command5")->isEnabled());
    QLineEdit* box = entry_box(window);
    QVERIFY(box->isVisible());
    QVERIFY(box->hasFocus());
    QCOMPARE(box->text(), QStringLiteral("20191102"));
    QCOMPARE(window->SAINYURYOKU(), 1);
}

void MainWindowActivationTest::closing_a_message_box_is_no_activation() {
    ProgramRun run;
    HONGAMEN* window = run.start();
    QVERIFY(window);
    run.write_settings_file(kChangedBehindTheProgram);

    const auto messages = messages_during([&] { type_and_enter(window, QStringLiteral("123")); });
    QCOMPARE(messages.size(), std::size_t{1});
    QVERIFY(wait_until_active(window));
    QVERIFY(settle());

    // Nothing was reloaded.
    QVERIFY(label(window, 12)->isVisible());
    QCOMPARE(label_text(window, 19), QStringLiteral("西暦"));
    QCOMPARE(parubo::value_of(run.module.DOYOU), 1);
}

void MainWindowActivationTest::returning_from_another_program_is_no_activation() {
    ProgramRun run;
    HONGAMEN* window = run.start();
    QVERIFY(window);
    QLineEdit* box = entry_box(window);
    QTest::keyClicks(box, QStringLiteral("2019"));
    run.write_settings_file(kChangedBehindTheProgram);

    QWidget other_program;  // a window the program does not know
    other_program.resize(100, 100);
    other_program.show();
    QVERIFY(activate(&other_program));
    QVERIFY(box->isVisible());  // losing the focus to another window does not hide the box
    QVERIFY(activate(window));

    QVERIFY(label(window, 12)->isVisible());
    QCOMPARE(label_text(window, 19), QStringLiteral("西暦"));
    QCOMPARE(window->SAINYURYOKU(), 0);
    QTest::keyClicks(box, QStringLiteral("11"));
    QCOMPARE(box->text(), QStringLiteral("201911"));
}

void MainWindowActivationTest::settings_file_that_cannot_be_created_is_reported_once() {
    QTemporaryDir dir;
    const std::filesystem::path missing = std::filesystem::path(dir.path().toStdString()) / "missing" / "deeper";
    ProgramRun run(missing);

    HONGAMEN* window = nullptr;
    auto messages = messages_during([&] { window = run.start(); });
    QVERIFY(window);
    QCOMPARE(messages.size(), std::size_t{1});
    QCOMPARE(messages[0].title, QStringLiteral("Check"));
    QCOMPARE(messages[0].icon, QMessageBox::Warning);
    QVERIFY2(messages[0].text.contains(QString::fromStdString(missing.string())), qPrintable(messages[0].text));

    // The program goes on with the defaults in memory.
    QVERIFY(wait_until_active(window));
    QVERIFY(label(window, 12)->isVisible());
    QCOMPARE(label_text(window, 19), QStringLiteral("西暦"));
    QVERIFY(entry_box(window)->isVisible());
    type_and_enter(window, QStringLiteral("20191102"));
    QVERIFY(label_text(window, 3).contains(QStringLiteral("2019/11/05")));

    // A later activation finds the same problem and says nothing.
    messages = messages_during([&] { return_from_version_window(window); });
    QVERIFY(messages.empty());
    QVERIFY(wait_until_active(window));
    QVERIFY(entry_box(window)->isVisible());
}

void MainWindowActivationTest::unreadable_settings_file_is_told_and_stops_activation_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<parubo::LoadProblem>("problem");
    QTest::newRow("five fields") << QStringLiteral("five fields") << parubo::LoadProblem::TooFewFields;
    QTest::newRow("empty") << QStringLiteral("empty") << parubo::LoadProblem::Empty;
    QTest::newRow("folder") << QStringLiteral("folder") << parubo::LoadProblem::NotARegularFile;
    QTest::newRow("link to nothing") << QStringLiteral("link to nothing") << parubo::LoadProblem::CannotOpen;
}

void MainWindowActivationTest::unreadable_settings_file_is_told_and_stops_activation() {
    QFETCH(QString, how);
    QFETCH(parubo::LoadProblem, problem);

    ProgramRun run;
    spoil_settings_file(run, how);
    const QByteArray content = run.settings_file();

    HONGAMEN* window = nullptr;
    auto messages = messages_during([&] { window = run.start(); });
    QVERIFY(window);
    QCOMPARE(messages.size(), std::size_t{1});
    QCOMPARE(messages[0].title, QStringLiteral("Check"));
    QCOMPARE(messages[0].icon, QMessageBox::Warning);
    const QString path = QString::fromStdString((run.folder / parubo::kSettingsFileName).string());
    QVERIFY2(messages[0].text.contains(path), qPrintable(messages[0].text));
    QVERIFY2(messages[0].text.contains(problem_text(problem)), qPrintable(messages[0].text));

    // The activation stopped: nothing shown, nothing rewritten.
    QVERIFY(!entry_box(window)->isVisible());
    QVERIFY(!label(window, 12)->isVisible());
    QVERIFY(label_text(window, 19).isEmpty());
    QCOMPARE(run.settings_file(), content);
    QVERIFY(!run.module.DOYOU.has_value());  // nothing half-read stays in use

    // The next activation tries again and says nothing new.
    messages = messages_during([&] { return_from_version_window(window); });
    QVERIFY(messages.empty());
    QVERIFY(!entry_box(window)->isVisible());

    // ﾘｾｯﾄ still brings the box.
    QTest::mouseClick(button(window, "Command1"), Qt::LeftButton);
    QVERIFY(entry_box(window)->isVisible());
    QVERIFY(entry_box(window)->hasFocus());
}

void MainWindowActivationTest::settings_file_spoilt_while_running_keeps_the_settings_shown() {
    ProgramRun run;
    HONGAMEN* window = run.start();
    QVERIFY(window);

    spoil_settings_file(run, QStringLiteral("five fields"));
    auto messages = messages_during([&] { return_from_version_window(window); });
    QCOMPARE(messages.size(), std::size_t{1});
    QVERIFY(messages[0].text.contains(problem_text(parubo::LoadProblem::TooFewFields)));

    // The window still lists Saturdays, and a typed date counts them.
    QVERIFY(label(window, 12)->isVisible());
    QCOMPARE(parubo::value_of(run.module.DOYOU), parubo::kSaturdayBit);
    QTest::mouseClick(label(window, 1), Qt::LeftButton);
    type_and_enter(window, QStringLiteral("20191102"));
    QVERIFY2(label_text(window, 3).contains(QStringLiteral("2019/11/05")), qPrintable(label_text(window, 3)));
    QVERIFY(label_text(window, 5).contains(QStringLiteral("土曜日")));

    // Another cause is told once more; the same cause again is not.
    spoil_settings_file(run, QStringLiteral("folder"));
    messages = messages_during([&] { return_from_version_window(window); });
    QCOMPARE(messages.size(), std::size_t{1});
    QVERIFY(messages[0].text.contains(problem_text(parubo::LoadProblem::NotARegularFile)));
    spoil_settings_file(run, QStringLiteral("five fields"));
    messages = messages_during([&] { return_from_version_window(window); });
    QVERIFY(messages.empty());

    // Once mended, the file is read again.
    std::filesystem::remove(run.folder / parubo::kSettingsFileName);
    run.write_settings_file(kChangedBehindTheProgram);
    return_from_version_window(window);
    QVERIFY(wait_until_active(window));
    QVERIFY(!label(window, 12)->isVisible());
    QCOMPARE(label_text(window, 19), QStringLiteral("元号"));
}

QTEST_MAIN(MainWindowActivationTest)
#include "main_window_activation_test.moc"
