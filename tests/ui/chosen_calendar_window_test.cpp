// The windows started on another calendar than their own (parubo --calendar
// law|bank|government, --closed FILE, --holidays-csv FILE): resolutions, the
// line for more than five skipped days, the fixed day classes of 設定, the
// title and the holiday list. The expected days are the published national holidays and the
// banks' and government offices' closing days, written out by hand.
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <fstream>

#include "program_start.h"
#include "reference_window.h"
#include "start_options.h"
#include "ui_test_support.h"
#include "window/chosen_calendar.h"

using namespace parubo::ui;
using namespace parubo::ui::testing;
using parubo::BaseCalendar;
using parubo::ChosenCalendar;

// Lets BaseCalendar be the type of a test data column. The macro has to stand at global scope,
// outside the namespaces.
Q_DECLARE_METATYPE(BaseCalendar)

namespace {

// Builds the calendar as the command line does, from `--calendar NAME` and,
// when `closed_days` is given, a file holding it.
std::unique_ptr<ChosenCalendar> calendar_from_arguments(std::vector<std::string> arguments,
                                                        const QTemporaryDir& dir, const QByteArray& closed_days) {
    // Empty content means that no --closed option is given at all, which is not the same as giving
    // an empty file.
    if (!closed_days.isEmpty()) {
        const std::string path = dir.filePath(QStringLiteral("会社.txt")).toStdString();
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before anything reads it. Binary mode keeps the line ends as written.
        std::ofstream(path, std::ios::binary) << closed_days.toStdString();
        arguments.insert(arguments.end(), {"--closed", path});
    }
    // The two stages of the real start: the arguments are parsed first, then the calendar is built
    // from the options. A refusal in either gives null, which the caller has to check, as QVERIFY
    // cannot be used in a function that returns a value.
    auto options = read_start_options(arguments);
    if (!std::holds_alternative<StartOptions>(options)) return nullptr;
    auto chosen = chosen_calendar(std::get<StartOptions>(options));
    if (!std::holds_alternative<std::unique_ptr<ChosenCalendar>>(chosen)) return nullptr;
    // Ownership goes to the caller; the module is later given a plain pointer.
    return std::move(std::get<std::unique_ptr<ChosenCalendar>>(chosen));
}

// Returns five entries whatever the date, with empty strings for unused lines, so the expected
// lists need five entries too and a reason on the wrong line is noticed.
QStringList reason_labels(const QWidget* window) {
    QStringList lines;
    for (int n = 5; n <= 9; ++n) lines << label_text(window, n);
    return lines;
}

}  // namespace

// The tests hand the calendar to the program through module.chosen_calendar before start(), so the
// window comes up with it. The two tests of refusals open no main window, since there the start
// ends before one exists.
class ChosenCalendarWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepare_application(); }

    void typed_date_resolves_in_the_calendar_data();
    void typed_date_resolves_in_the_calendar();
    void fixed_classes_show_ticked_and_leave_the_file_alone_data();
    void fixed_classes_show_ticked_and_leave_the_file_alone();
    void month_buttons_and_reset_work_as_in_the_plain_window();
    void holiday_list_shows_the_year_of_the_calendar();
    void official_list_rules_the_years_it_covers();
    void refused_command_lines_data();
    void refused_command_lines();
    void a_refusal_is_shown_in_a_check_box_in_japanese();
};

// The column names have to match the QFETCH names of the test function. The label has five lines
// for reasons: up to five skipped days are named one by one, and with more the first four are
// named and the fifth line counts the rest. Ten days in 2019 thus give four names and ほか6日.
void ChosenCalendarWindowTest::typed_date_resolves_in_the_calendar_data() {
    QTest::addColumn<QStringList>("arguments");  // empty: the plain window
    QTest::addColumn<QByteArray>("closed_days");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("payday");
    QTest::addColumn<QStringList>("reasons");

    // With neither arguments nor closed days a row runs the window on its own calendar; either one
    // makes the test build a chosen calendar.
    const QStringList bank{QStringLiteral("--calendar"), QStringLiteral("bank")};
    const QStringList law{QStringLiteral("--calendar"), QStringLiteral("law")};
    const QStringList government{QStringLiteral("--calendar"), QStringLiteral("government")};
    // 2026: 敬老の日 21 September, 秋分の日 23 September, the day between a holiday by law.
    QTest::newRow("bank, the 2026 September holidays")
        << bank << QByteArray() << QStringLiteral("20260919") << QStringLiteral("　2026/09/24")
        << QStringList{QStringLiteral("2026/09/19は 土曜日"), QStringLiteral("2026/09/20は 日曜日"),
                       QStringLiteral("2026/09/21は 敬老の日"), QStringLiteral("2026/09/22は 国民の休日"),
                       QStringLiteral("2026/09/23は 秋分の日")};
    // The window's own calendar keeps the 2019 rules and takes the 22nd.
    QTest::newRow("plain window, same date") << QStringList{} << QByteArray() << QStringLiteral("20260919")
                                             << QStringLiteral("　2026/09/22")
                                             << QStringList{QStringLiteral("2026/09/19は 土曜日"),
                                                            QStringLiteral("2026/09/20は 日曜日"),
                                                            QStringLiteral("2026/09/21は 敬老の日"), QString(),
                                                            QString()};
    // Ten days closed from Saturday 27 April 2019 to Monday 6 May.
    QTest::newRow("bank, ten days in 2019")
        << bank << QByteArray() << QStringLiteral("20190427") << QStringLiteral("　2019/05/07")
        << QStringList{QStringLiteral("2019/04/27は 土曜日"), QStringLiteral("2019/04/28は 日曜日"),
                       QStringLiteral("2019/04/29は 昭和の日"), QStringLiteral("2019/04/30は 国民の休日"),
                       QStringLiteral("ほか6日（2019/05/06まで）")};
    // Four days are skipped, so the fifth line stays empty. 2 and 3 January 2027 are a Saturday
    // and a Sunday, yet are expected as 正月休日: the New Year reason comes before the weekday.
    QTest::newRow("bank closes 31 December")
        << bank << QByteArray() << QStringLiteral("20261231") << QStringLiteral("　2027/01/04")
        << QStringList{QStringLiteral("2026/12/31は 年末休業日"), QStringLiteral("2027/01/01は 正月休日"),
                       QStringLiteral("2027/01/02は 正月休日"), QStringLiteral("2027/01/03は 正月休日"), QString()};
    // 31 December 2026 is a Thursday and no holiday by law, so the result is the typed day itself
    // and all five lines are empty.
    QTest::newRow("law does not") << law << QByteArray() << QStringLiteral("20261231")
                                  << QStringLiteral("　2026/12/31") << QStringList(5, QString());
    // From 29 December to 3 January six days are skipped, one more than there are lines: four are
    // named, and the last line stands for 2 and 3 January.
    QTest::newRow("government closes from 29 December")
        << government << QByteArray() << QStringLiteral("20261229") << QStringLiteral("　2027/01/04")
        << QStringList{QStringLiteral("2026/12/29は 年末休業日"), QStringLiteral("2026/12/30は 年末休業日"),
                       QStringLiteral("2026/12/31は 年末休業日"), QStringLiteral("2027/01/01は 正月休日"),
                       QStringLiteral("ほか2日（2027/01/03まで）")};
    // Six days are skipped, 19 to 24 September. The last line stands for the 23rd and the 24th and
    // says that one of them is the user's own. The line starting with # is a comment in the file.
    QTest::newRow("the user's closed day, named as written")
        << QStringList{} << QByteArray("# 会社\n2026/9/24 創立記念日\n") << QStringLiteral("20260919")
        << QStringLiteral("　2026/09/25")
        << QStringList{QStringLiteral("2026/09/19は 土曜日"), QStringLiteral("2026/09/20は 日曜日"),
                       QStringLiteral("2026/09/21は 敬老の日"), QStringLiteral("2026/09/22は 国民の休日"),
                       QStringLiteral("ほか2日（うち自分の休業日1日、2026/09/24まで）")};
    // An open line wins over the weekday: the typed Saturday is itself the result, with no reason
    // to show.
    QTest::newRow("the user's open Saturday")
        << law << QByteArray("open 2026/9/19 土曜営業\n") << QStringLiteral("20260919")
        << QStringLiteral("　2026/09/19") << QStringList(5, QString());
}

void ChosenCalendarWindowTest::typed_date_resolves_in_the_calendar() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, closed_days);
    QFETCH(QString, typed);
    QFETCH(QString, payday);
    QFETCH(QStringList, reasons);

    ProgramRun run;
    std::unique_ptr<ChosenCalendar> chosen;
    // For a row with neither, the module keeps the chosen calendar it started with, and the window
    // uses its own rules.
    if (!arguments.isEmpty() || !closed_days.isEmpty()) {
        std::vector<std::string> list;
        for (const QString& a : arguments) list.push_back(a.toStdString());
        chosen = calendar_from_arguments(list, run.dir, closed_days);
        QVERIFY(chosen);
        // Set before start(), because the window is created there. The module gets a plain
        // pointer, while `chosen` keeps ownership.
        run.module.chosen_calendar = chosen.get();
    }
    HONGAMEN* window = run.start();
    QVERIFY(window);
    // A message box would mean that the date was refused. Collecting them turns that into a failed
    // check rather than a box that waits for an answer.
    const auto messages = messages_during([&] { type_and_enter(window, typed); });
    QVERIFY(messages.empty());
    QCOMPARE(label_text(window, 3), payday);
    QCOMPARE(reason_labels(window), reasons);
    // Every line is whole within its label.
    for (int n = 5; n <= 9; ++n) {
        QLabel* line = label(window, n);
        // Compares the width of the text in the label's own font with the room inside its margins,
        // so a longer wording or a narrower label fails here. The text itself is the failure
        // message.
        QVERIFY2(line->fontMetrics().horizontalAdvance(line->text()) <= line->contentsRect().width(),
                 qPrintable(line->text()));
    }
    // The calendar comes from the command line and must leave no trace in SE.DAT, which holds the
    // plain defaults.
    QCOMPARE(run.settings_file(), QByteArray("1,2,4,8,1,,,\r\n"));
}

// The settings file opens Saturdays for all three rows. The law calendar follows it and takes
// Saturday 19 September; bank and government fix Saturday as closed and go on past the holidays to
// the 24th.
void ChosenCalendarWindowTest::fixed_classes_show_ticked_and_leave_the_file_alone_data() {
    QTest::addColumn<BaseCalendar>("preset");
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<QString>("payday");  // of 20260919, Saturdays open in SE.DAT
    QTest::newRow("bank") << BaseCalendar::bank << true << QStringLiteral("　2026/09/24");
    QTest::newRow("government") << BaseCalendar::government << true << QStringLiteral("　2026/09/24");
    QTest::newRow("law") << BaseCalendar::law << false << QStringLiteral("　2026/09/19");
}

void ChosenCalendarWindowTest::fixed_classes_show_ticked_and_leave_the_file_alone() {
    QFETCH(BaseCalendar, preset);
    QFETCH(bool, fixed);
    QFETCH(QString, payday);

    ProgramRun run;
    // The leading 0 is the Saturday class, switched off; the other classes are on. The same bytes
    // are compared at the end.
    const QByteArray saturdays_open("0,2,4,8,1,,,\r\n");
    run.write_settings_file(saturdays_open);
    // Built straight from the preset, without the command line, as no file of closed days is
    // involved.
    ChosenCalendar chosen(preset);
    run.module.chosen_calendar = &chosen;
    HONGAMEN* window = run.start();
    QVERIFY(window);
    QCOMPARE(label(window, 12)->isVisible(), fixed);  // " 土曜日" among the classes in force

    type_and_enter(window, QStringLiteral("20260919"));
    QCOMPARE(label_text(window, 3), payday);

    JOGAI* dialog = run.open_settings_dialog();
    QVERIFY(dialog);
    QCheckBox* saturday = child<QCheckBox>(dialog, "Check1");
    // With fixed classes the box shows what is in force, ticked although the file says 0, and
    // cannot be changed. With the law calendar it shows the file's value and can be.
    QCOMPARE(saturday->isChecked(), fixed);
    QCOMPARE(saturday->isEnabled(), !fixed);
    // These three are ticked in every row, because the file has them on as well.
    for (const char* name : {"Check2", "Check3", "Check4"}) QVERIFY(child<QCheckBox>(dialog, name)->isChecked());
    // The note is looked up by object name; a null pointer is the expected answer when nothing is
    // fixed.
    QLabel* note = child<QLabel>(dialog, "FixedClassesNote");
    QCOMPARE(note != nullptr, fixed);
    if (note) QVERIFY(note->text().contains(QStringLiteral("固定")));

    // Leaving with Command1 saves. The tick for Saturday belongs to the calendar and not to the
    // user, so the saved file must still start with 0.
    QVERIFY(run.leave_settings_dialog("Command1"));
    QCOMPARE(run.settings_file(), saturdays_open);
}

void ChosenCalendarWindowTest::month_buttons_and_reset_work_as_in_the_plain_window() {
    ProgramRun run;
    // The fifth field, 2, chooses era years, so the dates below read 令和08年 instead of 2026.
    run.write_settings_file("1,2,4,8,2,,,\r\n");  // era years
    ChosenCalendar chosen(BaseCalendar::bank);
    run.module.chosen_calendar = &chosen;
    HONGAMEN* window = run.start();
    QVERIFY(window);
    // The title names the calendar, so a user can tell this window from one with the plain rules.
    QCOMPARE(window->windowTitle(), QStringLiteral("パルボ（銀行の営業日）"));

    // R08 is 2026, as R01 is 2019. The 19th to the 23rd are five skipped days, which just fill the
    // five lines: the last one names the 23rd and does not count a rest.
    type_and_enter(window, QStringLiteral("R080919"));
    QCOMPARE(label_text(window, 3), QStringLiteral(" 令和08年09月24日"));
    QCOMPARE(label_text(window, 9), QStringLiteral("令和08年09月23日は 秋分の日"));

    QTest::mouseClick(button(window, "Command5"), Qt::LeftButton);  // 19 August 2026, a Wednesday
    QCOMPARE(label_text(window, 1), QStringLiteral("令和08年08月19日"));
    QCOMPARE(label_text(window, 3), QStringLiteral(" 令和08年08月19日"));
    // The day is its own result, so no reason of the September date may remain.
    QVERIFY(label_text(window, 5).isEmpty());

    // Two steps forward pass through September to October. The day is still 19, so the steps go
    // from the date and not from the result, which was the 24th in September.
    QTest::mouseClick(button(window, "Command4"), Qt::LeftButton);
    QTest::mouseClick(button(window, "Command4"), Qt::LeftButton);  // 19 October 2026, a Monday
    QCOMPARE(label_text(window, 1), QStringLiteral("令和08年10月19日"));

    messages_during([&] { QTest::mouseClick(button(window, "Command1"), Qt::LeftButton); });
    // Label1 to Label9 hold the date, the result, their weekdays and the reasons; a reset has to
    // empty all nine.
    for (int n = 1; n <= 9; ++n) QVERIFY(label_text(window, n).isEmpty());
    // Without a date there is no month to step from, so the button is off.
    QVERIFY(!button(window, "Command4")->isEnabled());

    // The longest line for more days, in era dates, still fits its label.
    type_and_enter(window, QStringLiteral("H310427"));
    // The typed date is in 平成 and the result in 令和: the ten closed days run across the change of
    // era on 1 May 2019, and each date is written in its own era.
    QCOMPARE(label_text(window, 3), QStringLiteral(" 令和01年05月07日"));
    QLabel* more = label(window, 9);
    QCOMPARE(more->text(), QStringLiteral("ほか6日（令和01年05月06日まで）"));
    // Era dates make this line longer than 2019/05/06 would, so its width is checked again here.
    QVERIFY(more->fontMetrics().horizontalAdvance(more->text()) <= more->contentsRect().width());
}

namespace {

// The list of another calendar reads like the fixed list: its lines as high,
// the bottom line whole, no scroll bar across, a name for a screen reader.
void check_reads_like_the_fixed_list(const QTextEdit& list) {
    // A failed check in this helper leaves the helper and not the test that called it, though the
    // test is still marked as failed.
    const QTextBlock heading = list.document()->firstBlock();
    const QAbstractTextDocumentLayout* layout = list.document()->documentLayout();
    // The distance between the tops of the first two blocks is the real line height, with any
    // block margin included.
    QCOMPARE(layout->blockBoundingRect(heading.next()).top() - layout->blockBoundingRect(heading).top(),
             qreal(kPanelLineHeightPx));
    // A height that is a whole number of lines keeps the bottom line from being cut through.
    QCOMPARE(list.height() % kPanelLineHeightPx, 0);
    QCOMPARE(list.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // One step of the scroll bar moves exactly one line, so the lines stay aligned after
    // scrolling.
    QCOMPARE(list.verticalScrollBar()->singleStep(), kPanelLineHeightPx);
    // The heading begins with a full-width space for the eye; the name for a screen reader goes
    // without it.
    QCOMPARE(list.accessibleName(), heading.text().trimmed());
}

}  // namespace

void ChosenCalendarWindowTest::holiday_list_shows_the_year_of_the_calendar() {
    ProgramRun run;
    ChosenCalendar chosen(BaseCalendar::bank);
    run.module.chosen_calendar = &chosen;
    HONGAMEN* window = run.start();
    QVERIFY(window);
    // The year of the list comes from the date in the window, so a date of 2019 is entered before
    // the list is opened.
    type_and_enter(window, QStringLiteral("20190427"));

    QString list;
    // Ctrl+H is sent to Command1, which has the focus after a resolution. The second function is
    // given the windows that come up, first 説明 and then the list.
    const QStringList opened = with_modals([&] { QTest::keyClick(button(window, "Command1"), Qt::Key_H, Qt::ControlModifier); },
                                           [&](QWidget* modal) {
                                               if (modal->objectName() == QLatin1String("SETSUMEI")) {
                                                   // In 説明 this button leads on to the holiday list.
                                                   button(modal, "Command2")->click();
                                               } else if (auto* panel = child<QTextEdit>(modal, "Label1")) {
                                                   // The text is copied while the window is up, to be
                                                   // compared after it has closed.
                                                   list = panel->toPlainText();
                                                   check_reads_like_the_fixed_list(*panel);
                                               }
                                               // Both windows are closed by their own button, so
                                               // the key press that opened them can return.
                                               close_by_button(modal);
                                           });
    // Joined into one string, the names show both which windows came up and in what order.
    QCOMPARE(opened.join(QLatin1Char('>')), QStringLiteral("SETSUMEI>SAIJITSU"));
    const QStringList lines = list.split(QLatin1Char('\n'));
    // The heading gives the year and the calendar, so the list cannot be taken for that of other
    // rules.
    QCOMPARE(lines.value(0), QStringLiteral("　■■ 2019年の休日　銀行の営業日"));
    // 2019: New Year, the ten days of the accession, the enthronement, the year end.
    for (const QString& day : {QStringLiteral("　01/02（水）　正月休日"), QStringLiteral("　05/01（水）　天皇の即位の日"),
                               QStringLiteral("　05/06（月）　日曜日＋こどもの日の振替休日"),
                               QStringLiteral("　10/22（火）　即位礼正殿の儀"),
                               QStringLiteral("　12/31（火）　年末休業日")})
        QVERIFY2(lines.contains(day), qPrintable(day));
    QVERIFY(!list.contains(QStringLiteral("2019年05月01日　現在")));  // not the fixed list of the 2019 rules
}

// parubo --holidays-csv FILE, as parubo-cli takes it: for the years the list
// covers, its days are the holidays, and only they.
void ChosenCalendarWindowTest::official_list_rules_the_years_it_covers() {
    // The list has a header line and a single holiday, 24 September 2026. That is enough to cover
    // 2026, so the holidays known by rule no longer count in that year.
    ProgramRun run;
    const std::string path = run.dir.filePath(QStringLiteral("syukujitsu.csv")).toStdString();
    std::ofstream(path, std::ios::binary) << "国民の祝日・休日月日,国民の祝日・休日名称\n2026/9/24,臨時の祝日\n";
    auto options = read_start_options({"--holidays-csv", path});
    QVERIFY(std::holds_alternative<StartOptions>(options));
    auto read = chosen_calendar(std::get<StartOptions>(options));
    QVERIFY(std::holds_alternative<std::unique_ptr<ChosenCalendar>>(read));
    const auto& chosen = std::get<std::unique_ptr<ChosenCalendar>>(read);
    QVERIFY(chosen);
    // No --calendar is given, and the title shows that the bank calendar is then the base. The
    // list is named by its file name, without the folder.
    QCOMPARE(chosen->title(), std::string("パルボ（銀行の営業日＋syukujitsu.csv）"));
    run.module.chosen_calendar = chosen.get();
    HONGAMEN* window = run.start();
    QVERIFY(window);
    // 敬老の日 is not in the list, so 2026's 21 September is a business day.
    type_and_enter(window, QStringLiteral("20260919"));
    // The 19th and the 20th are a Saturday and a Sunday, still closed by the base calendar; the
    // search ends on Monday the 21st.
    QCOMPARE(label_text(window, 3), QStringLiteral("　2026/09/21"));
    // The typed date never reaches the 24th, so the calendar is asked about that day directly, to
    // show that the listed holiday is taken over with its name.
    const parubo::DayStatus listed = day_status(
        chosen->listing(), parubo::Date{std::chrono::year{2026}, std::chrono::September, std::chrono::day{24}});
    QCOMPARE(std::string(listed.name), std::string("臨時の祝日"));
}

// Each row names a part of the message, not the whole, so texts that differ between systems, such
// as the reason a file cannot be opened, can be left out.
void ChosenCalendarWindowTest::refused_command_lines_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("closed_days");
    QTest::addColumn<QString>("message_part");
    // The misspelt option is the input under test; spelt correctly, the row would test a missing
    // value instead.
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--calender")} << QByteArray()
                                    << QStringLiteral("unknown argument: --calender");
    // This row also covers the form with an equals sign, where name and value are one argument.
    QTest::newRow("unknown calendar") << QStringList{QStringLiteral("--calendar=moon")} << QByteArray()
                                      << QStringLiteral("unknown calendar: moon");
    QTest::newRow("no value") << QStringList{QStringLiteral("--calendar")} << QByteArray()
                              << QStringLiteral("--calendar needs a value");
    // The window's own calendar takes no added days. The test appends --closed itself, because the
    // row has content for the file.
    QTest::newRow("closed days on the window's calendar")
        << QStringList{QStringLiteral("--calendar"), QStringLiteral("window")} << QByteArray("8/13-8/16 夏季休業\n")
        << QStringLiteral("--closed cannot be used with --calendar window");
    QTest::newRow("official list on the window's calendar")
        << QStringList{QStringLiteral("--calendar=window"), QStringLiteral("--holidays-csv"), QStringLiteral("a.csv")}
        << QByteArray() << QStringLiteral("--holidays-csv cannot be used with --calendar window");
    // The path must not exist on the machine that runs the test. The expected part ends after the
    // colon, where the system's reason would follow.
    QTest::newRow("an official list that cannot be read")
        << QStringList{QStringLiteral("--holidays-csv"), QStringLiteral("/nonexistent/a.csv")} << QByteArray()
        << QStringLiteral("--holidays-csv /nonexistent/a.csv: ");
    QTest::newRow("a line that is no date") << QStringList{} << QByteArray("8/13-8/16 夏季休業\n2027/2/30 臨時\n")
                                            << QStringLiteral("会社.txt:2:");
}

// A refusal can come from either stage, and the test accepts both: an error from parsing the
// arguments, or one from building the calendar.
void ChosenCalendarWindowTest::refused_command_lines() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, closed_days);
    QFETCH(QString, message_part);

    QTemporaryDir dir;
    std::vector<std::string> list;
    for (const QString& a : arguments) list.push_back(a.toStdString());
    if (!closed_days.isEmpty()) {
        const std::string path = dir.filePath(QStringLiteral("会社.txt")).toStdString();
        // The temporary stream is closed with this statement, so the whole file is there when the
        // calendar is built.
        std::ofstream(path, std::ios::binary) << closed_days.toStdString();
        list.insert(list.end(), {"--closed", path});
    }
    std::string message;
    auto options = read_start_options(list);
    if (auto* error = std::get_if<StartOptionsError>(&options)) {
        message = error->message;
    } else {
        auto chosen = chosen_calendar(std::get<StartOptions>(options));
        // Arguments that parsed have to be refused here; a calendar built from them fails the
        // test.
        QVERIFY(std::holds_alternative<StartOptionsError>(chosen));
        message = std::get<StartOptionsError>(chosen).message;
    }
    // The whole message is shown on failure, as the expected part alone would not tell what was
    // said instead.
    QVERIFY2(QString::fromStdString(message).contains(message_part), message.c_str());
}

// Started from the desktop nobody reads standard error: the refusal is also
// shown in the program's "Check" box, in Japanese whatever the locale.
void ChosenCalendarWindowTest::a_refusal_is_shown_in_a_check_box_in_japanese() {
    QString title, text;
    // refuse_start does not return until its box is answered, so the box has to be found and
    // closed from a timer that runs meanwhile.
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            // Other top-level widgets, and boxes not on screen, are passed over.
            if (!box || !box->isVisible()) continue;
            // Title and text are copied before the click, as the box is gone by the time
            // refuse_start returns.
            title = box->windowTitle();
            text = box->text();
            box->button(QMessageBox::Ok)->click();
        }
    });
    // Started before refuse_start, or nothing would answer the box and the test would hang.
    watcher.start(10);
    // The name carries a raw escape character, as a terminal colour code does.
    const auto read = read_start_options({"--calendar", "nosuch\x1b[31m"});
    QVERIFY(std::holds_alternative<StartOptionsError>(read));
    // The return value is the exit code for bad arguments, so a script that starts the program can
    // tell a refusal from a normal end.
    QCOMPARE(refuse_start(std::get<StartOptionsError>(read)), kBadArgumentsExit);
    QCOMPARE(title, QStringLiteral("Check"));
    // The escape character has to appear written out as the four characters \x1b, not as the raw
    // byte, and the message lists the names that are accepted.
    QCOMPARE(text, QStringLiteral("nosuch\\x1b[31m というカレンダーはありません（window、law、bank、government のどれかです）"));
}

// QTEST_MAIN creates the QApplication that the windows, the message boxes and the timer need.
QTEST_MAIN(ChosenCalendarWindowTest)
#include "chosen_calendar_window_test.moc"
