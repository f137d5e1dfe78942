// The windows' behaviour with no toolkit: a small scripted front end types,
// clicks and answers message boxes as a user and a window system would, and
// the tests read back what every control shows, the messages, the focus,
// the beep and SE.DAT.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/windows.h"
#include "test_support.h"
#include "window/chosen_reason_lines.h"
#include "window/chosen_calendar.h"
#include "window_behaviour/program_behaviour.h"
#include "scenario_player.h"
#include "window_scenarios.h"

namespace parubo::behaviour {
namespace {

using parubo::testing::read_bytes;
using parubo::testing::TempFolder;
using parubo::testing::write_bytes;

// One run of the program: its Module1, its SE.DAT folder and a front end
// that carries out every answer as the window system would (a window it
// opens or brings forward becomes the active one; a closed message box
// returns the activation to its owner).
class ProgramRun {
public:
    // The settings text is written and the calendar put in the module before start(), so the first
    // load already sees both. A null settings_file leaves the folder without SE.DAT, which is how
    // a first start is played. The calendar stays the caller's: the tests declare it ahead of the
    // run so that it outlives it.
    explicit ProgramRun(const char* settings_file = nullptr, ChosenCalendar* calendar = nullptr) {
        if (settings_file) write_bytes(folder.path() / "SE.DAT", settings_file);
        module.chosen_calendar = calendar;
        behaviour = std::make_unique<ProgramBehaviour>(module, folder.path());
        carry(behaviour->start());
    }

    // Each answer can lead to further events, whose answers come back here, so one call plays the
    // whole chain to its end. Beeps and the end flag add up over the run. The order is fixed:
    // focus, opened windows, the window brought forward, then the message.
    void carry(const Answer& a) {
        beeps += a.beep ? 1 : 0;
        ended = ended || a.end_program;
        // An answer without a focus leaves the earlier one standing, so focus holds the last
        // control that was named.
        if (a.focus) focus = *a.focus;
        for (WindowId id : a.open) {
            opened.push_back(id);
            carry(behaviour->handle(Activated{id}));
        }
        if (a.bring_forward) carry(behaviour->handle(Activated{*a.bring_forward}));
        // The text is noted before the reply goes out, because the reply may raise a further
        // message and the tests rely on the order. The box is reported closed before its owner
        // becomes active again.
        if (a.message) {
            messages.push_back(a.message->text);
            // A replace question gets the reply the test has chosen; other kinds get a plain OK.
            const MessageAnswer answer =
                a.message->kind == MessageKind::ReplaceQuestion ? replace_answer : MessageAnswer::Ok;
            carry(behaviour->handle(MessageClosed{answer}));
            carry(behaviour->handle(Activated{a.message->owner}));
        }
    }

    void send(const Event& e) { carry(behaviour->handle(e)); }

    // Types into the entry box: each key first to the behaviour, then, when
    // it lets the box have it, into the box.
    void type(std::string_view text) {
        // Goes byte by byte, so the text has to be ASCII; a Japanese character would arrive in
        // pieces.
        for (char c : text) {
            const Answer a = behaviour->handle(EntryKeyDown{EntryKey::Character, std::string(1, c)});
            carry(a);
            // The box's text is read again after the key's answer was carried out, since the key
            // itself may have emptied the box. With the old "20191102" still shown, typing "2"
            // must give "2" and not "201911022".
            if (!a.key_used) send(EntryTextChanged{shown(WindowId::Main, "Text1") + c});
        }
    }
    // Keys other than characters carry an empty text.
    void key(EntryKey k) { send(EntryKeyDown{k, {}}); }
    void enter(std::string_view text) {
        type(text);
        key(EntryKey::Enter);
    }
    // Sends the command without looking whether the control is enabled or visible, so a test can
    // also reach a control that a user could not click. ScenarioPlayer does make that check.
    void click(WindowId w, const char* control) { send(Command{w, control}); }

    const std::string& shown(WindowId w, const char* control) const { return behaviour->control(w, control).text; }
    const ControlState& state(WindowId w, const char* control) const { return behaviour->control(w, control); }
    // Gives the whole content, line end included, so the tests compare the record byte for byte.
    std::string settings_file() const { return read_bytes(folder.path() / "SE.DAT"); }

    // Members are destroyed from the last to the first, so the behaviour goes before the module
    // and the folder it was built on. Keep these three in this order.
    TempFolder folder;
    Module1 module;
    std::unique_ptr<ProgramBehaviour> behaviour;
    std::vector<std::string> messages;
    std::vector<WindowId> opened;
    ControlRef focus;
    int beeps = 0;
    bool ended = false;
    // Keep leaves SE.DAT as it is, so a test that wants the file replaced must set Replace before
    // the click that raises the question.
    MessageAnswer replace_answer = MessageAnswer::Keep;
};

constexpr WindowId kMain = WindowId::Main;
constexpr WindowId kSettings = WindowId::Settings;

TEST(WindowBehaviour, FirstStartWritesTheDefaultsAndShowsThem) {
    ProgramRun run;
    for (const char* label : {"Label12", "Label13", "Label14", "Label15"}) EXPECT_TRUE(run.state(kMain, label).visible);
    EXPECT_EQ(run.shown(kMain, "Label19"), "西暦");
    EXPECT_FALSE(run.state(kMain, "Command4").enabled);
    EXPECT_TRUE(run.state(kMain, "Text1").visible);
    EXPECT_EQ(run.focus, (ControlRef{kMain, "Text1"}));
    // The record has eight comma-separated fields. The first four stand for the closed-day
    // classes, the fifth for the chosen date style (1 with Option1, 2 with Option2), and the last
    // three are empty here.
    EXPECT_EQ(run.settings_file(), "1,2,4,8,1,,,\r\n");
    EXPECT_TRUE(run.messages.empty());
}

// Every scenario of the shared table, step by step: what the table says
// shows after a step, and the text of each Check message before its OK.
TEST(WindowBehaviour, ScenarioTablesShowWhatTheySay) {
    // Each scenario gets its own folder and player, so no settings file or open message passes
    // from one to the next.
    for (const scenarios::Scenario& scenario : scenarios::window_scenarios()) {
        SCOPED_TRACE(scenario.name);
        TempFolder folder;
        scenarios::ScenarioPlayer player(folder.path());
        for (std::size_t i = 0; i < scenario.steps.size(); ++i) {
            const scenarios::Step& step = scenario.steps[i];
            SCOPED_TRACE("step " + std::to_string(i + 1));
            // The text has to be compared before the step is played, because playing MessageOk
            // clears it.
            if (step.what == scenarios::Do::MessageOk) {
                EXPECT_EQ(player.message(), step.arg);
            }
            player.step(step);
            // Mismatches are added as failures without stopping, so one run reports every wrong
            // control of a scenario, with its name and step number.
            for (const std::string& wrong : player.mismatches(step.then)) ADD_FAILURE() << wrong;
        }
        EXPECT_EQ(player.message(), "") << "a message is left open";
    }
}

// What a screen reader reads of a result; the labels themselves are in the
// scenario tables.
TEST(WindowBehaviour, AResultIsDescribedForScreenReaders) {
    ProgramRun run;
    run.enter("20191102");
    // 2 November 2019 is a Saturday, the 3rd a Sunday and a holiday, and the 4th the substitute
    // for it, so the answer moves on to Tuesday the 5th with three reasons.
    EXPECT_EQ(run.state(kMain, "Command1").accessible_description,
              "パルボ：2019/11/05、火曜日、2019/11/02は 土曜日、2019/11/03は 日曜日／文化の日、"
              "2019/11/04は 日曜日＋文化の日の振替休日");
    EXPECT_EQ(run.state(kMain, "Label3").accessible_name, "パルボ：2019/11/05");
    // Three reasons leave the fifth line without text, yet it still has a name that says there is
    // none.
    EXPECT_EQ(run.state(kMain, "Label9").accessible_name, "休日内容 5：なし");
}

// After an activation the old date stays in the box, but SAINYURYOKU is 1 and the next key starts
// afresh. Typing "2019" therefore gives "2019" and not "201911022019", and sets SAINYURYOKU back
// to 0.
TEST(WindowBehaviour, FirstKeyAfterAnActivationEmptiesTheBox) {
    ProgramRun run;
    run.enter("20191102");
    run.click(kMain, "M31");  // the explanation opens and is closed: an activation
    ASSERT_TRUE(run.behaviour->window(WindowId::Explanation).open);
    EXPECT_EQ(run.shown(WindowId::Explanation, "Label1"), forms::kExplanationText);
    run.click(WindowId::Explanation, "Command1");
    EXPECT_FALSE(run.behaviour->window(WindowId::Explanation).open);
    EXPECT_TRUE(run.state(kMain, "Text1").visible);
    EXPECT_EQ(run.shown(kMain, "Text1"), "20191102");
    EXPECT_EQ(run.behaviour->SAINYURYOKU(), 1);
    run.type("2019");
    EXPECT_EQ(run.shown(kMain, "Text1"), "2019");
    EXPECT_EQ(run.behaviour->SAINYURYOKU(), 0);
}

TEST(WindowBehaviour, DownArrowHidesTheBoxAndTheDateLabelBringsItBack) {
    ProgramRun run;
    run.enter("20190131");
    // Clicking the date label takes the date and weekday away and gives the box back with the
    // focus, while the result below stays to be read.
    run.click(kMain, "Label1");
    EXPECT_TRUE(run.state(kMain, "Text1").visible);
    EXPECT_EQ(run.focus, (ControlRef{kMain, "Text1"}));
    EXPECT_EQ(run.shown(kMain, "Label1"), "");
    EXPECT_EQ(run.shown(kMain, "Label2"), "");
    EXPECT_NE(run.shown(kMain, "Label3"), "");  // results stay
    EXPECT_FALSE(run.state(kMain, "Command4").enabled);
    // The entered day is the last of January, and the click on the label leaves GETSUMATSU at 1.
    EXPECT_EQ(run.module.GETSUMATSU, 1);

    run.type("2019");
    // Down hides the box without losing the half-typed text and hands the focus to Command1.
    // SAINYURYOKU goes to 1, the state in which the next key typed empties the box.
    run.key(EntryKey::Down);
    EXPECT_FALSE(run.state(kMain, "Text1").visible);
    EXPECT_EQ(run.shown(kMain, "Text1"), "2019");
    EXPECT_EQ(run.focus, (ControlRef{kMain, "Command1"}));
    EXPECT_EQ(run.behaviour->SAINYURYOKU(), 1);
}

TEST(WindowBehaviour, DeleteClearsTheDateButKeepsTheWeekday) {
    ProgramRun run;
    run.enter("20191102");
    run.click(kMain, "M1");
    // Opening and cancelling the settings first means that Delete works on a date whose result is
    // already showing, not on one being typed.
    run.click(kSettings, "Command2");
    run.key(EntryKey::Delete);
    EXPECT_EQ(run.shown(kMain, "Text1"), "");
    EXPECT_EQ(run.shown(kMain, "Label1"), "");
    EXPECT_EQ(run.shown(kMain, "Label2"), "土曜日");
    EXPECT_FALSE(run.state(kMain, "Command4").enabled);
    // The stored date is emptied together with its label; the weekday label alone keeps its text.
    EXPECT_FALSE(run.module.NENGAPPI);
}

// The flag in EntryFocusLost decides: true means the focus went to a menu or another window and
// the box stays, false means it went to another control of the main window and the box hides.
// Either way the text is kept.
TEST(WindowBehaviour, FocusLeavingTheBox) {
    ProgramRun run;
    run.type("2019");
    run.send(EntryFocusLost{true});  // to a menu or another window: stays
    EXPECT_TRUE(run.state(kMain, "Text1").visible);
    run.key(EntryKey::Tab);
    run.send(EntryFocusLost{false});  // Tab to ﾘｾｯﾄ: hides, text kept
    EXPECT_FALSE(run.state(kMain, "Text1").visible);
    EXPECT_EQ(run.shown(kMain, "Text1"), "2019");
}

TEST(WindowBehaviour, ResetClearsEverythingAndBeeps) {
    ProgramRun run;
    // 3 May 2019 opens a run of four closed days, Friday to Monday, so there are reason lines for
    // the reset to clear.
    run.enter("20190503");
    run.click(kMain, "Command1");
    // Exactly one beep, which also shows that neither the start nor the entry of a date beeps.
    EXPECT_EQ(run.beeps, 1);
    for (const char* label : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label9"})
        EXPECT_EQ(run.shown(kMain, label), "") << label;
    EXPECT_EQ(run.state(kMain, "Command1").accessible_description, "");
    EXPECT_FALSE(run.state(kMain, "Command4").enabled);
    EXPECT_TRUE(run.state(kMain, "Text1").visible);
    EXPECT_EQ(run.focus, (ControlRef{kMain, "Text1"}));
}

TEST(WindowBehaviour, SettingsOkSavesAndTheMainWindowResets) {
    ProgramRun run;
    run.enter("20191102");
    run.click(kMain, "M1");
    ASSERT_TRUE(run.behaviour->window(kSettings).open);
    EXPECT_TRUE(run.state(kSettings, "Check1").checked);
    EXPECT_TRUE(run.state(kSettings, "Option1").checked);
    run.send(Toggled{kSettings, "Check1", false});
    run.send(Toggled{kSettings, "Option2", true});
    // The two options exclude each other: turning Option2 on turns Option1 off without an event of
    // its own.
    EXPECT_FALSE(run.state(kSettings, "Option1").checked);
    run.click(kSettings, "Command1");
    EXPECT_FALSE(run.behaviour->window(kSettings).open);
    // Unticking Check1 turns the first field from 1 to 0, and Option2 turns the fifth from 1 to 2;
    // the other fields keep their values.
    EXPECT_EQ(run.settings_file(), "0,2,4,8,2,,,\r\n");
    EXPECT_EQ(run.beeps, 1);  // MODORI 2: the main window resets
    EXPECT_EQ(run.shown(kMain, "Label3"), "");
    EXPECT_FALSE(run.state(kMain, "Label12").visible);
    EXPECT_EQ(run.shown(kMain, "Label19"), "元号");
}

TEST(WindowBehaviour, SettingsCancelAndTitleBarKeepTheFileAndTheResult) {
    // Both ways out of the dialog must drop the unticked Check1. They differ in MODORI: the cancel
    // button records SettingsCancelled, the title bar leaves Nothing.
    for (bool title_bar : {false, true}) {
        ProgramRun run;
        run.enter("20191102");
        run.click(kMain, "M1");
        run.send(Toggled{kSettings, "Check1", false});
        if (title_bar)
            run.send(Closed{kSettings});
        else
            run.click(kSettings, "Command2");
        EXPECT_EQ(run.module.MODORI, title_bar ? Modori::Nothing : Modori::SettingsCancelled);
        EXPECT_EQ(run.settings_file(), "1,2,4,8,1,,,\r\n");
        // The result label begins with a full-width space, so the comparison has to include it.
        EXPECT_EQ(run.shown(kMain, "Label3"), "\u30002019/11/05");
        EXPECT_TRUE(run.state(kMain, "Label12").visible);  // reloaded from the file
        EXPECT_EQ(run.beeps, 0);
    }
}

// The settings dialog keeps working after the main window is closed, and leaving it by cancel
// opens the main window again with the entry box ready.
TEST(WindowBehaviour, SettingsBringBackAClosedMainWindow) {
    ProgramRun run;
    run.click(kMain, "M1");
    run.send(Closed{kMain});
    EXPECT_FALSE(run.behaviour->window(kMain).open);
    run.click(kSettings, "Command2");
    EXPECT_TRUE(run.behaviour->window(kMain).open);
    EXPECT_TRUE(run.state(kMain, "Text1").visible);
}

TEST(WindowBehaviour, HandEditedValueSurvivesOk) {
    ProgramRun run("1,2,7,8,1,,,\r\n");
    run.click(kMain, "M1");
    EXPECT_FALSE(run.state(kSettings, "Check3").checked);  // 7 moves no box
    // Check3 was not toggled, so OK writes the 7 back as it was read. Writing from the unticked
    // box would have turned it into 0.
    run.click(kSettings, "Command1");
    EXPECT_EQ(run.settings_file(), "1,2,7,8,1,,,\r\n");
}

// Run through with a record that is too short: it is reported at the start, not again when the
// settings open, and the file keeps its bytes until the question is answered with Replace.
TEST(WindowBehaviour, AnUnreadableFileIsReportedOnceAndReplacedOnlyWhenAsked) {
    ProgramRun run("0,2,4,8,1\r\n");  // five fields
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_NE(run.messages[0].find("8個に足りません"), std::string::npos) << run.messages[0];
    EXPECT_FALSE(run.state(kMain, "Text1").visible);  // the activation stopped there

    // Nothing could be loaded: the dialog starts from a new file's settings,
    // so that replacing writes a sound record, and the question says so.
    run.click(kMain, "M1");
    EXPECT_TRUE(run.state(kSettings, "Check1").checked);
    EXPECT_TRUE(run.state(kSettings, "Option1").checked);
    run.click(kSettings, "Command1");  // the question, answered 置き換えない
    ASSERT_EQ(run.messages.size(), 2u);
    EXPECT_NE(run.messages[1].find("置き換えますか"), std::string::npos);
    EXPECT_NE(run.messages[1].find("初めの設定"), std::string::npos);
    EXPECT_TRUE(run.behaviour->window(kSettings).open);
    EXPECT_EQ(run.settings_file(), "0,2,4,8,1\r\n");

    run.replace_answer = MessageAnswer::Replace;
    run.click(kSettings, "Command1");
    EXPECT_FALSE(run.behaviour->window(kSettings).open);
    // Four messages in order: the unreadable file, the question answered with Keep, the same
    // question answered with Replace, and the notice that names parubo-old. That is why index 3 is
    // read next.
    ASSERT_EQ(run.messages.size(), 4u);
    EXPECT_NE(run.messages[3].find("parubo-old"), std::string::npos) << run.messages[3];
    // The first field becomes 1 although the old file had 0, because the dialog was filled from
    // the defaults.
    EXPECT_EQ(run.settings_file(), "1,2,4,8,1,,,\r\n");
}

// Drives the behaviour directly, because ProgramRun answers a message at once and could not hold
// the question open. The activations and the closing of the first message are therefore sent by
// hand.
TEST(WindowBehaviour, ButtonsUnderAMessageBoxDoNothing) {
    TempFolder folder;
    write_bytes(folder.path() / "SE.DAT", "0,2,4,8,1\r\n");
    Module1 module;
    ProgramBehaviour behaviour(module, folder.path());
    behaviour.start();
    behaviour.handle(Activated{kMain});  // tells of the unreadable file
    behaviour.handle(MessageClosed{});
    behaviour.handle(Command{kMain, "M1"});
    behaviour.handle(Activated{kSettings});
    const Answer question = behaviour.handle(Command{kSettings, "Command1"});
    // Stops the test here if there is no message, since the next line reads through it.
    ASSERT_TRUE(question.message);
    EXPECT_EQ(question.message->kind, MessageKind::ReplaceQuestion);
    // ＯＫ and ｷｬﾝｾﾙ invoked again while the question is up, as the
    // accessibility interface can, and the close box: nothing happens.
    for (const Event& e : {Event{Command{kSettings, "Command1"}}, Event{Command{kSettings, "Command2"}},
                           Event{Closed{kSettings}}, Event{Command{kMain, "Command2"}}}) {
        const Answer a = behaviour.handle(e);
        // Without the open question these events would save, cancel, close the dialog or end the
        // program; here none may raise a message, close a window or end anything.
        EXPECT_FALSE(a.message || a.end_program || !a.close.empty());
    }
    EXPECT_TRUE(behaviour.window(kSettings).open);
    EXPECT_TRUE(behaviour.message_open());
    behaviour.handle(MessageClosed{MessageAnswer::Keep});
    EXPECT_FALSE(behaviour.message_open());
    // MODORI still at Nothing shows that neither the ignored buttons nor the Keep answer counted
    // as leaving the dialog.
    EXPECT_EQ(module.MODORI, Modori::Nothing);
}

TEST(WindowBehaviour, ASettingsFolderThatCannotBeMadeIsToldOnce) {
    TempFolder folder;
    Module1 module;
    ProgramBehaviour behaviour(module, folder.path() / "missing");
    int messages = 0;
    for (int round = 0; round < 3; ++round) {
        if (round == 0) behaviour.start();
        // The rounds activate the main window, the version window and the main window again. The
        // change of window in between matters: activating the window that is already active does
        // not count, and the test would then prove nothing about a second report.
        const Answer a = behaviour.handle(Activated{round % 2 ? WindowId::Version : kMain});
        if (a.message) {
            ++messages;
            EXPECT_TRUE(a.message->after_current_event);
            behaviour.handle(MessageClosed{});
        }
    }
    EXPECT_EQ(messages, 1);
    EXPECT_TRUE(behaviour.control(kMain, "Label12").visible);  // goes on with the defaults
}

// The main window was already the active one of this program, so the event changes nothing: "20"
// stays and SAINYURYOKU remains 0. Treated as an activation, it would make the next key wipe the
// half-typed date.
TEST(WindowBehaviour, ReturningFromAnotherProgramOrAMessageIsNoActivation) {
    ProgramRun run;
    run.enter("20191102");
    run.click(kMain, "Label1");
    run.type("20");
    run.send(Activated{kMain});  // back from another program
    EXPECT_EQ(run.shown(kMain, "Text1"), "20");
    EXPECT_EQ(run.behaviour->SAINYURYOKU(), 0);
}

TEST(WindowBehaviour, FixedClassesShowTickedAndNeverWrite) {
    ChosenCalendar bank(BaseCalendar::bank);
    // The file has 0 in its first field, but the bank calendar fixes the classes, so Label12 and
    // Check1 show that class as closed all the same.
    ProgramRun run("0,2,4,8,1,,,\r\n", &bank);
    EXPECT_EQ(run.behaviour->window(kMain).title, "パルボ（銀行の営業日）");
    EXPECT_TRUE(run.state(kMain, "Label12").visible);
    run.click(kMain, "M1");
    for (const char* box : {"Check1", "Check2", "Check3", "Check4"}) {
        EXPECT_TRUE(run.state(kSettings, box).checked);
        EXPECT_FALSE(run.state(kSettings, box).enabled);
    }
    EXPECT_TRUE(run.state(kSettings, "FixedClassesNote").visible);
    // The event is sent although the box is disabled; the behaviour itself has to refuse it.
    run.send(Toggled{kSettings, "Check2", false});
    EXPECT_TRUE(run.state(kSettings, "Check2").checked);
    run.click(kSettings, "Command1");
    // The 0 survives OK: the ticks shown for the fixed classes are not written over the user's own
    // settings.
    EXPECT_EQ(run.settings_file(), "0,2,4,8,1,,,\r\n");
}

TEST(WindowBehaviour, PlainDialogHasNoNote) {
    ProgramRun run;
    run.click(kMain, "M1");
    EXPECT_FALSE(run.state(kSettings, "FixedClassesNote").visible);
}

// Ending from the main window while the settings are open closes both, and the unticked Check1 is
// lost with the dialog.
TEST(WindowBehaviour, EndClosesEverythingAndSavesNothing) {
    ProgramRun run;
    run.click(kMain, "M1");
    run.send(Toggled{kSettings, "Check1", false});
    run.click(kMain, "Command2");
    EXPECT_TRUE(run.ended);
    EXPECT_FALSE(run.behaviour->window(kMain).open);
    EXPECT_FALSE(run.behaviour->window(kSettings).open);
    EXPECT_EQ(run.settings_file(), "1,2,4,8,1,,,\r\n");
}

TEST(WindowBehaviour, HolidayListOfTheWindowsOwnCalendarIsTheFixedText) {
    ProgramRun run;
    run.click(kMain, "M31");
    run.click(WindowId::Explanation, "Command2");
    EXPECT_EQ(run.shown(WindowId::HolidayList, "Label1"), forms::kHolidayListText);
    EXPECT_FALSE(run.state(WindowId::HolidayList, "Label1").scrolls);
    // Closing the list leaves the explanation, from which it was opened, still open.
    run.click(WindowId::HolidayList, "Command1");
    EXPECT_TRUE(run.behaviour->window(WindowId::Explanation).open);
}

}  // namespace
}  // namespace parubo::behaviour

namespace parubo::behaviour {
namespace {

TEST(OtherCalendarsInTheWindow, HiddenDaysSayHowManyAreTheUsersOwn) {
    using parubo::testing::ymd;
    // Golden Week 2026 and a company's closed day on the Thursday after: six
    // days from Saturday 2 May, the user's own day among the two hidden ones.
    Resolution resolution;
    for (unsigned day = 2; day <= 7; ++day) {
        DayStatus status;
        status.date = ymd(2026, 5, day);
        // 2 May is the Saturday, 3 to 6 May are holidays and 7 May is the user's own closed day.
        status.kind = day == 2 ? DayKind::saturday : day == 7 ? DayKind::closed : DayKind::holiday;
        status.name = day == 7 ? "創立記念日" : "祝日";
        resolution.skipped.push_back(status);
    }
    const DateStyle style{DisplayPattern::Slashed, false};
    // Six days but a limited number of lines: the last line stands for 6 and 7 May, counts the one
    // of kind closed as the user's own, and names the final date.
    EXPECT_EQ(chosen_reason_lines(style, resolution).back(), "ほか2日（うち自分の休業日1日、2026/05/07まで）");
    // With the last day turned into a holiday the hidden days include none of the user's own, and
    // that part of the text goes away.
    resolution.skipped.back().kind = DayKind::holiday;
    EXPECT_EQ(chosen_reason_lines(style, resolution).back(), "ほか2日（2026/05/07まで）");
}

TEST(OtherCalendarsInTheWindow, ReasonLinesAreCutToFitWithTheWholeTextInTheTooltip) {
    ChosenCalendar bank(BaseCalendar::bank);
    ProgramRun run(nullptr, &bank);
    // 2 to 6 May 2026 are five closed days in a row, enough to fill the lines down to Label9, the
    // fifth.
    run.enter("20260502");
    for (const char* line : {"Label5", "Label9"}) {
        EXPECT_TRUE(run.state(kMain, line).elide);
        // The label keeps its full text and the elide flag leaves the cutting to the front end, so
        // tooltip and text are equal here.
        EXPECT_EQ(run.state(kMain, line).tooltip, run.shown(kMain, line));
    }
}

TEST(OtherCalendarsInTheWindow, PlainWindowLinesAreNeitherCutNorMarked) {
    ProgramRun run;
    run.enter("20300104");  // far past the official list: the window's own rules hold for good
    EXPECT_FALSE(run.state(kMain, "Label5").elide);
    EXPECT_EQ(run.state(kMain, "Label5").tooltip, "");
    EXPECT_FALSE(run.state(kMain, "ProjectedNote").visible);
    EXPECT_EQ(run.shown(kMain, "Label15"), " 1/1～1/3");
}

// The two dates lie on either side of the end of the official holiday list. When that list is
// extended, 20280101 becomes official and both dates must move on.
TEST(OtherCalendarsInTheWindow, ProjectedAnswersAreMarked) {
    ChosenCalendar bank(BaseCalendar::bank);
    ProgramRun run(nullptr, &bank);
    run.enter("20271130");  // official
    EXPECT_FALSE(run.state(kMain, "ProjectedNote").visible);
    // Brings the entry box back before the second date is typed.
    run.click(kMain, "Label1");
    run.enter("20280101");  // past the last official list
    EXPECT_TRUE(run.state(kMain, "ProjectedNote").visible);
    EXPECT_EQ(run.shown(kMain, "ProjectedNote"), "※ 予測：公表された祝日の一覧より先の日を含みます");
    EXPECT_NE(run.state(kMain, "Command1").accessible_description.find("※ 予測"), std::string::npos);
    run.click(kMain, "Command1");
    EXPECT_FALSE(run.state(kMain, "ProjectedNote").visible);
}

TEST(OtherCalendarsInTheWindow, DayClassesShowWhatTheCalendarCloses) {
    struct Case {
        BaseCalendar preset;
        const char* year_end;
        const char* days;
        const char* note;
    };
    // The law calendar keeps the plain label and has no tooltip or note, while bank and government
    // fix the classes and name their own year-end days.
    for (const Case& c : {Case{BaseCalendar::law, " 1/1～1/3", "", ""},
                          Case{BaseCalendar::bank, " 年末年始", "12/31～1/3", "銀行の\n営業日では\n固定"},
                          Case{BaseCalendar::government, " 年末年始", "12/29～1/3", "官公庁の\n休日では\n固定"}}) {
        ChosenCalendar calendar(c.preset);
        ProgramRun run(nullptr, &calendar);
        EXPECT_EQ(run.shown(kMain, "Label15"), c.year_end);
        EXPECT_EQ(run.state(kMain, "Label15").tooltip, c.days);
        run.click(kMain, "M1");
        EXPECT_EQ(run.shown(kSettings, "FixedClassesNote"), c.note);
        const std::string& described = run.state(kSettings, "Check1").accessible_description;
        // Compares two truth values: the description must be empty for the law calendar and filled
        // for the other two.
        EXPECT_EQ(described.empty(), c.preset == BaseCalendar::law) << described;
    }
}

}  // namespace
}  // namespace parubo::behaviour
