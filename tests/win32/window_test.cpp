// The Windows program driven from outside under Wine: every window's
// controls against the layout data at 96 dpi, and the shared scenario
// tables typed and clicked into the real windows, each step compared control
// by control with the window behaviour run in this process on the same
// events, and with what the table says.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "forms/windows.h"
#include "scenario_player.h"
#include "window_behaviour/program_behaviour.h"
#include "window_scenarios.h"
#include "window_driver.h"

namespace parubo::win32_test {
namespace {

using behaviour::WindowId;

// Gives an empty path when the environment variable is unset or empty; SetUp takes that as the
// sign to skip the test.
std::filesystem::path program_path() {
    const char* given = std::getenv("PARUBO_WINDOW_EXE");
    std::string path = given ? given : "";
    // A Linux path, as CTest under Wine hands it over, lies on drive Z:.
    if (!path.empty() && path.front() == '/') path = "Z:" + path;
    return std::filesystem::path(wide(path));
}

// Every run shares this one folder, and create_directories accepts one that already exists. Tests
// stay apart because each RunningProgram makes a new folder of its own below it.
std::filesystem::path work_folder() {
    auto folder = std::filesystem::temp_directory_path() / "parubo-window-test";
    std::filesystem::create_directories(folder);
    return folder;
}

// Binary mode keeps "\r\n" as two characters, which the SE.DAT comparisons rely on. A file that
// can't be opened reads as an empty string, so a missing file and an empty one look the same to
// the caller.
std::string read_file(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Must name the same classes the program registers, since its windows are found from outside by
// class alone. The switch has no default, so a compiler that checks enum switches can point out a
// WindowId added without a class.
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

// In Win32, check boxes, option buttons and group frames are all of the class "Button" and differ
// only in style. This check therefore can't tell one of them from another.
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
        // A control inside a frame has its position relative to that frame, while the rectangles
        // read back are relative to the window's client area. The frame's offset is added in
        // twips, before the conversion, and for one level of nesting only.
        int left = c.rect.left, top = c.rect.top;
        if (const forms::Control* frame = form.control(c.container)) {
            left += frame->rect.left;
            top += frame->rect.top;
        }
        // Position and size are converted separately and added as whole pixels. Converting left +
        // width in one go could round differently and put the right or bottom edge one pixel off.
        const RECT want{forms::twips_to_pixels(left), forms::twips_to_pixels(top),
                        forms::twips_to_pixels(left) + forms::twips_to_pixels(c.rect.width),
                        forms::twips_to_pixels(top) + forms::twips_to_pixels(c.rect.height)};
        EXPECT_EQ(found->rect.left, want.left) << c.name;
        EXPECT_EQ(found->rect.top, want.top) << c.name;
        EXPECT_EQ(found->rect.right, want.right) << c.name;
        EXPECT_EQ(found->rect.bottom, want.bottom) << c.name;
        // A TextPanel is held to its rectangle only; its window class is left open.
        if (c.kind != forms::ControlKind::TextPanel) {
            EXPECT_EQ(found->window_class, expected_class(c.kind)) << c.name;
        }
    }
}

// ---- Scenarios ----------------------------------------------------------------

using scenarios::Do;
using scenarios::Expect;
using scenarios::Is;
using scenarios::Step;

// Carries out a step on the real program. A message box's text is checked
// before its OK.
void perform(RunningProgram& program, const Step& s) {
    // Type and Key go to whatever has the focus, so they depend on the steps before them and don't
    // look at the step's window. An ASSERT that fails in here leaves only this function, without
    // settling; the calling test goes on to its comparison.
    switch (s.what) {
        case Do::Type: type_text(wide(s.arg)); break;
        case Do::Key:
            // Any name other than Enter, Down and Delete is sent as Tab, so a new key in the
            // tables needs a case here.
            press_key(s.arg == "Enter" ? VK_RETURN : s.arg == "Down" ? VK_DOWN : s.arg == "Delete" ? VK_DELETE : VK_TAB);
            break;
        case Do::Click: {
            // Waits instead of just looking, because the window may still be opening as a result
            // of the step before.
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
                // The flags after the key are ctrl, alt and shift, so this is Alt+S and the two
                // below are Ctrl+H and Ctrl+V. A menu name not listed here sends nothing to the
                // program, though the reference still receives the step.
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
            EXPECT_EQ(program.read(box).title, forms::kMessageTitle);
            EXPECT_EQ(message_text(box), s.arg);
            // SendInput delivers to the window with the focus, so the box has to be in front
            // before Enter is pressed.
            bring_to_front(box);
            press_key(VK_RETURN);
            break;
        }
        case Do::CloseBox: {
            HWND window = program.wait_for_window(class_of(s.window));
            ASSERT_NE(window, nullptr);
            // Sends what the close box sends. Posting returns at once; SendMessage would block
            // this process until the program had finished handling the close, including any modal
            // box it opened while doing so.
            PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
            break;
        }
    }
    program.settle();
}

// The control of the program that has the keyboard focus, by its name.
std::string focused_control(const RunningProgram& program, WindowId window) {
    // GetFocus reports only on the calling thread's own input queue, so the program's thread is
    // asked through GetGUIThreadInfo, which fails unless cbSize is filled in first.
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    HWND top = program.find_window(class_of(window));
    if (!top || !GetGUIThreadInfo(program.thread_id(), &info)) return {};
    for (const SeenControl& c : program.read(top).controls)
        if (c.hwnd == info.hwndFocus) return c.name;
    // An empty name also means that the focus is on something that isn't a control of this window.
    return {};
}

// What the table says shows after a step, read from the real windows.
void expect_table(const RunningProgram& program, const std::vector<Expect>& then) {
    // Runs after expect_same, which has already waited for the program to catch up, so windows are
    // looked up here without waiting. A failed ASSERT on one row ends the function and leaves the
    // later rows unchecked.
    for (const Expect& e : then) {
        SCOPED_TRACE(scenarios::describe(e));
        HWND window = program.find_window(class_of(e.window));
        switch (e.is) {
            case Is::Open: EXPECT_NE(window, nullptr); break;
            case Is::Closed: EXPECT_EQ(window, nullptr); break;
            case Is::SettingsFile: EXPECT_EQ(read_file(program.folder() / "SE.DAT"), e.value); break;
            case Is::Focused: EXPECT_EQ(focused_control(program, e.window), e.control); break;
            default: {
                ASSERT_NE(window, nullptr);
                const SeenWindow seen = program.read(window);
                const SeenControl* c = seen.find(e.control);
                ASSERT_NE(c, nullptr);
                if (e.is == Is::Text) {
                    EXPECT_EQ(c->text, e.value);
                } else if (e.is == Is::Shown || e.is == Is::Hidden) {
                    EXPECT_EQ(c->visible, e.is == Is::Shown);
                } else if (e.is == Is::Enabled || e.is == Is::Disabled) {
                    EXPECT_EQ(c->enabled, e.is == Is::Enabled);
                } else {
                    // Whatever is left is about the check mark: Is::Checked wants it set, and any
                    // other value that reaches this branch wants it clear.
                    EXPECT_EQ(c->checked, e.is == Is::Checked);
                }
            }
        }
    }
}

// Whether every control of every open window is as the behaviour has it.
bool same(const RunningProgram& program, const behaviour::ProgramBehaviour& reference) {
    // Returns a plain bool and records no test failure, so expect_same can call it repeatedly
    // while the program is still catching up.
    for (WindowId id : {WindowId::Main, WindowId::Settings, WindowId::Explanation, WindowId::HolidayList,
                        WindowId::Version}) {
        const behaviour::WindowState& want = reference.window(id);
        HWND window = program.find_window(class_of(id));
        if ((window != nullptr) != want.open) return false;
        // Past the line above, a missing window is one the behaviour also has closed, so there is
        // nothing more to compare.
        if (!window) continue;
        const SeenWindow seen = program.read(window);
        for (const auto& [name, s] : want.controls) {
            const SeenControl* c = seen.find(name);
            const forms::Control* spec = behaviour::form_of(id).control(name);
            if (!c || c->visible != s.visible || c->enabled != s.enabled) return false;
            // A frame's text is left out, here as in expect_same. Each name in the behaviour's
            // state must also exist in the form, since spec is used without a null check.
            if (spec->kind != forms::ControlKind::Frame && c->text != s.text) return false;
        }
    }
    return true;
}

// Every control of every open window as the behaviour has it, once the
// program has caught up with the input (or a few seconds have passed).
void expect_same(const RunningProgram& program, const behaviour::ProgramBehaviour& reference, std::size_t step) {
    // Stops at the first match, or after 100 pauses of 30 ms, about 3 seconds plus the time the
    // reading takes. The loop below then compares again with EXPECT, so a lasting difference is
    // reported control by control.
    for (int i = 0; i < 100 && !same(program, reference); ++i) Sleep(30);
    for (WindowId id : {WindowId::Main, WindowId::Settings, WindowId::Explanation, WindowId::HolidayList,
                        WindowId::Version}) {
        const behaviour::WindowState& want = reference.window(id);
        HWND window = program.find_window(class_of(id));
        SCOPED_TRACE(std::string(behaviour::form_of(id).name) + " after step " + std::to_string(step));
        EXPECT_EQ(window != nullptr, want.open);
        // The EXPECT above has already recorded a window that is open on one side only; there are
        // no two sets of controls to compare.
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
            // The check mark means something only for these two kinds, so it isn't compared for
            // others.
            if (spec->kind == forms::ControlKind::CheckBox || spec->kind == forms::ControlKind::OptionButton) {
                EXPECT_EQ(c->checked, s.checked) << name;
            }
        }
    }
}

// Skipping in SetUp keeps the test body from running, so a machine without the program reports
// skipped tests, not failed ones.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        exe_ = program_path();
        if (exe_.empty()) GTEST_SKIP() << "PARUBO_WINDOW_EXE is not set";
    }
    std::filesystem::path exe_;
};

// The shared scenario tables on the real program: after every step each
// control of each open window is as the behaviour has it for the same
// events, and what the table says holds.
TEST_F(WindowTest, ScenariosShowWhatTheBehaviourSays) {
    // Each scenario gets a freshly started program and a fresh reference, so no settings or open
    // windows carry over from one to the next.
    for (const scenarios::Scenario& scenario : scenarios::window_scenarios()) {
        SCOPED_TRACE(scenario.name);
        RunningProgram program(exe_, work_folder());
        HWND main = program.wait_for_window(L"HONGAMEN");
        ASSERT_NE(main, nullptr);
        bring_to_front(main);
        program.settle();
        const std::filesystem::path reference_folder =
            work_folder() / ("reference-" + std::to_string(GetCurrentProcessId()));
        // The folder name is the same for every scenario of this process, so leftovers are cleared
        // first. The reference then starts without a settings file, as the real program does in
        // its new folder.
        std::filesystem::remove_all(reference_folder);
        std::filesystem::create_directories(reference_folder);
        scenarios::ScenarioPlayer reference(reference_folder);
        // Step 0 is the state before any input; a difference here comes from the start-up and not
        // from a step. Table steps are therefore counted from 1.
        expect_same(program, reference.behaviour(), 0);
        for (std::size_t i = 0; i < scenario.steps.size(); ++i) {
            const Step& step = scenario.steps[i];
            // Both sides must have taken the step before they are compared. The table is checked
            // last, because expect_same does the waiting for it.
            perform(program, step);
            reference.step(step);
            expect_same(program, reference.behaviour(), i + 1);
            SCOPED_TRACE("step " + std::to_string(i + 1));
            expect_table(program, step.then);
        }
        // The error_code form doesn't throw, so a folder that can't be deleted at this point
        // doesn't fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(reference_folder, ignored);
    }
}

// Walks through all five windows in one run of the program. Each is closed before the next is
// opened from the main window, except the holiday list, which is opened from the explanation.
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
    // Closed in the reverse order of opening: first the list, then the explanation it came from.
    // Only after both does the main window take input again.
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

// Clicking Check1 turns the first field of the default file from 1 to 0 and leaves the other
// fields as they were; the same setting hides Label12 on the main window.
TEST_F(WindowTest, SettingsOkWritesTheFileAndEndEndsTheProgram) {
    RunningProgram program(exe_, work_folder());
    HWND main = program.wait_for_window(L"HONGAMEN");
    ASSERT_NE(main, nullptr);
    bring_to_front(main);
    press_key('S', false, true);
    HWND settings = program.wait_for_window(L"JOGAI");
    ASSERT_NE(settings, nullptr);
    click(program.read(settings).find("Check1")->hwnd);
    // The click must have been handled before OK is pressed, or the old state of the check box
    // could be saved.
    program.settle();
    click(program.read(settings).find("Command1")->hwnd);
    program.settle();
    EXPECT_EQ(read_file(program.folder() / "SE.DAT"), "0,2,4,8,1,,,\r\n");
    EXPECT_FALSE(program.read(main).find("Label12")->visible);

    click(program.read(main).find("Command2")->hwnd);
    // Starts at a value other than the expected 0, so a status that was never filled in can't
    // pass.
    DWORD status = 1;
    ASSERT_TRUE(program.wait_for_exit(10000, &status));
    EXPECT_EQ(status, 0u);
}

// The file given here has five fields, while the default "1,2,4,8,1,,," has eight, counting the
// three empty ones at the end.
TEST_F(WindowTest, AShortSettingsFileIsReportedOnce) {
    RunningProgram program(exe_, work_folder(), {}, std::string("1,2,4,8,1\r\n"));
    HWND box = program.wait_for_window(L"#32770");
    ASSERT_NE(box, nullptr);
    SeenWindow seen = program.read(box);
    EXPECT_EQ(seen.title, "Check");
    const std::string headline(load_problem_text(LoadProblem::TooFewFields));
    // Only the beginning is compared, so the message may go on after the headline. A text shorter
    // than the headline simply compares unequal.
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

// The box takes the place of the main window: HONGAMEN must not exist while it is up, and closing
// it ends the program with status 2.
TEST_F(WindowTest, ABadOptionIsSaidInAMessageBox) {
    RunningProgram program(exe_, work_folder(), L"--calendar moon");
    HWND box = program.wait_for_window(L"#32770");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(program.read(box).title, forms::kMessageTitle);
    EXPECT_EQ(message_text(box), "moon というカレンダーはありません（window、law、bank、government のどれかです）");
    EXPECT_EQ(program.find_window(L"HONGAMEN"), nullptr);
    bring_to_front(box);
    press_key(VK_RETURN);
    DWORD status = 0;
    ASSERT_TRUE(program.wait_for_exit(10000, &status));
    EXPECT_EQ(status, 2u);
}

}  // namespace
}  // namespace parubo::win32_test
