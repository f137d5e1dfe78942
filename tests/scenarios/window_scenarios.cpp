/*
 * Builds the table of user scenarios that the windows are tested against: each has a name for
 * failure reports and a list of steps, and a step can carry what must hold once it is done. Small
 * helper functions turn one step or one expectation into a short call, so the table reads as a
 * script; they fill in plain structs and check nothing themselves. Steps of a scenario build on
 * the state the earlier ones left, so their order matters, and a step without expectations is just
 * a way to reach the next. The table is built at the first call of window_scenarios and shared by
 * reference from then on.
 */
#include "window_scenarios.h"

#include "forms/windows.h"

namespace parubo::scenarios {

namespace {

// Short names keep the table's long lines readable. kMain is also the default window of the
// expectation helpers and the window of the one-argument click, so calls that name no window mean
// the main one.
constexpr WindowId kMain = WindowId::Main;
constexpr WindowId kSettings = WindowId::Settings;
constexpr WindowId kExplanation = WindowId::Explanation;
constexpr WindowId kHolidayList = WindowId::HolidayList;
constexpr WindowId kVersion = WindowId::Version;

// Steps.
Step type(std::string text, std::vector<Expect> then = {}) {
    // The braces fill Step by position: what, arg, window, then. Reordering the members of Step
    // means changing each helper here as well.
    return {Do::Type, std::move(text), kMain, std::move(then)};
}
// kMain is a filler for a key: it goes to the control with the focus, so a scenario has to bring
// the focus to the right place first.
Step key(std::string name, std::vector<Expect> then = {}) { return {Do::Key, std::move(name), kMain, std::move(then)}; }
// Two overloads: click("Label1") means the main window, click(kSettings, "Command2") names
// another. The type of the first argument decides, since a string literal does not convert to
// WindowId.
Step click(std::string control, std::vector<Expect> then = {}) {
    return {Do::Click, std::move(control), kMain, std::move(then)};
}
Step click(WindowId window, std::string control, std::vector<Expect> then = {}) {
    return {Do::Click, std::move(control), window, std::move(then)};
}
// `entry` is the name of the menu entry, such as "M1", not the caption a user reads.
Step menu(std::string entry, std::vector<Expect> then = {}) {
    return {Do::Menu, std::move(entry), kMain, std::move(then)};
}
// The message box that is up says `text`; OK closes it.
Step message_ok(std::string text, std::vector<Expect> then = {}) {
    // Here arg is something to check rather than something to do: the text the box must show. The
    // expectations in `then` are about the windows after the box has gone.
    return {Do::MessageOk, std::move(text), kMain, std::move(then)};
}
// The title bar belongs to no control, so arg stays empty and the window alone says what is
// closed.
Step close_box(WindowId window, std::vector<Expect> then = {}) { return {Do::CloseBox, {}, window, std::move(then)}; }

// Expectations.
Expect text(std::string control, std::string value, WindowId window = kMain) {
    // The helper takes the value before the window so that the window can be left off; Expect
    // stores them the other way round.
    return {Is::Text, std::move(control), window, std::move(value)};
}
// For this and the other yes-or-no states the value stays empty. Shown and hidden, like enabled
// and disabled, are separate kinds, so a scenario states just the side it cares about.
Expect shown(std::string control, WindowId window = kMain) { return {Is::Shown, std::move(control), window, {}}; }
Expect hidden(std::string control, WindowId window = kMain) { return {Is::Hidden, std::move(control), window, {}}; }
Expect enabled(std::string control, WindowId window = kMain) { return {Is::Enabled, std::move(control), window, {}}; }
Expect disabled(std::string control, WindowId window = kMain) { return {Is::Disabled, std::move(control), window, {}}; }
// The window is fixed to kSettings because the check boxes and option buttons the scenarios look
// at are all in the settings dialog.
Expect checked(std::string control) { return {Is::Checked, std::move(control), kSettings, {}}; }
Expect unchecked(std::string control) { return {Is::Unchecked, std::move(control), kSettings, {}}; }
Expect focused(std::string control, WindowId window = kMain) { return {Is::Focused, std::move(control), window, {}}; }
// A window's own state names no control; the empty string fills that place.
Expect open(WindowId window) { return {Is::Open, {}, window, {}}; }
Expect closed(WindowId window) { return {Is::Closed, {}, window, {}}; }
// The bytes include the line end, so "\r\n" has to be part of the expected text. kMain fills the
// window member and means nothing here.
Expect settings_file(std::string bytes) { return {Is::SettingsFile, {}, kMain, std::move(bytes)}; }

// The box after a Check message: shown, emptied, with the focus.
std::vector<Expect> box_emptied(std::vector<Expect> more = {}) {
    // The shared expectations go in front of the caller's. `more` is taken by value, so it can be
    // extended and returned without touching the caller's list.
    more.insert(more.begin(), {shown("Text1"), text("Text1", ""), focused("Text1")});
    return more;
}

// The first field goes with Check1 and the fifth with the option button: clearing Check1 and
// choosing Option2 turns this line into 0,2,4,8,2,,, in the scenario that saves.
const std::string kDefaults = "1,2,4,8,1,,,\r\n";
const std::string kSpace = "\u3000";  // the result label's leading full-width space

// One line per attempt where a scenario tries several.
// clang-format off
std::vector<Scenario> make_scenarios() {
    // A scenario needs a freshly started program and an empty folder: the one before the last
    // saves changed settings, and the last expects the defaults again. In the first, 2 November
    // 2019 is a Saturday, the 3rd a Sunday and holiday, the 4th its substitute holiday, so the
    // result is Tuesday the 5th. In the month end scenario 01/31 goes to 02/28 and then to 03/31,
    // not 03/28.
    return {
        {"a typed date resolved, three days skipped, then the next month",
         {type("20191102"),
          key("Enter", {text("Label1", "2019年11月02日"), text("Label2", "土曜日"), text("Label3", kSpace + "2019/11/05"),
                        text("Label4", "火曜日"), text("Label5", "2019/11/02は 土曜日"),
                        text("Label6", "2019/11/03は 日曜日／文化の日"),
                        text("Label7", "2019/11/04は 日曜日＋文化の日の振替休日"), text("Label8", ""),
                        hidden("Text1"), text("Text1", "20191102"), enabled("Command4"), enabled("Command5"),
                        focused("Command1"), settings_file(kDefaults)}),
          click("Command4", {text("Label1", "2019/12/02"), text("Label2", "月曜日"),
                             text("Label3", kSpace + "2019/12/02"), text("Label5", ""), text("Text1", "")})}},
        {"an era date",
         {type("R010901"), key("Enter", {text("Label1", "2019年09月01日"), text("Label2", "日曜日"),
                                         text("Label3", kSpace + "2019/09/02"), text("Label5", "2019/09/01は 日曜日")})}},
        {"the Check messages leave the box emptied and the month buttons as they were",
         {key("Enter"), message_ok("入力してください！", box_emptied({disabled("Command4")})),
          type("2019091"), key("Enter"), message_ok("月日不正！", box_emptied()),
          type("20190229"), key("Enter"), message_ok("月日不正！", box_emptied()),
          type("H310501"), key("Enter"), message_ok("平成はH310430までです！", box_emptied()),
          type("R010430"), key("Enter"), message_ok("令和はR010501からです！", box_emptied({text("Label1", "")})),
          type("20190901"), key("Enter", {text("Label2", "日曜日")}),
          // With a date shown: ｷｬﾝｾﾙ brings the box back, the buttons kept;
          // the date label keeps the pattern of the last resolution.
          click("Label1"), type("20191102"), key("Enter"), menu("M1", {open(kSettings)}),
          click(kSettings, "Command2", {closed(kSettings), shown("Text1"), enabled("Command4")}),
          type("123"), key("Enter"),
          message_ok("月日不正！", box_emptied({text("Label1", "2019/11/02"), enabled("Command4")})),
          type("20191301"), key("Enter"),
          message_ok("月日不正！", box_emptied({text("Label1", "2019/11/02"), enabled("Command4")}))}},
        {"month end stepped forward and back",
         {type("20190131"), key("Enter"), click("Command4", {text("Label1", "2019/02/28")}),
          click("Command4", {text("Label1", "2019/03/31")}), click("Command5", {text("Label1", "2019/02/28")})}},
        {"ﾘｾｯﾄ clears everything and takes a new date",
         {type("20190503"), key("Enter"),
          // Reset loads nothing: dates show as the last resolution left them.
          click("Command1", {text("Label1", ""), text("Label2", ""), text("Label3", ""), text("Label4", ""),
                             text("Label5", ""), text("Label9", ""), disabled("Command4"), shown("Text1"),
                             text("Text1", ""), focused("Text1")}),
          type("20200101"), key("Enter", {text("Label1", "2020/01/01"), text("Label3", kSpace + "2020/01/06")})}},
        {"Down leaves the box for ﾘｾｯﾄ, Enter presses it",
         {type("2019"), key("Down", {hidden("Text1"), text("Text1", "2019"), focused("Command1")}),
          key("Enter", {shown("Text1"), text("Text1", ""), focused("Text1")})}},
        {"the date label clicked starts a new date; Down leaves it",
         {type("20190131"), key("Enter"),
          click("Label1", {shown("Text1"), focused("Text1"), text("Label1", ""), text("Label2", ""),
                           text("Label3", kSpace + "2019/01/31"), disabled("Command4")}),
          type("2019"), key("Down", {hidden("Text1"), text("Text1", "2019"), focused("Command1")})}},
        {"Delete clears the date but keeps the weekday",
         {type("20191102"), key("Enter"), menu("M1"), click(kSettings, "Command2"),
          key("Delete", {text("Text1", ""), text("Label1", ""), text("Label2", "土曜日"), disabled("Command4")})}},
        {"back from 説明 the first key empties the box",
         {type("20191102"), key("Enter"),
          menu("M31", {open(kExplanation), text("Label1", std::string(forms::kExplanationText), kExplanation)}),
          click(kExplanation, "Command1", {closed(kExplanation), shown("Text1"), text("Text1", "20191102")}),
          type("2019", {text("Text1", "2019")})}},
        {"back from the version window",
         {type("20191102"), key("Enter"), menu("M33", {open(kVersion)}),
          click(kVersion, "Command1", {closed(kVersion), shown("Text1"), text("Text1", "20191102")})}},
        {"祝祭日確認 from 説明, and back",
         {menu("M31"),
          click(kExplanation, "Command2",
                {open(kHolidayList), text("Label1", std::string(forms::kHolidayListText), kHolidayList)}),
          click(kHolidayList, "Command1", {closed(kHolidayList), open(kExplanation)}),
          click(kExplanation, "Command1", {closed(kExplanation)})}},
        {"ｷｬﾝｾﾙ keeps the file and the result",
         {type("20191102"), key("Enter"), menu("M1", {checked("Check1"), checked("Option1")}),
          click(kSettings, "Check1", {unchecked("Check1")}),
          click(kSettings, "Command2", {closed(kSettings), settings_file(kDefaults),
                                        text("Label3", kSpace + "2019/11/05"), shown("Label12"),
                                        enabled("Command4")})}},
        {"ＯＫ saves, the main window resets, the next date takes the new settings",
         {type("20191102"), key("Enter"), menu("M1"), click(kSettings, "Check1"),
          click(kSettings, "Option2", {checked("Option2"), unchecked("Option1")}),
          click(kSettings, "Command1", {closed(kSettings), settings_file("0,2,4,8,2,,,\r\n"), text("Label3", ""),
                                        hidden("Label12"), text("Label19", "元号"), focused("Text1")}),
          // Era years: the result label leads with a half-width space.
          type("20191102"), key("Enter", {text("Label1", "令和01年11月02日"), text("Label3", " 令和01年11月02日"),
                                         text("Label4", "土曜日"), text("Label5", "")})}},
        {"the settings dialog closed by its title bar",
         {type("20191102"), key("Enter"), menu("M1"), click(kSettings, "Check2"),
          close_box(kSettings, {closed(kSettings), settings_file(kDefaults), shown("Label13"),
                                text("Label3", kSpace + "2019/11/05")}),
          type("20191103"), key("Enter", {text("Label3", kSpace + "2019/11/05")})}},
    };
}
// clang-format on

}  // namespace

// The reference stays valid until the program ends, so a caller can keep it or point into it.
const std::vector<Scenario>& window_scenarios() {
    // Built on the first call and not at start-up, because the table copies kDefaults and kSpace,
    // which are themselves filled in at start-up. Later calls return the same table.
    static const std::vector<Scenario> scenarios = make_scenarios();
    return scenarios;
}

}  // namespace parubo::scenarios
