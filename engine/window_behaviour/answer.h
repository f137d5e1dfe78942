#pragma once
// What the window behaviour answers: the state of every control of every
// window (kept by the behaviour, read at any time), and after each event the
// one-off actions a front end carries out: move the focus, beep, show a
// message box, open or close a window, end the program.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
};

}  // namespace parubo::behaviour
