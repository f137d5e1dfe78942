// The windows' behaviour with no toolkit: a small scripted front end types,
// clicks and answers message boxes as a user and a window system would, and
// the tests read back what every control shows, the messages, the focus,
// the beep and SE.DAT.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/windows.h"
#include "test_support.h"
#include "window/chosen_calendar.h"
#include "window_behaviour/program_behaviour.h"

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
    explicit ProgramRun(const char* settings_file = nullptr, ChosenCalendar* calendar = nullptr) {
        if (settings_file) write_bytes(folder.path() / "SE.DAT", settings_file);
        module.chosen_calendar = calendar;
        behaviour = std::make_unique<ProgramBehaviour>(module, folder.path());
        carry(behaviour->start());
    }

    void carry(const Answer& a) {
        beeps += a.beep ? 1 : 0;
        ended = ended || a.end_program;
        if (a.focus) focus = *a.focus;
        for (WindowId id : a.open) {
            opened.push_back(id);
            carry(behaviour->handle(Activated{id}));
        }
        if (a.bring_forward) carry(behaviour->handle(Activated{*a.bring_forward}));
        if (a.message) {
            messages.push_back(a.message->text);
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
        for (char c : text) {
            const Answer a = behaviour->handle(EntryKeyDown{EntryKey::Character, std::string(1, c)});
            carry(a);
            if (!a.key_used) send(EntryTextChanged{shown(WindowId::Main, "Text1") + c});
        }
    }
    void key(EntryKey k) { send(EntryKeyDown{k, {}}); }
    void enter(std::string_view text) {
        type(text);
        key(EntryKey::Enter);
    }
    void click(WindowId w, const char* control) { send(Command{w, control}); }

    const std::string& shown(WindowId w, const char* control) const { return behaviour->control(w, control).text; }
    const ControlState& state(WindowId w, const char* control) const { return behaviour->control(w, control); }
    std::string settings_file() const { return read_bytes(folder.path() / "SE.DAT"); }

    TempFolder folder;
    Module1 module;
    std::unique_ptr<ProgramBehaviour> behaviour;
    std::vector<std::string> messages;
    std::vector<WindowId> opened;
    ControlRef focus;
    int beeps = 0;
    bool ended = false;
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
    EXPECT_EQ(run.settings_file(), "1,2,4,8,1,,,\r\n");
    EXPECT_TRUE(run.messages.empty());
}

TEST(WindowBehaviour, TypedDateWalk) {
    ProgramRun run;
    run.enter("20191102");
    EXPECT_TRUE(run.messages.empty());
    EXPECT_EQ(run.shown(kMain, "Label1"), "2019年11月02日");  // the load's pattern
    EXPECT_EQ(run.shown(kMain, "Label2"), "土曜日");
    EXPECT_EQ(run.shown(kMain, "Label3"), "\u30002019/11/05");
    EXPECT_EQ(run.shown(kMain, "Label4"), "火曜日");
    EXPECT_EQ(run.shown(kMain, "Label5"), "2019/11/02は 土曜日");
    EXPECT_EQ(run.shown(kMain, "Label8"), "");
    EXPECT_FALSE(run.state(kMain, "Text1").visible);
    EXPECT_EQ(run.shown(kMain, "Text1"), "20191102");  // hidden, not emptied
    EXPECT_TRUE(run.state(kMain, "Command4").enabled);
    EXPECT_EQ(run.focus, (ControlRef{kMain, "Command1"}));
    EXPECT_EQ(run.state(kMain, "Command1").accessible_description,
              "パルボ：2019/11/05、火曜日、2019/11/02は 土曜日、2019/11/03は 日曜日／文化の日、"
              "2019/11/04は 日曜日＋文化の日の振替休日");
    EXPECT_EQ(run.state(kMain, "Label3").accessible_name, "パルボ：2019/11/05");
    EXPECT_EQ(run.state(kMain, "Label9").accessible_name, "休日内容 5：なし");

    run.click(kMain, "Command4");
    EXPECT_EQ(run.shown(kMain, "Label1"), "2019/12/02");
    EXPECT_EQ(run.shown(kMain, "Label3"), "\u30002019/12/02");
    EXPECT_EQ(run.shown(kMain, "Text1"), "");
}

struct MessageCase {
    bool date_before;
    const char* typed;
    const char* message;
};

TEST(WindowBehaviour, MessagesLeaveTheBoxEmptiedAndTheButtonsAsTheyWere) {
    const MessageCase cases[] = {
        {false, "", "入力してください！"},
        {false, "2019091", "月日不正！"},
        {false, "20190229", "月日不正！"},
        {false, "H310501", "平成はH310430までです！"},
        {false, "R010430", "令和はR010501からです！"},
        {true, "123", "月日不正！"},
        {true, "20191301", "月日不正！"},
    };
    for (const MessageCase& c : cases) {
        SCOPED_TRACE(c.typed);
        ProgramRun run;
        if (c.date_before) {
            run.enter("20191102");
            run.click(kMain, "M1");
            run.click(kSettings, "Command2");  // ｷｬﾝｾﾙ brings the box back, buttons kept
        }
        const std::string date_label = run.shown(kMain, "Label1");
        run.enter(c.typed);
        ASSERT_EQ(run.messages, std::vector<std::string>{c.message});
        EXPECT_TRUE(run.state(kMain, "Text1").visible);
        EXPECT_EQ(run.shown(kMain, "Text1"), "");
        EXPECT_EQ(run.focus, (ControlRef{kMain, "Text1"}));
        EXPECT_EQ(run.shown(kMain, "Label1"), date_label);
        EXPECT_EQ(run.state(kMain, "Command4").enabled, c.date_before);
        run.enter("20190901");
        EXPECT_EQ(run.shown(kMain, "Label2"), "日曜日");
    }
}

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
    run.click(kMain, "Label1");
    EXPECT_TRUE(run.state(kMain, "Text1").visible);
    EXPECT_EQ(run.focus, (ControlRef{kMain, "Text1"}));
    EXPECT_EQ(run.shown(kMain, "Label1"), "");
    EXPECT_EQ(run.shown(kMain, "Label2"), "");
    EXPECT_NE(run.shown(kMain, "Label3"), "");  // results stay
    EXPECT_FALSE(run.state(kMain, "Command4").enabled);
    EXPECT_EQ(run.module.GETSUMATSU, 1);

    run.type("2019");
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
    run.click(kSettings, "Command2");
    run.key(EntryKey::Delete);
    EXPECT_EQ(run.shown(kMain, "Text1"), "");
    EXPECT_EQ(run.shown(kMain, "Label1"), "");
    EXPECT_EQ(run.shown(kMain, "Label2"), "土曜日");
    EXPECT_FALSE(run.state(kMain, "Command4").enabled);
    EXPECT_FALSE(run.module.NENGAPPI);
}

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
    run.enter("20190503");
    run.click(kMain, "Command1");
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
    EXPECT_FALSE(run.state(kSettings, "Option1").checked);
    run.click(kSettings, "Command1");
    EXPECT_FALSE(run.behaviour->window(kSettings).open);
    EXPECT_EQ(run.settings_file(), "0,2,4,8,2,,,\r\n");
    EXPECT_EQ(run.beeps, 1);  // MODORI 2: the main window resets
    EXPECT_EQ(run.shown(kMain, "Label3"), "");
    EXPECT_FALSE(run.state(kMain, "Label12").visible);
    EXPECT_EQ(run.shown(kMain, "Label19"), "元号");
}

TEST(WindowBehaviour, SettingsCancelAndTitleBarKeepTheFileAndTheResult) {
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
        EXPECT_EQ(run.shown(kMain, "Label3"), "\u30002019/11/05");
        EXPECT_TRUE(run.state(kMain, "Label12").visible);  // reloaded from the file
        EXPECT_EQ(run.beeps, 0);
    }
}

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
    run.click(kSettings, "Command1");
    EXPECT_EQ(run.settings_file(), "1,2,7,8,1,,,\r\n");
}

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
    ASSERT_EQ(run.messages.size(), 4u);
    EXPECT_NE(run.messages[3].find("parubo-old"), std::string::npos) << run.messages[3];
    EXPECT_EQ(run.settings_file(), "1,2,4,8,1,,,\r\n");
}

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
    ASSERT_TRUE(question.message);
    EXPECT_EQ(question.message->kind, MessageKind::ReplaceQuestion);
    // ＯＫ and ｷｬﾝｾﾙ invoked again while the question is up, as the
    // accessibility interface can, and the close box: nothing happens.
    for (const Event& e : {Event{Command{kSettings, "Command1"}}, Event{Command{kSettings, "Command2"}},
                           Event{Closed{kSettings}}, Event{Command{kMain, "Command2"}}}) {
        const Answer a = behaviour.handle(e);
        EXPECT_FALSE(a.message || a.end_program || !a.close.empty());
    }
    EXPECT_TRUE(behaviour.window(kSettings).open);
    EXPECT_TRUE(behaviour.message_open());
    behaviour.handle(MessageClosed{MessageAnswer::Keep});
    EXPECT_FALSE(behaviour.message_open());
    EXPECT_EQ(module.MODORI, Modori::Nothing);
}

TEST(WindowBehaviour, ASettingsFolderThatCannotBeMadeIsToldOnce) {
    TempFolder folder;
    Module1 module;
    ProgramBehaviour behaviour(module, folder.path() / "missing");
    int messages = 0;
    for (int round = 0; round < 3; ++round) {
        if (round == 0) behaviour.start();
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
    ProgramRun run("0,2,4,8,1,,,\r\n", &bank);
    EXPECT_EQ(run.behaviour->window(kMain).title, "パルボ（銀行の営業日）");
    EXPECT_TRUE(run.state(kMain, "Label12").visible);
    run.click(kMain, "M1");
    for (const char* box : {"Check1", "Check2", "Check3", "Check4"}) {
        EXPECT_TRUE(run.state(kSettings, box).checked);
        EXPECT_FALSE(run.state(kSettings, box).enabled);
    }
    EXPECT_TRUE(run.state(kSettings, "FixedClassesNote").visible);
    run.send(Toggled{kSettings, "Check2", false});
    EXPECT_TRUE(run.state(kSettings, "Check2").checked);
    run.click(kSettings, "Command1");
    EXPECT_EQ(run.settings_file(), "0,2,4,8,1,,,\r\n");
}

TEST(WindowBehaviour, PlainDialogHasNoNote) {
    ProgramRun run;
    run.click(kMain, "M1");
    EXPECT_FALSE(run.state(kSettings, "FixedClassesNote").visible);
}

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
    run.click(WindowId::HolidayList, "Command1");
    EXPECT_TRUE(run.behaviour->window(WindowId::Explanation).open);
}

}  // namespace
}  // namespace parubo::behaviour
