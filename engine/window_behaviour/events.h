#pragma once
// What a front end tells the window behaviour: plain events, one per thing
// the user (or the window system) did. A front end turns its toolkit's
// events into these and hands them to ProgramBehaviour::handle().
//
// Controls are named as in the layout data (forms/windows.h): "Text1",
// "Command1", "M31", "Check2", ...
#include <string>
#include <variant>

namespace parubo::behaviour {

// The program's windows.
enum class WindowId {
    Main,         // HONGAMEN
    Settings,     // JOGAI, beside the main window, not modal
    Explanation,  // SETSUMEI, modal over the main window
    HolidayList,  // SAIJITSU, modal over the explanation
    Version,      // VER, modal over the main window
};

// A key pressed while the entry box (Text1) has the focus, before the box
// takes it. The answer's `key_used` says whether the box must not see it.
enum class EntryKey {
    Character,     // a key that types (digits, letters, '/', Backspace, arrows other than Down, ...)
    Enter,         // Return or Enter
    Down,          // the down arrow: leaves the box for ﾘｾｯﾄ
    Delete,        // the Delete key
    Tab,           // Tab or Shift+Tab: the focus moves on as usual
    ModifierOnly,  // Shift, Ctrl, Alt, ... alone
};
struct EntryKeyDown {
    EntryKey key = EntryKey::Character;
    std::string character;  // what the key types (UTF-8), when it types something
};

// Text arrives in the box other than by a key: a paste or an input method's
// finished text. Sent before the box takes it (the box may be emptied first).
struct EntryTextArriving {};

// The box's text after the user changed it (by a key, a paste, ...). The
// behaviour keeps the box's text; a front end whose box edits natively tells
// it every change.
struct EntryTextChanged {
    std::string text;  // UTF-8
};

// The entry box lost the focus. `within_program`: to another window, a
// message box, a menu or the menu bar (the box stays); false: to another
// control of the main window (the box hides).
struct EntryFocusLost {
    bool to_another_window_or_menu = false;
};

// A button clicked (or pressed with Space/Enter), a menu entry chosen, or
// the date label (Label1) clicked with the left button.
struct Command {
    WindowId window = WindowId::Main;
    std::string control;
};

// A check box ticked or unticked, or an option button chosen (on = true).
struct Toggled {
    WindowId window = WindowId::Settings;
    std::string control;
    bool on = false;
};

// The window became the active window (the toolkit's "activated", for every
// activation, also from another program; the behaviour decides which ones
// count).
struct Activated {
    WindowId window = WindowId::Main;
};

// The window was closed by its title bar's close box (or Alt+F4).
struct Closed {
    WindowId window = WindowId::Main;
};

// How the message box the behaviour asked for (Answer::message) was left.
enum class MessageAnswer {
    Ok,       // OK of a "Check" box
    Replace,  // 置き換える of the replace question
    Keep,     // 置き換えない, Esc, or the close box of the replace question
};
struct MessageClosed {
    MessageAnswer answer = MessageAnswer::Ok;
};

using Event = std::variant<EntryKeyDown, EntryTextArriving, EntryTextChanged, EntryFocusLost, Command, Toggled,
                           Activated, Closed, MessageClosed>;

}  // namespace parubo::behaviour
