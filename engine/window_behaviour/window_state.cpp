/*
 * Builds a window's starting state from its form and finds controls in it by name. initial_state
 * gets the form from form_of and copies its controls in order. The control_in overloads search
 * that list through find and throw when the name is absent.
 */
#include <stdexcept>

#include "forms/windows.h"
#include "window_behaviour/answer.h"
#include "window_behaviour/program_behaviour.h"

namespace parubo::behaviour {

const forms::Form& form_of(WindowId window) {
    switch (window) {
        case WindowId::Main: return forms::HONGAMEN();
        case WindowId::Settings: return forms::JOGAI();
        case WindowId::Explanation: return forms::SETSUMEI();
        case WindowId::HolidayList: return forms::SAIJITSU();
        case WindowId::Version: return forms::VER();
    }
    return forms::HONGAMEN();
}

// The first match wins if a name occurs twice; the pointer refers into controls, so it lasts no
// longer than that element.
const ControlState* WindowState::find(std::string_view name) const {
    for (const auto& [control_name, state] : controls)
        if (control_name == name) return &state;
    return nullptr;
}

WindowState initial_state(WindowId window) {
    const forms::Form& form = form_of(window);
    WindowState state;
    state.title = std::string(form.title);
    for (const forms::Control& c : form.controls) {
        ControlState s;
        s.text = std::string(c.caption);
        // An on-demand control starts hidden even when its form marks it visible.
        s.visible = c.visible && !c.on_demand;
        s.enabled = c.enabled;
        s.accessible_name = std::string(c.accessible_name);
        state.controls.emplace_back(std::string(c.name), std::move(s));
    }
    return state;
}

const ControlState& control_in(const WindowState& window, std::string_view name) {
    if (const ControlState* found = window.find(name)) return *found;
    throw std::out_of_range("no control named " + std::string(name));
}

ControlState& control_in(WindowState& window, std::string_view name) {
    // The cast to const picks the other overload; without it this would call itself endlessly.
    // Dropping const again is sound because the caller's window is not const.
    return const_cast<ControlState&>(control_in(static_cast<const WindowState&>(window), name));
}

}  // namespace parubo::behaviour
