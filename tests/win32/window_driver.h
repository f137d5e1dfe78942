#pragma once
// Drives the real Windows program from outside, as a user and a screen
// reader would: starts parubo.exe in a folder of its own, finds its windows
// and controls by the names the program gives them, types and clicks with
// SendInput, and reads back every control's text, state and rectangle.
#include <windows.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace parubo::win32_test {

// A control as read from outside the program.
struct SeenControl {
    std::string name;
    std::string window_class;  // "Static", "Button", "Edit"
    std::string text;          // UTF-8
    bool visible = false;
    bool enabled = false;
    bool checked = false;
    RECT rect{};  // in the client area of its window, in pixels
    HWND hwnd = nullptr;
};

struct SeenWindow {
    HWND hwnd = nullptr;
    std::string title;
    int client_width = 0, client_height = 0;
    std::vector<SeenControl> controls;
    const SeenControl* find(std::string_view name) const;
};

class RunningProgram {
public:
    // Copies `exe` into a new empty folder under `work` (so SE.DAT starts
    // afresh, or as `se_dat` has it) and starts it with `arguments`.
    RunningProgram(const std::filesystem::path& exe, const std::filesystem::path& work,
                   const std::wstring& arguments = {}, const std::optional<std::string>& se_dat = {});
    ~RunningProgram();

    const std::filesystem::path& folder() const { return folder_; }
    DWORD process_id() const { return process_.dwProcessId; }
    DWORD thread_id() const { return process_.dwThreadId; }

    // The program's top-level window of class `window_class` ("HONGAMEN",
    // "JOGAI", "SETSUMEI", "SAIJITSU", "VER", or "#32770" for a message
    // box), waiting up to `timeout_ms` for it; nullptr when there is none.
    HWND wait_for_window(const wchar_t* window_class, int timeout_ms = 10000) const;
    HWND find_window(const wchar_t* window_class) const;
    SeenWindow read(HWND window) const;

    // Whether the program has ended within `timeout_ms`, and its exit status.
    bool wait_for_exit(int timeout_ms, DWORD* status = nullptr) const;

    // Lets the program handle what was sent to it.
    void settle() const;

private:
    std::filesystem::path folder_;
    PROCESS_INFORMATION process_{};
};

// Input as the user gives it, to the window that has the focus.
void bring_to_front(HWND window);
void type_text(const std::wstring& text);
void press_key(WORD virtual_key, bool ctrl = false, bool alt = false, bool shift = false);
void click(HWND control);

// A message box's text (its static text) and its buttons' captions.
std::string message_text(HWND box);
std::vector<std::string> button_captions(HWND box);

std::string utf8(const std::wstring& text);
std::wstring wide(std::string_view text);

}  // namespace parubo::win32_test
