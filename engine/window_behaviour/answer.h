#pragma once
// What the window behaviour answers: the state of every control of every
// window (kept by the behaviour, read at any time), and after each event the
// one-off actions a front end carries out: move the focus, beep, show a
// message box, open or close a window, end the program.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings_file/settings_store.h"
#include "window_behaviour/events.h"

namespace parubo::behaviour {

// A control as the behaviour wants it shown. Every control of the layout
// data has one, starting from its caption, visibility and enabled state.
struct ControlState {
    std::string text;                    // what it shows (UTF-8); a text box's text; a frame's caption
    bool visible = true;
    bool enabled = true;
    bool checked = false;                // check boxes and option buttons
    std::string tooltip;                 // empty: none
    std::string accessible_name;         // what a screen reader calls it; empty: its text
    std::string accessible_description;  // read after the name; empty: none
    // A text panel whose text may run past its height: shown as a list that
    // scrolls (vertically only), rather than as fixed lines.
    bool scrolls = false;
    bool operator==(const ControlState&) const = default;
};

// A window: whether it is open (made and shown), its title, its controls.
struct WindowState {
    bool open = false;
    std::string title;
    std::vector<std::pair<std::string, ControlState>> controls;  // in the layout data's order

    const ControlState* find(std::string_view name) const;
};

// A window as its layout data starts it: every control with its caption,
// visibility and enabled state; not open.
WindowState initial_state(WindowId window);
// The control of that name; throws std::out_of_range for a name the window does not have.
const ControlState& control_in(const WindowState& window, std::string_view name);
ControlState& control_in(WindowState& window, std::string_view name);

enum class MessageKind {
    Check,            // title "Check", warning icon, one OK button
    ReplaceQuestion,  // title "Check", warning icon, 置き換える and 置き換えない (the default, and Esc)
};

// A message box to show, modal over `owner`. The front end shows it, and
// when it is left sends MessageClosed; until then the behaviour ignores
// every other event but activations (a button invoked through the
// accessibility interface under the box does nothing).
struct Message {
    MessageKind kind = MessageKind::Check;
    WindowId owner = WindowId::Main;  // the box is modal over it; it is no child of it
    std::string text;                 // plain text, UTF-8, lines separated by '\n'
    // Shown once the window system's event that led to it (an activation)
    // has been handled, rather than at once.
    bool after_current_event = false;
};

struct ControlRef {
    WindowId window = WindowId::Main;
    std::string control;
    bool operator==(const ControlRef&) const = default;
};

// How the settings dialog was left: ＯＫ, ｷｬﾝｾﾙ, or the title bar's close box.
enum class LeftBy { Ok, Cancel, TitleBar };

// What one window's behaviour asks of the program around it. The program's
// behaviour (ProgramBehaviour) acts on these itself, so its answers carry
// none; a front end that runs the window behaviours one by one (MainWindow
// and SettingsDialog) acts on them.
struct Requests {
    bool settings = false;  // 設定(&S) was chosen in the main window
    bool end = false;       // 終了 was pressed: the program is to end at once
    // The main window's activation could not take SE.DAT: a file it cannot
    // read (the activation stopped there) or none and none could be created
    // (it went on with the values in memory).
    std::optional<LoadProblem> load_problem;
    std::optional<FileError> load_error;
    // ＯＫ saved with something to tell (not written, written but not
    // flushed, the old file kept under another name). Told before `left`;
    // the dialog waits for SettingsDialog::told() before it is left.
    std::optional<SaveResult> save_failed;
    // ＯＫ refused to save and left SE.DAT alone; the dialog stays open.
    // The dialog waits for SettingsDialog::told() too.
    std::optional<SaveResult> save_refused;
    // The settings dialog is to close, MODORI already set.
    std::optional<LeftBy> left;
};

// The one-off actions of one event, carried out in this order: open the
// windows in `open` that are not modal (the program is never left with no
// window), close the windows in `close`, draw every open window from its
// state, move the focus, beep, bring a window forward, show the message,
// and last show a modal window from `open` (its showing blocks in most
// toolkits). The program ends when its last window closes, as the window
// system's own rule has it, or at `end_program`.
struct Answer {
    // For EntryKeyDown: the box must not take the key (Enter, Down).
    bool key_used = false;
    // Windows to close (and forget) and to open (make and show). A modal one
    // (Explanation, HolidayList, Version) is shown modal over the window that
    // opened it; the front end sends Closed when it goes.
    std::vector<WindowId> close;
    std::vector<WindowId> open;
    std::optional<ControlRef> focus;
    bool beep = false;  // the alert sound (ﾘｾｯﾄ)
    // Make this window the active one again (restored if minimised), e.g.
    // after a modal window or message box closed.
    std::optional<WindowId> bring_forward;
    std::optional<Message> message;
    // 終了: every window goes at once; nothing is saved.
    bool end_program = false;
    Requests requests;
};

}  // namespace parubo::behaviour
