/*
 * Plays scripted steps against ProgramBehaviour and compares the outcome with what a scenario
 * expects. step turns a step into events, and apply carries out each answer, which can send
 * further events and so call itself again. The focus is tracked here because it decides where a
 * key goes and when the date box is told that it lost the focus. A message stays noted until a
 * MessageOk step closes it, so a scenario has to answer every message itself. mismatches reads the
 * state and changes nothing.
 */
#include "scenario_player.h"

#include <fstream>
#include <iterator>

#include "forms/windows.h"

namespace parubo::scenarios {

using namespace behaviour;

namespace {

const ControlRef kDateBox{WindowId::Main, "Text1"};

// A name that is not listed, a misspelt one included, becomes a Character key.
EntryKey entry_key(const std::string& name) {
    if (name == "Enter") return EntryKey::Enter;
    if (name == "Down") return EntryKey::Down;
    if (name == "Delete") return EntryKey::Delete;
    return EntryKey::Character;
}

std::string window_name(WindowId id) { return std::string(form_of(id).name); }

}  // namespace

ScenarioPlayer::ScenarioPlayer(const std::filesystem::path& folder)
    : folder_(folder), behaviour_(std::make_unique<ProgramBehaviour>(module_, folder)) {
    apply(behaviour_->start());
}

void ScenarioPlayer::step(const Step& s) {
    switch (s.what) {
        case Do::Type:
            // Each key first to the behaviour, then, when it lets the box
            // have it, into the box.
            for (char ch : s.arg) {
                const Answer a = behaviour_->handle(EntryKeyDown{EntryKey::Character, std::string(1, ch)});
                apply(a);
                // The text is read after the key's answer was applied, as the key may have emptied
                // the box.
                if (!a.key_used)
                    apply(behaviour_->handle(EntryTextChanged{behaviour_->control(WindowId::Main, "Text1").text + ch}));
            }
            break;
        case Do::Key:
            // Outside the date box, keys other than Enter do nothing, and neither does Enter while
            // nothing has the focus.
            if (focus_ == kDateBox) {
                apply(behaviour_->handle(EntryKeyDown{entry_key(s.arg), {}}));
            } else if (s.arg == "Enter" && focus_) {
                // Enter presses the button that has the focus.
                apply(behaviour_->handle(Command{focus_->window, focus_->control}));
            }
            break;
        case Do::Click: {
            const ControlState& c = behaviour_->control(s.window, s.arg);
            // A disabled or hidden control cannot be clicked, so the step passes without an event
            // and its expectations tell the rest.
            if (!c.enabled || !c.visible) break;
            const forms::ControlKind kind = form_of(s.window).control(s.arg)->kind;
            // Labels take no focus, so the date box is not told that it lost it.
            if (kind == forms::ControlKind::Label) {
                apply(behaviour_->handle(Command{s.window, s.arg}));
                break;
            }
            // The focus moves before the command goes out, so the behaviour hears of the date box
            // being left first.
            move_focus(ControlRef{s.window, s.arg});
            if (kind == forms::ControlKind::CheckBox)
                apply(behaviour_->handle(Toggled{s.window, s.arg, !c.checked}));
            else if (kind == forms::ControlKind::OptionButton)
                apply(behaviour_->handle(Toggled{s.window, s.arg, true}));
            else
                apply(behaviour_->handle(Command{s.window, s.arg}));
            break;
        }
        // A menu command leaves the focus where it is.
        case Do::Menu: apply(behaviour_->handle(Command{WindowId::Main, s.arg})); break;
        case Do::MessageOk:
            // Cleared before the answer is applied, because closing one message can raise the
            // next, and clearing afterwards would lose its text.
            message_.clear();
            apply(behaviour_->handle(MessageClosed{MessageAnswer::Ok}));
            break;
        case Do::CloseBox: apply(behaviour_->handle(Closed{s.window})); break;
    }
}

// Moving to the date box itself sends nothing. focus_ is set last, so the target wins over a focus
// named in the answer to the event.
void ScenarioPlayer::move_focus(const ControlRef& to) {
    if (focus_ == kDateBox && !(to == *focus_)) apply(behaviour_->handle(EntryFocusLost{to.window != WindowId::Main}));
    focus_ = to;
}

// As the window system does: a window opened (the settings dialog aside,
// which opens beside the main window) or brought forward becomes active.
void ScenarioPlayer::apply(const Answer& a) {
    if (a.focus) move_focus(*a.focus);
    if (a.message) message_ = a.message->text;
    for (WindowId id : a.open)
        if (id != WindowId::Settings) apply(behaviour_->handle(Activated{id}));
    if (a.bring_forward) apply(behaviour_->handle(Activated{*a.bring_forward}));
}

std::vector<std::string> ScenarioPlayer::mismatches(const std::vector<Expect>& then) const {
    std::vector<std::string> wrong;
    for (const Expect& e : then) {
        const WindowState& window = behaviour_->window(e.window);
        bool holds = false;
        std::string seen;
        switch (e.is) {
            case Is::Open: holds = window.open; break;
            case Is::Closed: holds = !window.open; break;
            case Is::SettingsFile: {
                // Read in binary so that "\r\n" is compared as written; a missing file reads as
                // empty.
                std::ifstream in(folder_ / "SE.DAT", std::ios::binary);
                seen.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
                holds = seen == e.value;
                break;
            }
            case Is::Focused: holds = focus_ == ControlRef{e.window, e.control}; break;
            // The remaining kinds look at one control, and whatever is not named in the chain
            // counts as unchecked, so a new kind needs its own branch.
            default: {
                const ControlState& c = behaviour_->control(e.window, e.control);
                seen = c.text;
                holds = e.is == Is::Text       ? c.text == e.value
                        : e.is == Is::Shown    ? c.visible
                        : e.is == Is::Hidden   ? !c.visible
                        : e.is == Is::Enabled  ? c.enabled
                        : e.is == Is::Disabled ? !c.enabled
                        : e.is == Is::Checked  ? c.checked
                                               : !c.checked;
            }
        }
        if (!holds) wrong.push_back(describe(e) + " (it shows \"" + seen + "\")");
    }
    return wrong;
}

std::string describe(const Expect& e) {
    // Indexed by the value of Is, so the texts must stay in the order of that enum and grow with
    // it. A settings file expectation, for example, reads: SE.DAT holds "0,2,4,8,1,,,".
    static constexpr const char* kWhat[] = {"shows",       "is visible", "is hidden",    "is enabled",
                                            "is disabled", "is checked", "is unchecked", "has the focus",
                                            "is open",     "is closed",  "holds"};
    std::string where = e.is == Is::SettingsFile ? std::string("SE.DAT") : window_name(e.window);
    if (!e.control.empty()) where += "." + e.control;
    std::string text = where + " " + kWhat[static_cast<int>(e.is)];
    if (e.is == Is::Text || e.is == Is::SettingsFile) text += " \"" + e.value + "\"";
    return text;
}

}  // namespace parubo::scenarios
