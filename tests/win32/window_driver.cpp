/*
 * Drives a real copy of the program from another process, as a user would, and reads back what its
 * windows show. A RunningProgram starts the copy in a folder of its own, finds its windows by
 * class and turns one into a SeenWindow, a snapshot that does not follow later changes. The free
 * functions send keyboard and mouse input through the system's queue, which goes to whatever
 * window is in front or under the pointer. A test therefore brings the window to the front first,
 * sends input, calls settle() and only then reads.
 */
#include "window_driver.h"

#include <chrono>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "text.h"

namespace parubo::win32_test {

namespace {

// The window property under which a control carries its name, stored as a global atom; read()
// turns it back into text.
constexpr wchar_t kControlNameProperty[] = L"parubo.name";

std::wstring text_of(HWND hwnd) {
    // WM_GETTEXT crosses processes, GetWindowText would not for controls.
    const LRESULT length = SendMessageW(hwnd, WM_GETTEXTLENGTH, 0, 0);
    // One extra place for the terminating null, which WM_GETTEXT counts in the size but not in its
    // result. For "OK" the buffer holds 3 and the result is 2; the resize then drops the rest,
    // also when the text got shorter between the two messages.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const LRESULT got = SendMessageW(hwnd, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(got));
    return text;
}

std::string class_of(HWND hwnd) {
    wchar_t name[64] = {};
    GetClassNameW(hwnd, name, 64);
    return utf8(name);
}

// Carries the wanted process and class into the EnumWindows callback and the window found back
// out.
struct Search {
    DWORD process;
    const wchar_t* window_class;
    HWND found;
};

// Returning TRUE goes on to the next window, FALSE ends the search, so the first match wins. The
// process is compared because another run of the program would have windows of the same class.
BOOL CALLBACK find_top_level(HWND hwnd, LPARAM param) {
    auto* search = reinterpret_cast<Search*>(param);
    DWORD process = 0;
    GetWindowThreadProcessId(hwnd, &process);
    if (process != search->process || !IsWindowVisible(hwnd)) return TRUE;
    wchar_t name[64] = {};
    GetClassNameW(hwnd, name, 64);
    if (std::wstring_view(name) != search->window_class) return TRUE;
    search->found = hwnd;
    return FALSE;
}

// EnumChildWindows also visits children of children, so the list can hold more than the direct
// ones.
BOOL CALLBACK collect_child(HWND hwnd, LPARAM param) {
    reinterpret_cast<std::vector<HWND>*>(param)->push_back(hwnd);
    return TRUE;
}

// All events go in one SendInput call, which keeps other keyboard or mouse input from slipping in
// between them.
void send_inputs(std::vector<INPUT> inputs) {
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

INPUT key_input(WORD virtual_key, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtual_key;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(virtual_key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

}  // namespace

std::string utf8(const std::wstring& text) { return win32::narrow(text); }

std::wstring wide(std::string_view text) { return win32::widen(text); }

// The result points into this snapshot's own list and is good only as long as that list is. The
// first control of that name is taken; null means there is none.
const SeenControl* SeenWindow::find(std::string_view name) const {
    for (const SeenControl& c : controls)
        if (c.name == name) return &c;
    return nullptr;
}

RunningProgram::RunningProgram(const std::filesystem::path& exe, const std::filesystem::path& work,
                               const std::wstring& arguments, const std::optional<std::string>& se_dat) {
    static int runs = 0;
    // Process id and counter together keep runs apart, within one test program and between several
    // at once: the second run of process 4242 uses run-4242-2. Process ids are reused, so a folder
    // left from earlier is cleared first.
    folder_ = work / ("run-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++runs));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    std::filesystem::copy_file(exe, folder_ / "parubo.exe");
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the program starts. With no value there is no SE.DAT at all, which is not the same as
    // an empty one.
    if (se_dat) std::ofstream(folder_ / "SE.DAT", std::ios::binary) << *se_dat;
    // The quotes keep a path with spaces together as one argument.
    std::wstring command = L"\"" + (folder_ / "parubo.exe").wstring() + L"\"";
    if (!arguments.empty()) command += L" " + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // CreateProcessW may write into the command line, so it gets the string's own buffer, not a
    // constant. The working folder is the run's folder too.
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, folder_.c_str(), &startup,
                        &process_))
        throw std::runtime_error("cannot start parubo.exe");
    WaitForInputIdle(process_.hProcess, 10000);
}

RunningProgram::~RunningProgram() {
    if (process_.hProcess) {
        // A wait of zero only asks whether the program is still running; one that has ended by
        // itself is not terminated.
        if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
            TerminateProcess(process_.hProcess, 1);
            // TerminateProcess returns before the process is gone, and Windows does not delete the
            // file of a running program, so the folder can be removed only after this wait.
            WaitForSingleObject(process_.hProcess, 5000);
        }
        CloseHandle(process_.hThread);
        CloseHandle(process_.hProcess);
    }
    // With an error code remove_all reports a failure instead of throwing, which a destructor must
    // not do.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

HWND RunningProgram::find_window(const wchar_t* window_class) const {
    Search search{process_.dwProcessId, window_class, nullptr};
    EnumWindows(&find_top_level, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND RunningProgram::wait_for_window(const wchar_t* window_class, int timeout_ms) const {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    for (;;) {
        // Looks before it checks the time, so a window already open is found even with a timeout
        // of 0. It then tries again every 20 ms and gives null once the time is up.
        if (HWND found = find_window(window_class)) {
            settle();
            return found;
        }
        if (std::chrono::steady_clock::now() > until) return nullptr;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

bool RunningProgram::wait_for_exit(int timeout_ms, DWORD* status) const {
    // False means still running, and status is then left untouched. A caller that does not need
    // the exit code passes null.
    if (WaitForSingleObject(process_.hProcess, static_cast<DWORD>(timeout_ms)) != WAIT_OBJECT_0) return false;
    if (status) GetExitCodeProcess(process_.hProcess, status);
    return true;
}

void RunningProgram::settle() const {
    // Input goes through the window system's queue first: give it a moment,
    // then wait until the program's thread answers.
    for (int i = 0; i < 3; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
        // The callback returns FALSE after the first window: all of them belong to one thread, so
        // one answer shows that it is handling messages. Three rounds take at least 120 ms, and a
        // thread that hangs costs at most about 2 seconds a round.
        EnumThreadWindows(
            process_.dwThreadId,
            [](HWND hwnd, LPARAM) {
                DWORD_PTR ignored;
                SendMessageTimeoutW(hwnd, WM_NULL, 0, 0, SMTO_NORMAL, 2000, &ignored);
                return FALSE;
            },
            0);
    }
}

SeenWindow RunningProgram::read(HWND window) const {
    SeenWindow seen;
    seen.hwnd = window;
    seen.title = utf8(text_of(window));
    RECT client;
    GetClientRect(window, &client);
    // A client rectangle starts at 0,0, so right and bottom are the width and height.
    seen.client_width = client.right;
    seen.client_height = client.bottom;
    std::vector<HWND> children;
    EnumChildWindows(window, &collect_child, reinterpret_cast<LPARAM>(&children));
    for (HWND child : children) {
        // Leaves out windows nested inside a control; only the direct children are listed.
        if (GetParent(child) != window) continue;
        SeenControl c;
        c.hwnd = child;
        // An atom is a number any process can look up, whereas a pointer to the name would mean
        // nothing here. A control without the property gives 0 and keeps an empty name.
        const auto atom = static_cast<ATOM>(reinterpret_cast<UINT_PTR>(GetPropW(child, kControlNameProperty)));
        wchar_t name[64] = {};
        if (atom) GlobalGetAtomNameW(atom, name, 64);
        c.name = utf8(name);
        c.window_class = class_of(child);
        c.text = utf8(text_of(child));
        c.visible = IsWindowVisible(child);
        c.enabled = IsWindowEnabled(child);
        // BM_GETCHECK is a button message, so other classes are never asked and count as
        // unchecked.
        c.checked = c.window_class == "Button" && SendMessageW(child, BM_GETCHECK, 0, 0) == BST_CHECKED;
        GetWindowRect(child, &c.rect);
        // Treats the rectangle as its two corner points and moves both from screen coordinates to
        // the client area of the window.
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&c.rect), 2);
        seen.controls.push_back(std::move(c));
    }
    return seen;
}

// Keys sent with SendInput go to the foreground window, so this comes before type_text() or
// press_key(). The pause gives the switch time to happen.
void bring_to_front(HWND window) {
    SetForegroundWindow(window);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

void type_text(const std::wstring& text) {
    std::vector<INPUT> inputs;
    for (wchar_t ch : text) {
        // Digits and Latin letters as their keys, so the program sees key
        // downs as from a keyboard; anything else as a Unicode character.
        const SHORT scan = VkKeyScanW(ch);
        // VkKeyScanW gives the key in the low byte and the shift state in the high byte, or -1 if
        // no key types the character. With a US layout 'A' becomes Shift down, A down, A up, Shift
        // up.
        if (ch < 0x80 && scan != -1) {
            const WORD vk = LOBYTE(scan);
            const bool shift = HIBYTE(scan) & 1;
            if (shift) inputs.push_back(key_input(VK_SHIFT, false));
            inputs.push_back(key_input(vk, false));
            inputs.push_back(key_input(vk, true));
            if (shift) inputs.push_back(key_input(VK_SHIFT, true));
            continue;
        }
        INPUT down{};
        down.type = INPUT_KEYBOARD;
        // A Unicode event carries the UTF-16 unit in the scan code field and no virtual key. A
        // character outside the basic plane goes as two units, one after the other.
        down.ki.wScan = ch;
        down.ki.dwFlags = KEYEVENTF_UNICODE;
        INPUT up = down;
        up.ki.dwFlags |= KEYEVENTF_KEYUP;
        inputs.push_back(down);
        inputs.push_back(up);
    }
    send_inputs(inputs);
}

// Modifiers go down before the key and come up after it in reverse order, so none stays held for
// the next input.
void press_key(WORD virtual_key, bool ctrl, bool alt, bool shift) {
    std::vector<INPUT> inputs;
    if (ctrl) inputs.push_back(key_input(VK_CONTROL, false));
    if (alt) inputs.push_back(key_input(VK_MENU, false));
    if (shift) inputs.push_back(key_input(VK_SHIFT, false));
    inputs.push_back(key_input(virtual_key, false));
    inputs.push_back(key_input(virtual_key, true));
    if (shift) inputs.push_back(key_input(VK_SHIFT, true));
    if (alt) inputs.push_back(key_input(VK_MENU, true));
    if (ctrl) inputs.push_back(key_input(VK_CONTROL, true));
    send_inputs(inputs);
}

void click(HWND control) {
    RECT r;
    GetWindowRect(control, &r);
    const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
    const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    INPUT move{};
    move.type = INPUT_MOUSE;
    // Absolute mouse positions run from 0 to 65535 across the primary screen, whatever its size.
    // At a width of 1920, x = 960 becomes 960 * 65535 / 1919 = 32784.
    move.mi.dx = static_cast<LONG>((x * 65535LL) / (width - 1));
    move.mi.dy = static_cast<LONG>((y * 65535LL) / (height - 1));
    move.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    // Both copies keep the position, and their flags are replaced, so pressing and releasing do
    // not move the pointer again.
    INPUT down = move, up = move;
    down.mi.dwFlags = MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_ABSOLUTE;
    up.mi.dwFlags = MOUSEEVENTF_LEFTUP | MOUSEEVENTF_ABSOLUTE;
    send_inputs({move, down, up});
}

// Gives an empty string for a box that has no such control.
std::string message_text(HWND box) {
    // The message of a standard message box is its static control 0xFFFF.
    if (HWND text = GetDlgItem(box, 0xFFFF)) return utf8(text_of(text));
    return {};
}

// Captions come in the order Windows lists the children, with any & that marks an access key still
// in them.
std::vector<std::string> button_captions(HWND box) {
    std::vector<HWND> children;
    EnumChildWindows(box, &collect_child, reinterpret_cast<LPARAM>(&children));
    std::vector<std::string> captions;
    for (HWND child : children)
        if (class_of(child) == "Button") captions.push_back(utf8(text_of(child)));
    return captions;
}

}  // namespace parubo::win32_test
