#pragma once
// When one of the program's windows counts as activated: at its first
// showing, and each time it becomes the active window coming from another of
// the program's windows. Coming back from another program, or from a message
// box closing, is no activation. Window systems report all of these alike;
// the rule remembers which of the program's windows (or message boxes) was
// active last. Windows are told apart by a number of the caller's choice.
#include <cstdint>
#include <set>

namespace parubo::behaviour {

class ActivationRule {
public:
    using WindowKey = std::uintptr_t;

    // The window became the active one; true when its own activation is to
    // run (the caller runs it).
    bool activated(WindowKey window);
    // A message box of the program became the active window.
    void message_box_activated();
    // The program returned to `window` and runs its activation itself (a
    // message box on the way would hide the return from the window system):
    // the activation event that follows is not a second one.
    void returned_to(WindowKey window);
    // The window is gone: a new one under the same key starts afresh.
    void forget(WindowKey window);

private:
    enum class Source { None, ProgramWindow, MessageBox };
    std::set<WindowKey> activated_once_;
    Source last_source_ = Source::None;
    WindowKey last_window_ = 0;
};

}  // namespace parubo::behaviour
