// The Windows program driven from outside under Wine: every window's
// controls against the layout data at 96 dpi, and scenario tables typed and
// clicked into the real windows, each step compared control by control with
// the window behaviour run in this process on the same events.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "forms/windows.h"
#include "window_behaviour/program_behaviour.h"
#include "window_driver.h"

namespace parubo::win32_test {
namespace {

using behaviour::WindowId;

std::filesystem::path program_path() {
    const char* given = std::getenv("PARUBO_WINDOW_EXE");
    std::string path = given ? given : "";
    // A Linux path, as CTest under Wine hands it over, lies on drive Z:.
    if (!path.empty() && path.front() == '/') path = "Z:" + path;
    return std::filesystem::path(wide(path));
}

std::filesystem::path work_folder() {
    auto folder = std::filesystem::temp_directory_path() / "parubo-window-test";
    std::filesystem::create_directories(folder);
    return folder;
}

std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

const wchar_t* class_of(WindowId id) {
    switch (id) {
        case WindowId::Main: return L"HONGAMEN";
        case WindowId::Settings: return L"JOGAI";
        case WindowId::Explanation: return L"SETSUMEI";
        case WindowId::HolidayList: return L"SAIJITSU";
        case WindowId::Version: return L"VER";
    }
    return L"";
}

std::string expected_class(forms::ControlKind kind) {
    switch (kind) {
        case forms::ControlKind::TextBox: return "Edit";
        case forms::ControlKind::Button:
        case forms::ControlKind::CheckBox:
        case forms::ControlKind::OptionButton:
        case forms::ControlKind::Frame: return "Button";
        default: return "Static";
    }
}

// A window's controls where the layout data puts them at 96 dpi, each a
// standard control of its kind, and its client area as large as the layout's.
void expect_layout(const SeenWindow& seen, const forms::Form& form) {
    SCOPED_TRACE(std::string(form.name));
    EXPECT_EQ(seen.client_width, forms::twips_to_pixels(form.client_width));
    EXPECT_EQ(seen.client_height, forms::twips_to_pixels(form.client_height));
    for (const forms::Control& c : form.controls) {
        const SeenControl* found = seen.find(c.name);
        ASSERT_NE(found, nullptr) << c.name;
        int left = c.rect.left, top = c.rect.top;
        if (const forms::Control* frame = form.control(c.container)) {
            left += frame->rect.left;
            top += frame->rect.top;
        }
        const RECT want{forms::twips_to_pixels(left), forms::twips_to_pixels(top),
                        forms::twips_to_pixels(left) + forms::twips_to_pixels(c.rect.width),
                        forms::twips_to_pixels(top) + forms::twips_to_pixels(c.rect.height)};
        EXPECT_EQ(found->rect.left, want.left) << c.name;
        EXPECT_EQ(found->rect.top, want.top) << c.name;
        EXPECT_EQ(found->rect.right, want.right) << c.name;
        EXPECT_EQ(found->rect.bottom, want.bottom) << c.name;
        if (c.kind != forms::ControlKind::TextPanel) {
            EXPECT_EQ(found->window_class, expected_class(c.kind)) << c.name;
        }
    }
}

// ---- Scenario steps ---------------------------------------------------------

enum class Do { Type, Key, Click, Menu, MessageOk, CloseBox };
struct Step {
    Do what;
    std::string arg;  // text typed, key name, control or menu entry
    WindowId window = WindowId::Main;
};
Step type(std::string text) { return {Do::Type, std::move(text)}; }
Step key(std::string name) { return {Do::Key, std::move(name)}; }
Step clicked(std::string control, WindowId window = WindowId::Main) { return {Do::Click, std::move(control), window}; }
Step menu(std::string entry) { return {Do::Menu, std::move(entry)}; }
Step message_ok() { return {Do::MessageOk, {}}; }
Step close_box(WindowId window) { return {Do::CloseBox, {}, window}; }

// The behaviour in this process, fed the events the window system gives the
// real program for the same steps: the activations of windows brought
// forward, the focus leaving the date box for a button.
class Reference {
public:
    Reference() : folder_(work_folder() / ("reference-" + std::to_string(GetCurrentProcessId()))) {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        behaviour_.emplace(module_, folder_);
        apply(behaviour_->start());
    }
    ~Reference() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    const behaviour::ProgramBehaviour& state() const { return *behaviour_; }

    void step(const Step& s) {
        using namespace behaviour;
        switch (s.what) {
            case Do::Type:
                for (char ch : s.arg) {
                    apply(behaviour_->handle(EntryKeyDown{EntryKey::Character, std::string(1, ch)}));
                    const std::string text = behaviour_->control(WindowId::Main, "Text1").text + ch;
                    apply(behaviour_->handle(EntryTextChanged{text}));
                }
                break;
            case Do::Key:
                if (focus_ == ControlRef{WindowId::Main, "Text1"}) {
                    const EntryKey k = s.arg == "Enter" ? EntryKey::Enter
                                       : s.arg == "Down" ? EntryKey::Down
                                       : s.arg == "Delete" ? EntryKey::Delete
                                                          : EntryKey::Character;
                    apply(behaviour_->handle(EntryKeyDown{k, {}}));
                } else if (s.arg == "Enter" && focus_) {
                    // Enter presses the button that has the focus.
                    apply(behaviour_->handle(Command{focus_->window, focus_->control}));
                }
                break;
            case Do::Click: {
                const ControlState& c = behaviour_->control(s.window, s.arg);
                if (!c.enabled || !c.visible) break;
                const forms::Control* spec = form_of(s.window).control(s.arg);
                if (spec->kind == forms::ControlKind::Label) {
                    apply(behaviour_->handle(Command{s.window, s.arg}));
                    break;
                }
                move_focus(ControlRef{s.window, s.arg});
                if (spec->kind == forms::ControlKind::CheckBox)
                    apply(behaviour_->handle(Toggled{s.window, s.arg, !c.checked}));
                else if (spec->kind == forms::ControlKind::OptionButton)
                    apply(behaviour_->handle(Toggled{s.window, s.arg, true}));
                else
                    apply(behaviour_->handle(Command{s.window, s.arg}));
                break;
            }
            case Do::Menu: apply(behaviour_->handle(Command{WindowId::Main, s.arg})); break;
            case Do::MessageOk: apply(behaviour_->handle(MessageClosed{MessageAnswer::Ok})); break;
            case Do::CloseBox: apply(behaviour_->handle(Closed{s.window})); break;
        }
    }

private:
    void move_focus(const behaviour::ControlRef& to) {
        if (focus_ == behaviour::ControlRef{WindowId::Main, "Text1"} && !(to == *focus_))
            apply(behaviour_->handle(behaviour::EntryFocusLost{to.window != WindowId::Main}));
        focus_ = to;
    }
    void apply(const behaviour::Answer& a) {
            if (a.focus) move_focus(*a.focus);
        for (WindowId id : a.open)
            if (id != WindowId::Settings) apply(behaviour_->handle(behaviour::Activated{id}));
        if (a.bring_forward) apply(behaviour_->handle(behaviour::Activated{*a.bring_forward}));
    }

    std::filesystem::path folder_;
    Module1 module_;
    std::optional<behaviour::ProgramBehaviour> behaviour_;
    std::optional<behaviour::ControlRef> focus_;
};

// Carries out a step on the real program.
void perform(RunningProgram& program, const Step& s) {
    switch (s.what) {
        case Do::Type: type_text(wide(s.arg)); break;
        case Do::Key:
            press_key(s.arg == "Enter" ? VK_RETURN : s.arg == "Down" ? VK_DOWN : s.arg == "Delete" ? VK_DELETE : VK_TAB);
            break;
        case Do::Click: {
            HWND window = program.wait_for_window(class_of(s.window));
            ASSERT_NE(window, nullptr);
            const SeenWindow seen = program.read(window);
            const SeenControl* c = seen.find(s.arg);
            ASSERT_NE(c, nullptr) << s.arg;
            click(c->hwnd);
            break;
        }
        case Do::Menu:
            // By the keyboard, as the menu's access letter and shortcuts have it.
            if (s.arg == "M1") {
                press_key('S', false, true);
            } else if (s.arg == "M31") {
                press_key('H', true);
            } else if (s.arg == "M33") {
                press_key('V', true);
            }
            break;
        case Do::MessageOk: {
            HWND box = program.wait_for_window(L"#32770");
            ASSERT_NE(box, nullptr);
            bring_to_front(box);
            press_key(VK_RETURN);
            break;
        }
        case Do::CloseBox: {
            HWND window = program.wait_for_window(class_of(s.window));
            ASSERT_NE(window, nullptr);
            PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
            break;
        }
    }
    program.settle();
}

// Whether every control of every open window is as the behaviour has it.
bool same(const RunningProgram& program, const Reference& reference) {
    for (WindowId id : {WindowId::Main, WindowId::Settings, WindowId::Explanation, WindowId::HolidayList,
                        WindowId::Version}) {
        const behaviour::WindowState& want = reference.state().window(id);
        HWND window = program.find_window(class_of(id));
        if ((window != nullptr) != want.open) return false;
        if (!window) continue;
        const SeenWindow seen = program.read(window);
        for (const auto& [name, s] : want.controls) {
            const SeenControl* c = seen.find(name);
            const forms::Control* spec = behaviour::form_of(id).control(name);
            if (!c || c->visible != s.visible || c->enabled != s.enabled) return false;
            if (spec->kind != forms::ControlKind::Frame && c->text != s.text) return false;
        }
    }
    return true;
}

// Every control of every open window as the behaviour has it, once the
// program has caught up with the input (or a few seconds have passed).
void expect_same(const RunningProgram& program, const Reference& reference, std::size_t step) {
    for (int i = 0; i < 100 && !same(program, reference); ++i) Sleep(30);
    for (WindowId id : {WindowId::Main, WindowId::Settings, WindowId::Explanation, WindowId::HolidayList,
                        WindowId::Version}) {
        const behaviour::WindowState& want = reference.state().window(id);
        HWND window = program.find_window(class_of(id));
        SCOPED_TRACE(std::string(behaviour::form_of(id).name) + " after step " + std::to_string(step));
        EXPECT_EQ(window != nullptr, want.open);
        if (!window || !want.open) continue;
        const SeenWindow seen = program.read(window);
        EXPECT_EQ(seen.title, want.title);
        for (const auto& [name, s] : want.controls) {
            const SeenControl* c = seen.find(name);
            ASSERT_NE(c, nullptr) << name;
            const forms::Control* spec = behaviour::form_of(id).control(name);
            if (spec->kind != forms::ControlKind::Frame) {
                EXPECT_EQ(c->text, s.text) << name;
            }
            EXPECT_EQ(c->visible, s.visible) << name;
            EXPECT_EQ(c->enabled, s.enabled) << name;
            if (spec->kind == forms::ControlKind::CheckBox || spec->kind == forms::ControlKind::OptionButton) {
                EXPECT_EQ(c->checked, s.checked) << name;
            }
        }
    }
}

struct Scenario {
    const char* name;
    std::vector<Step> steps;
};

const Scenario kScenarios[] = {
    {"a typed date resolved, three days skipped", {type("20191102"), key("Enter")}},
    {"an era date", {type("R010901"), key("Enter")}},
    {"a month that is none: Check, the box emptied", {type("20191302"), key("Enter"), message_ok()}},
    {"Enter on the empty box asks for a date", {key("Enter"), message_ok(), type("20190503"), key("Enter")}},
    {"month end stepped forward and back",
     {type("20190131"), key("Enter"), clicked("Command4"), clicked("Command4"), clicked("Command5")}},
    {"ﾘｾｯﾄ after a result", {type("20190503"), key("Enter"), clicked("Command1"), type("20200101"), key("Enter")}},
    {"Down leaves the box for ﾘｾｯﾄ, Enter presses it", {type("2019"), key("Down"), key("Enter")}},
    {"the date label clicked starts a new date",
     {type("20191102"), key("Enter"), clicked("Label1"), type("20191103"), key("Enter")}},
    {"Delete in the box clears the date", {type("20191102"), key("Enter"), clicked("Label1"), key("Delete")}},
    {"back from the version window", {type("20191102"), key("Enter"), menu("M33"), clicked("Command1", WindowId::Version)}},
    {"the explanation and the holiday list",
     {menu("M31"), clicked("Command2", WindowId::Explanation), clicked("Command1", WindowId::HolidayList),
      clicked("Command1", WindowId::Explanation)}},
    {"ｷｬﾝｾﾙ keeps the month buttons and drops the change",
     {type("20191102"), key("Enter"), menu("M1"), clicked("Check1", WindowId::Settings),
      clicked("Command2", WindowId::Settings)}},
    {"ＯＫ saves and clears",
     {type("20191102"), key("Enter"), menu("M1"), clicked("Check1", WindowId::Settings),
      clicked("Command1", WindowId::Settings), type("20191102"), key("Enter")}},
    {"era display chosen", {menu("M1"), clicked("Option2", WindowId::Settings), clicked("Command1", WindowId::Settings),
                            type("20191102"), key("Enter")}},
    {"the settings dialog closed by its title bar",
     {menu("M1"), clicked("Check2", WindowId::Settings), close_box(WindowId::Settings), type("20191103"),
      key("Enter")}},
};

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        exe_ = program_path();
        if (exe_.empty()) GTEST_SKIP() << "PARUBO_WINDOW_EXE is not set";
    }
    std::filesystem::path exe_;
};

TEST_F(WindowTest, ScenariosShowWhatTheBehaviourSays) {
    for (const Scenario& scenario : kScenarios) {
        SCOPED_TRACE(scenario.name);
        RunningProgram program(exe_, work_folder());
        HWND main = program.wait_for_window(L"HONGAMEN");
        ASSERT_NE(main, nullptr);
        bring_to_front(main);
        program.settle();
        Reference reference;
        expect_same(program, reference, 0);
        for (std::size_t i = 0; i < scenario.steps.size(); ++i) {
            perform(program, scenario.steps[i]);
            reference.step(scenario.steps[i]);
            expect_same(program, reference, i + 1);
        }
    }
}

TEST_F(WindowTest, EveryWindowMatchesItsLayoutAt96Dpi) {
    RunningProgram program(exe_, work_folder());
    HWND main = program.wait_for_window(L"HONGAMEN");
    ASSERT_NE(main, nullptr);
    bring_to_front(main);
    expect_layout(program.read(main), forms::HONGAMEN());
    // A fresh start writes the default settings.
    EXPECT_EQ(read_file(program.folder() / "SE.DAT"), "1,2,4,8,1,,,\r\n");

    press_key('S', false, true);
    HWND settings = program.wait_for_window(L"JOGAI");
    ASSERT_NE(settings, nullptr);
    expect_layout(program.read(settings), forms::JOGAI());
    PostMessageW(settings, WM_SYSCOMMAND, SC_CLOSE, 0);
    program.settle();

    bring_to_front(main);
    press_key('H', true);
    HWND explanation = program.wait_for_window(L"SETSUMEI");
    ASSERT_NE(explanation, nullptr);
    expect_layout(program.read(explanation), forms::SETSUMEI());
    click(program.read(explanation).find("Command2")->hwnd);
    HWND list = program.wait_for_window(L"SAIJITSU");
    ASSERT_NE(list, nullptr);
    expect_layout(program.read(list), forms::SAIJITSU());
    EXPECT_EQ(program.read(list).find("Label1")->text, forms::kHolidayListText);
    // The main window takes no input while the modal windows are open.
    EXPECT_FALSE(IsWindowEnabled(main));
    click(program.read(list).find("Command1")->hwnd);
    program.settle();
    click(program.read(explanation).find("Command1")->hwnd);
    program.settle();
    EXPECT_TRUE(IsWindowEnabled(main));

    bring_to_front(main);
    press_key('V', true);
    HWND version = program.wait_for_window(L"VER");
    ASSERT_NE(version, nullptr);
    expect_layout(program.read(version), forms::VER());
    // No minimize and no maximize button.
    EXPECT_EQ(GetWindowLongPtrW(version, GWL_STYLE) & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX), 0);
}

TEST_F(WindowTest, SettingsOkWritesTheFileAndEndEndsTheProgram) {
    RunningProgram program(exe_, work_folder());
    HWND main = program.wait_for_window(L"HONGAMEN");
    ASSERT_NE(main, nullptr);
    bring_to_front(main);
    press_key('S', false, true);
    HWND settings = program.wait_for_window(L"JOGAI");
    ASSERT_NE(settings, nullptr);
    click(program.read(settings).find("Check1")->hwnd);
    program.settle();
    click(program.read(settings).find("Command1")->hwnd);
    program.settle();
    EXPECT_EQ(read_file(program.folder() / "SE.DAT"), "0,2,4,8,1,,,\r\n");
    EXPECT_FALSE(program.read(main).find("Label12")->visible);

    click(program.read(main).find("Command2")->hwnd);
    DWORD status = 1;
    ASSERT_TRUE(program.wait_for_exit(10000, &status));
    EXPECT_EQ(status, 0u);
}

TEST_F(WindowTest, AShortSettingsFileIsReportedOnce) {
    RunningProgram program(exe_, work_folder(), {}, std::string("1,2,4,8,1\r\n"));
    HWND box = program.wait_for_window(L"#32770");
    ASSERT_NE(box, nullptr);
    SeenWindow seen = program.read(box);
    EXPECT_EQ(seen.title, "Check");
    const std::string headline(load_problem_text(LoadProblem::TooFewFields));
    EXPECT_EQ(message_text(box).substr(0, headline.size()), headline);
    bring_to_front(box);
    press_key(VK_RETURN);
    program.settle();
    // The file is left as it was; the activation stopped before the box came back.
    EXPECT_EQ(read_file(program.folder() / "SE.DAT"), "1,2,4,8,1\r\n");
    HWND main = program.wait_for_window(L"HONGAMEN");
    EXPECT_FALSE(program.read(main).find("Text1")->visible);
}

TEST_F(WindowTest, CalendarOptionNamesTheCalendarInTheTitle) {
    RunningProgram program(exe_, work_folder(), L"--calendar bank");
    HWND main = program.wait_for_window(L"HONGAMEN");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(program.read(main).title, "パルボ（銀行の営業日）");
}

TEST_F(WindowTest, ABadOptionIsSaidInAMessageBox) {
    RunningProgram program(exe_, work_folder(), L"--calendar moon");
    HWND box = program.wait_for_window(L"#32770");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(message_text(box), "parubo: unknown calendar: moon (window, law, bank or government)");
    EXPECT_EQ(program.find_window(L"HONGAMEN"), nullptr);
    bring_to_front(box);
    press_key(VK_RETURN);
    DWORD status = 0;
    ASSERT_TRUE(program.wait_for_exit(10000, &status));
    EXPECT_EQ(status, 2u);
}

}  // namespace
}  // namespace parubo::win32_test
