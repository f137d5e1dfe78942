#include "program.h"

#include <commctrl.h>

#include <variant>

#include "hongamen.h"
#include "jogai.h"
#include "layouts.h"
#include "messages.h"
#include "reference_windows.h"
#include "start_options.h"
#include "text.h"

namespace parubo::win32 {

namespace {

std::wstring describe(std::string_view headline, const FileError& error) {
    return widen(headline) + L"\n" + error.path.wstring() + L"\n" + widen(error.reason);
}

// Puts a window above the others and makes it active, restoring it first
// when it was minimised.
void bring_to_front(HWND window) {
    if (IsIconic(window)) ShowWindow(window, SW_RESTORE);
    SetForegroundWindow(window);
    SetActiveWindow(window);
}

HACCEL make_accelerators() {
    ACCEL keys[] = {{FVIRTKEY | FCONTROL, 'H', kIdM31}, {FVIRTKEY | FCONTROL, 'V', kIdM33}};
    return CreateAcceleratorTableW(keys, 2);
}

}  // namespace

Program::Program(Module1& module, std::filesystem::path settings_folder)
    : module_(module), settings_folder_(std::move(settings_folder)), accelerators_(make_accelerators()) {}

Program::~Program() {
    settings_dialog_.reset();
    main_window_.reset();
    if (accelerators_) DestroyAcceleratorTable(accelerators_);
}

void Program::show_main_window() {
    bool first_showing = false;
    if (!main_window_) {
        main_window_ = std::make_unique<HONGAMEN>(*this);
        if (!main_window_->open()) return;
        first_showing = true;
    }
    ShowWindow(main_window_->hwnd(), SW_SHOW);
    bring_to_front(main_window_->hwnd());
    // The first showing is an activation; so is every return through here
    // from the settings dialog (its WM_ACTIVATE may name no window).
    if (first_showing) main_window_->run_activation();
}

bool Program::is_settings_dialog(HWND window) const {
    return window && settings_dialog_ && settings_dialog_->hwnd() == window;
}

bool Program::is_main_window(HWND window) const {
    return window && main_window_ && main_window_->hwnd() == window;
}

void Program::open_settings_dialog() {
    if (!settings_dialog_) {
        settings_dialog_ = std::make_unique<JOGAI>(*this);
        if (!settings_dialog_->open(main_window_ ? main_window_->hwnd() : nullptr)) {
            settings_dialog_.reset();
            return;
        }
    }
    ShowWindow(settings_dialog_->hwnd(), SW_SHOW);
    bring_to_front(settings_dialog_->hwnd());
}

void Program::settings_dialog_left(bool by_button) {
    retired_.push_back(std::move(settings_dialog_));
    // ＯＫ and ｷｬﾝｾﾙ show the main window, made anew if it was closed
    // meanwhile; the title bar only returns to a main window still open.
    if (by_button && !main_window_) {
        show_main_window();
        return;
    }
    if (!main_window_) {
        PostQuitMessage(0);
        return;
    }
    // The main window reloads the settings now, whichever window Windows
    // activates on the way.
    main_window_->run_activation();
    bring_to_front(main_window_->hwnd());
}

void Program::main_window_gone() {
    retired_.push_back(std::move(main_window_));
    if (!settings_dialog_) PostQuitMessage(0);
}

void Program::end_program() {
    // Nothing is saved and nothing is asked.
    if (settings_dialog_) ShowWindow(settings_dialog_->hwnd(), SW_HIDE);
    if (main_window_) ShowWindow(main_window_->hwnd(), SW_HIDE);
    PostQuitMessage(0);
}

void Program::report_load_problem(const LoadResult& loaded) {
    if (!loaded.error || !reported_problems_.insert(loaded.problem).second) return;
    show_check_message(main_window_ ? main_window_->hwnd() : nullptr,
                       describe(load_problem_text(loaded.problem), *loaded.error));
}

void Program::report_save_failure(HWND owner, const SaveResult& result) {
    // The load that follows meets the same folder; one message says it all.
    if (result.status == SaveResult::Status::Failed) reported_problems_.insert(LoadProblem::CannotCreate);
    std::wstring text;
    if (result.error) text = describe(save_status_text(result.status), *result.error);
    if (result.old_file_kept) {
        if (!text.empty()) text += L"\n\n";
        text += L"読み込めなかった元の設定ファイルは、次の名前で残しました。\n" + result.old_file_kept->wstring();
    }
    show_check_message(owner, text);
}

bool Program::translate(MSG& msg) {
    // Ctrl+H and Ctrl+V belong to the menu wherever the focus is in the
    // main window, the date box included.
    if (main_window_ && (msg.hwnd == main_window_->hwnd() || IsChild(main_window_->hwnd(), msg.hwnd)) &&
        TranslateAcceleratorW(main_window_->hwnd(), accelerators_, &msg))
        return true;
    if (main_window_ && IsDialogMessageW(main_window_->hwnd(), &msg)) return true;
    if (settings_dialog_ && IsDialogMessageW(settings_dialog_->hwnd(), &msg)) return true;
    return false;
}

int Program::run() {
    show_main_window();
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (!translate(msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        retired_.clear();
    }
    return static_cast<int>(msg.wParam);
}

std::filesystem::path executable_folder() {
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length == 0) return {};
        if (length < name.size()) {
            name.resize(length);
            break;
        }
        name.resize(name.size() * 2);
    }
    return std::filesystem::path(name).parent_path();
}

void register_window_classes() {
    HICON icon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1));
    Form::register_class(L"HONGAMEN", icon);
    Form::register_class(L"JOGAI", icon);
    register_reference_windows(icon);
}

int run_program(const std::vector<std::wstring>& arguments) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    std::vector<std::string> utf8_arguments;
    for (const std::wstring& argument : arguments) utf8_arguments.push_back(narrow(argument));
    std::unique_ptr<ChosenCalendar> chosen;
    if (!utf8_arguments.empty()) {
        // A program without a console says what it refuses in a message box.
        auto refuse = [](const std::string& message) {
            MessageBoxW(nullptr, widen("parubo: " + message).c_str(), L"パルボ", MB_OK | MB_ICONERROR);
            return ui::kBadArgumentsExit;
        };
        auto read = ui::read_start_options(utf8_arguments);
        if (auto* error = std::get_if<ui::StartOptionsError>(&read)) return refuse(error->message);
        const ui::StartOptions& options = std::get<ui::StartOptions>(read);
        if (options.help) {
            MessageBoxW(nullptr, widen(ui::start_options_help()).c_str(), L"パルボ", MB_OK | MB_ICONINFORMATION);
            return 0;
        }
        auto made = ui::chosen_calendar(options);
        if (auto* error = std::get_if<ui::StartOptionsError>(&made)) return refuse(error->message);
        chosen = std::move(std::get<std::unique_ptr<ChosenCalendar>>(made));
    }

    register_window_classes();
    Module1 module;
    module.chosen_calendar = chosen.get();
    Program program(module, executable_folder());
    return program.run();
}

}  // namespace parubo::win32
