#include "window_behaviour/activation_rule.h"

namespace parubo::behaviour {

bool ActivationRule::activated(WindowKey window) {
    const bool first_showing = !activated_once_.contains(window);
    const bool from_other_program_window = last_source_ == Source::ProgramWindow && last_window_ != window;
    last_source_ = Source::ProgramWindow;
    last_window_ = window;
    if (!first_showing && !from_other_program_window) return false;
    activated_once_.insert(window);
    return true;
}

void ActivationRule::message_box_activated() { last_source_ = Source::MessageBox; }

void ActivationRule::returned_to(WindowKey window) {
    activated_once_.insert(window);
    last_source_ = Source::ProgramWindow;
    last_window_ = window;
}

void ActivationRule::forget(WindowKey window) {
    activated_once_.erase(window);
    // The window that was active last is no more: whatever comes next comes
    // from another window.
    if (last_window_ == window) last_window_ = 0;
}

}  // namespace parubo::behaviour
