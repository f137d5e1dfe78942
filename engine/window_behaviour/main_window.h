#pragma once
// What the main window (HONGAMEN) does: the date entry and its emptying
// rule, Enter and its messages, the month buttons, ﾘｾｯﾄ, the click on the
// date label, the menu, the activation that loads SE.DAT and acts on MODORI,
// and every text, visibility and enabled state of its controls. Toolkit-free:
// a front end hands it events and draws state().
//
// ProgramBehaviour runs it beside the other windows; a front end may also
// run it alone (the Qt window does) and act on the answers' Requests.
#include <filesystem>
#include <string>
#include <string_view>

#include "window/module1.h"
#include "window/show_date.h"
#include "window_behaviour/answer.h"
#include "window_behaviour/events.h"

namespace parubo::behaviour {

class MainWindowBehaviour {
public:
    // Making the window is its load: MODORI and GETSUMATSU go back to 0.
    MainWindowBehaviour(Module1& module, std::filesystem::path settings_folder);

    const WindowState& state() const { return state_; }
    // Throws std::out_of_range for a name the window does not have.
    const ControlState& control(std::string_view name) const;

    // The window's own activation (when the activation rule says it runs):
    // loads the settings, shows them, and by MODORI runs ﾘｾｯﾄ or brings back
    // the entry box.
    Answer activation();
    // EntryKeyDown, EntryTextArriving, EntryTextChanged, EntryFocusLost,
    // Command and MessageClosed for this window; other events are ignored.
    // While a message box it asked for is up, only MessageClosed and
    // EntryFocusLost count.
    Answer handle(const Event& event);

    bool message_open() const { return pending_ != Pending::None; }
    // SAINYURYOKU: 1 while the next key into the entry box empties it first.
    int SAINYURYOKU() const { return SAINYURYOKU_; }

    // The holiday list of the calendar in force, for 祝祭日確認: the fixed
    // list of the window's own calendar, or the year of the current date
    // (this year when none) in the calendar the program was started on, as
    // a list that scrolls.
    ControlState holiday_list() const;

private:
    enum class Pending { None, PleaseType, Rejected };

    void on(const EntryKeyDown& e, Answer& a);
    void on(const EntryTextArriving& e, Answer& a);
    void on(const EntryTextChanged& e, Answer& a);
    void on(const EntryFocusLost& e, Answer& a);
    void on(const Command& e, Answer& a);
    void on(const MessageClosed& e, Answer& a);
    template <class Other>
    void on(const Other&, Answer&) {}

    void show_settings_on_display();
    void reset_clicked(Answer& a);
    void bring_back_entry_box(Answer& a);
    void start_fresh_entry_if_due();
    void enter_pressed(Answer& a);
    void delete_pressed();
    void label1_clicked(Answer& a);
    void step(bool forward);
    void show_result(const ShownDate& shown);
    void announce_result();
    void disable_month_buttons();

    ControlState& ctl(std::string_view name);

    Module1& m_;
    std::filesystem::path settings_folder_;
    WindowState state_;
    int SAINYURYOKU_ = 0;
    Pending pending_ = Pending::None;
};

}  // namespace parubo::behaviour
