#pragma once
// What the settings dialog (JOGAI) does: which day classes are non-business
// days and how years are shown. It changes the values in memory at once,
// does not block the main window, saves on ＯＫ (asking before it replaces
// an SE.DAT it cannot read) and tells through MODORI how it was left. With
// a calendar whose day classes are fixed, the boxes show them ticked and
// disabled, with a note, and never write the settings. When nothing could
// be loaded (no settings in memory, an SE.DAT that cannot be read), it
// starts from the settings a new SE.DAT gets (1,2,4,8,1), so that what ＯＫ
// writes is a sound record, and its replace question says so.
//
// ProgramBehaviour runs it beside the other windows; a front end may also
// run it alone (the Qt dialog does) and act on the answers' Requests.
#include <filesystem>
#include <string_view>

#include "settings_file/settings_store.h"
#include "window/module1.h"
#include "window_behaviour/answer.h"
#include "window_behaviour/events.h"

namespace parubo::behaviour {

class SettingsDialogBehaviour {
public:
    SettingsDialogBehaviour(Module1& module, std::filesystem::path settings_folder);

    const WindowState& state() const { return state_; }
    const ControlState& control(std::string_view name) const;

    // Sets boxes and options from the values in memory; only the values 0
    // and the class's bit value move a box, so a hand-edited value survives.
    Answer activation();
    // Command (ＯＫ Command1, ｷｬﾝｾﾙ Command2), Toggled, Closed (the title
    // bar) and MessageClosed for this window. While a message box is up
    // (its own replace question, or what the program tells of a save),
    // everything but MessageClosed is ignored: ＯＫ or ｷｬﾝｾﾙ invoked again
    // under the box does nothing, and the close box leaves the dialog open
    // (the answer then has no `left`).
    Answer handle(const Event& event);
    // The program has told the user what `save_failed` or `save_refused`
    // asked it to: the dialog goes on (and after a failed save is left).
    Answer told();

    bool message_open() const { return pending_ != Pending::None; }
    bool classes_fixed() const { return classes_fixed_; }

private:
    enum class Pending { None, ReplaceQuestion, SaveFailedTold, SaveRefusedTold };

    void on(const Command& e, Answer& a);
    void on(const Toggled& e, Answer& a);
    void on(const Closed& e, Answer& a);
    void on(const MessageClosed& e, Answer& a);
    template <class Other>
    void on(const Other&, Answer&) {}

    void take_defaults_if_nothing_was_loaded();
    void toggle(std::string_view control, bool on);
    void ok_clicked(Answer& a);
    void saved(const SaveResult& result, Answer& a);
    void leave(LeftBy how, Answer& a);
    ControlState& ctl(std::string_view name);

    Module1& m_;
    std::filesystem::path settings_folder_;
    WindowState state_;
    bool classes_fixed_ = false;
    bool started_from_defaults_ = false;
    bool left_ = false;
    Pending pending_ = Pending::None;
};

}  // namespace parubo::behaviour
