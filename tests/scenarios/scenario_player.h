#pragma once
// Plays scenario steps on the window behaviour with no toolkit, giving it
// the events a window system gives the real program for the same input:
// each key, the box's new text, the focus leaving the date box for a button,
// the activation of a window that opens or is brought forward.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "window/module1.h"
#include "window_behaviour/program_behaviour.h"
#include "window_scenarios.h"

namespace parubo::scenarios {

class ScenarioPlayer {
public:
    // SE.DAT lives in `folder`, which should start empty.
    explicit ScenarioPlayer(const std::filesystem::path& folder);

    void step(const Step& s);

    const behaviour::ProgramBehaviour& behaviour() const { return *behaviour_; }
    const std::optional<behaviour::ControlRef>& focus() const { return focus_; }
    // The text of the message box asked for and not yet closed; empty when none.
    const std::string& message() const { return message_; }

    // What does not hold of `then`, one line each; empty when all holds.
    std::vector<std::string> mismatches(const std::vector<Expect>& then) const;

private:
    void move_focus(const behaviour::ControlRef& to);
    void apply(const behaviour::Answer& a);

    std::filesystem::path folder_;
    Module1 module_;
    std::unique_ptr<behaviour::ProgramBehaviour> behaviour_;
    std::optional<behaviour::ControlRef> focus_;
    std::string message_;
};

// A readable name of an expectation, for failure messages.
std::string describe(const Expect& e);

}  // namespace parubo::scenarios
