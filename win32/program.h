#pragma once
// The Windows program: its windows, the shared values they work on, and the
// message loop. main() (app/win32_main.cpp) runs run_program().
#include <windows.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "settings_file/settings_store.h"
#include "window/module1.h"

namespace parubo::win32 {

class HONGAMEN;
class JOGAI;
class Form;

class Program {
public:
    Program(Module1& module, std::filesystem::path settings_folder);
    ~Program();

    Module1& module() { return module_; }
    const std::filesystem::path& settings_folder() const { return settings_folder_; }

    // Shows the main window, creating it (its load) when there is none,
    // and activates it.
    void show_main_window();
    void open_settings_dialog();
    bool is_settings_dialog(HWND window) const;
    bool is_main_window(HWND window) const;
    // The settings dialog went: by ＯＫ or ｷｬﾝｾﾙ (`by_button`) or by its
    // title bar. The main window becomes active and reloads the settings.
    void settings_dialog_left(bool by_button);
    // 終了: every window closes; nothing is saved.
    void end_program();
    // A window of the program was destroyed; the program ends with the last.
    void main_window_gone();

    // Messages about the settings file: each load problem is said once a run.
    void report_load_problem(const LoadResult& loaded);
    void report_save_failure(HWND owner, const SaveResult& result);

    int run();

private:
    bool translate(MSG& msg);

    Module1& module_;
    std::filesystem::path settings_folder_;
    std::unique_ptr<HONGAMEN> main_window_;
    std::unique_ptr<JOGAI> settings_dialog_;
    // Windows already destroyed, deleted once the message that destroyed
    // them has been handled.
    std::vector<std::unique_ptr<Form>> retired_;
    HACCEL accelerators_ = nullptr;
    std::set<LoadProblem> reported_problems_;
};

// The folder of the running executable, where SE.DAT lives.
std::filesystem::path executable_folder();

// The program's start: `arguments` are those after the program's name.
int run_program(const std::vector<std::wstring>& arguments);

// Registers the program's window classes with its icon.
void register_window_classes();

}  // namespace parubo::win32
