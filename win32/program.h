#pragma once
// The Windows program: a thin skin over the window behaviour. It makes each
// window from its layout data, turns Win32 messages into the behaviour's
// events, and carries out its answers: draw, focus, beep, message boxes,
// windows opened and closed.
#include <windows.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "form.h"
#include "window/module1.h"
#include "window_behaviour/program_behaviour.h"

namespace parubo::win32 {

class Program {
public:
    Program(Module1& module, std::filesystem::path settings_folder);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Opens the main window and runs until the program ends; the exit status.
    // With `end_after_first_frame` it ends once the window has painted
    // itself for the first time (for the start-up benchmark).
    int run(bool end_after_first_frame = false);

private:
    using WindowId = behaviour::WindowId;

    void send(const behaviour::Event& event);
    void carry_out(const behaviour::Answer& answer);
    FormWindow* window(WindowId id) const;
    WindowId id_of(const FormWindow& window) const;
    void open_window(WindowId id);
    void run_modal(WindowId id);
    void close_window(WindowId id);
    void show_message(const behaviour::Message& message);
    bool listen(FormWindow& window, UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result);
    bool command(FormWindow& window, WPARAM wparam, LPARAM lparam);
    bool translate(MSG& msg);
    static LRESULT CALLBACK entry_box_procedure(HWND box, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                                                DWORD_PTR self);

    behaviour::ProgramBehaviour behaviour_;
    std::array<std::unique_ptr<FormWindow>, 5> windows_;
    std::array<HWND, 5> focus_before_leaving_{};
    // Windows already destroyed, deleted once the message that destroyed
    // them has been handled.
    std::vector<std::unique_ptr<FormWindow>> retired_;
    std::vector<behaviour::Message> deferred_messages_;
    HACCEL accelerators_ = nullptr;
};

// The folder of the running executable, where SE.DAT lives.
std::filesystem::path executable_folder();

// The program's start: `arguments` are those after the program's name.
// With `end_after_first_frame` the process ends once the main window has
// painted its first frame, leaving its windows to the process's end.
int run_program(const std::vector<std::wstring>& arguments, bool end_after_first_frame = false);

}  // namespace parubo::win32
