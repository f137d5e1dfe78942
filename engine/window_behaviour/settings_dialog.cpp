#include "window_behaviour/settings_dialog.h"

#include "window/chosen_calendar.h"
#include "window/settings_procedures.h"
#include "window_behaviour/texts.h"

namespace parubo::behaviour {

namespace {

// The day class of each check box, Check1 to Check4.
constexpr DayClass kDayClassOfBox[] = {DayClass::Saturday, DayClass::Sunday, DayClass::Holiday, DayClass::NewYear};

std::string box_name(int n) { return "Check" + std::to_string(n); }

}  // namespace

SettingsDialogBehaviour::SettingsDialogBehaviour(Module1& module, std::filesystem::path settings_folder)
    : m_(module), settings_folder_(std::move(settings_folder)), state_(initial_state(WindowId::Settings)) {
    state_.open = true;
    take_defaults_if_nothing_was_loaded();
    classes_fixed_ = m_.chosen_calendar && m_.chosen_calendar->classes_fixed();
    if (!classes_fixed_) return;
    for (int n = 1; n <= 4; ++n) {
        ControlState& box = ctl(box_name(n));
        box.checked = true;
        box.enabled = false;
    }
    ControlState& note = ctl("FixedClassesNote");
    note.visible = true;
    note.text = std::string(m_.chosen_calendar->fixed_classes_note());
}

void SettingsDialogBehaviour::take_defaults_if_nothing_was_loaded() {
    // With no settings in memory and an SE.DAT that cannot be read, the
    // dialog would show nothing ticked and no year display, and ＯＫ would
    // write an empty record that makes every day a business day. It starts
    // from the settings a new SE.DAT gets instead.
    const Settings& in_memory = m_;
    const bool nothing_in_memory = !in_memory.DOYOU && !in_memory.NICHIYOU && !in_memory.SHUKUJITSU &&
                                   !in_memory.SHOGATSU && !in_memory.NENHYOJI;
    if (!nothing_in_memory) return;
    if (read_settings_file(settings_folder_ / kSettingsFileName).status == LoadResult::Status::Loaded) return;
    static_cast<Settings&>(m_) = default_settings();
    started_from_defaults_ = true;
}

const ControlState& SettingsDialogBehaviour::control(std::string_view name) const {
    return control_in(state_, name);
}

ControlState& SettingsDialogBehaviour::ctl(std::string_view name) { return control_in(state_, name); }

Answer SettingsDialogBehaviour::activation() {
    // A box the activation moves stores its value, as one the user ticks.
    for (int n = 1; n <= 4 && !classes_fixed_; ++n) {
        const ClassShown shown = class_shown(m_, kDayClassOfBox[n - 1]);
        if (shown != ClassShown::LeftAsIs) toggle(box_name(n), shown == ClassShown::Excluded);
    }
    if (value_of(m_.NENHYOJI) == kWesternYears)
        toggle("Option1", true);
    else if (value_of(m_.NENHYOJI) == kEraYears)
        toggle("Option2", true);
    return {};
}

Answer SettingsDialogBehaviour::handle(const Event& event) {
    Answer a;
    if (left_) return a;
    if (!message_open() || std::holds_alternative<MessageClosed>(event))
        std::visit([&](const auto& e) { on(e, a); }, event);
    return a;
}

void SettingsDialogBehaviour::on(const Toggled& e, Answer&) {
    if (e.window == WindowId::Settings) toggle(e.control, e.on);
}

void SettingsDialogBehaviour::toggle(std::string_view control, bool on) {
    ControlState* found = const_cast<ControlState*>(state_.find(control));
    if (!found || found->checked == on) return;  // a change only, as toolkits report one
    for (int n = 1; n <= 4; ++n) {
        if (control != box_name(n)) continue;
        if (classes_fixed_) return;
        found->checked = on;
        set_class_excluded(m_, kDayClassOfBox[n - 1], on);
        return;
    }
    if (control != "Option1" && control != "Option2") return;
    found->checked = on;
    if (!on) return;
    // The two options form one group: choosing one clears the other.
    const bool western = control == "Option1";
    ctl(western ? "Option2" : "Option1").checked = false;
    m_.NENHYOJI = western ? kWesternYears : kEraYears;
}

void SettingsDialogBehaviour::on(const Command& e, Answer& a) {
    if (e.window != WindowId::Settings) return;
    if (e.control == "Command1") ok_clicked(a);
    if (e.control == "Command2") {
        m_.MODORI = Modori::SettingsCancelled;
        leave(LeftBy::Cancel, a);
    }
}

void SettingsDialogBehaviour::on(const Closed& e, Answer& a) {
    if (e.window == WindowId::Settings) leave(LeftBy::TitleBar, a);
}

void SettingsDialogBehaviour::ok_clicked(Answer& a) {
    const SaveResult result = KAKIKOMI(m_, settings_folder_);
    if (result.status == SaveResult::Status::Unreadable) {
        // The engine left a file it cannot read alone; the user may have it
        // replaced, the old one kept beside it, or stay to mend it.
        pending_ = Pending::ReplaceQuestion;
        a.message = Message{MessageKind::ReplaceQuestion, WindowId::Settings,
                            replace_question_text(result, started_from_defaults_), false};
        return;
    }
    saved(result, a);
}

void SettingsDialogBehaviour::saved(const SaveResult& result, Answer& a) {
    if (!result.saved() && result.status != SaveResult::Status::Failed) {
        // Refused with the file untouched: the dialog stays, to cancel.
        pending_ = Pending::SaveRefusedTold;
        a.requests.save_refused = result;
        return;
    }
    m_.MODORI = Modori::SettingsConfirmed;
    if (result.status != SaveResult::Status::Saved || result.old_file_kept) {
        pending_ = Pending::SaveFailedTold;
        a.requests.save_failed = result;
        return;
    }
    leave(LeftBy::Ok, a);
}

void SettingsDialogBehaviour::on(const MessageClosed& e, Answer& a) {
    if (pending_ != Pending::ReplaceQuestion) return;
    pending_ = Pending::None;
    if (e.answer == MessageAnswer::Replace) saved(KAKIKOMI(m_, settings_folder_, UnreadableFile::Replace), a);
}

Answer SettingsDialogBehaviour::told() {
    Answer a;
    const Pending then = pending_;
    if (then != Pending::SaveFailedTold && then != Pending::SaveRefusedTold) return a;
    pending_ = Pending::None;
    if (then == Pending::SaveFailedTold) leave(LeftBy::Ok, a);
    return a;
}

void SettingsDialogBehaviour::leave(LeftBy how, Answer& a) {
    left_ = true;
    state_.open = false;
    a.requests.left = how;
    a.close.push_back(WindowId::Settings);
}

}  // namespace parubo::behaviour
