#pragma once
// The program's windows and what they share: the Module1 values, the settings
// folder and the activation tracker. This class creates the two windows that
// live side by side, the main window and the settings dialog, wires their
// signals and decides how long they live; neither knows of the other. The
// modal windows are made by whoever opens them, for the time they are open:
// the explanation and version windows by the main window, the holiday list by
// the explanation window. The main window is made on demand, so the settings
// dialog can bring back a main window the user has closed.
#include <QObject>
#include <QPointer>
#include <filesystem>
#include <set>

#include "activation_tracker.h"
#include "jogai.h"
#include "window/module1.h"
#include "settings_file/settings_store.h"

class QWidget;

namespace parubo::ui {

class HONGAMEN;

class ProgramWindows : public QObject {
    Q_OBJECT
public:
    ProgramWindows(Module1& module, std::filesystem::path settings_folder);
    ~ProgramWindows() override;

    Module1& module() { return module_; }
    const std::filesystem::path& settings_folder() const { return settings_folder_; }
    ActivationTracker& activation() { return activation_; }

    // The main window, or nullptr when it has been closed.
    HONGAMEN* main_window() const;
    // The settings dialog, or nullptr when it is not open.
    JOGAI* settings_dialog() const;

    // Shows the main window, creating (and so loading) it when none is open,
    // and makes it the active window.
    HONGAMEN* show_main_window();

    // 設定(&S): opens the settings dialog, or brings the open one to the front.
    void open_settings_dialog();

    // 終了: every window goes at once; nothing is saved.
    void end_program();

signals:
    void programEnded();

private:
    // Creates and shows the main window when none is open; does not activate.
    HONGAMEN* ensure_main_window();
    void bring_main_window_forward();
    void settings_dialog_left(JOGAI::LeftBy how);

    // A load could not take SE.DAT: told once per run for each kind of
    // problem, so a file that stays broken does not ask at every activation.
    void report_settings_file_problem(LoadProblem problem, const FileError& error);
    // ＯＫ saved with something to tell, or could not save: told every
    // time, and a file that cannot be created counts as told.
    void report_settings_save_failure(const SaveResult& result);
    // ＯＫ refused to save and left SE.DAT alone: told every time.
    void report_settings_save_refused(const SaveResult& result);

    Module1& module_;
    std::filesystem::path settings_folder_;
    ActivationTracker activation_;
    QPointer<HONGAMEN> main_window_;
    QPointer<JOGAI> settings_dialog_;
    std::set<LoadProblem> reported_problems_;
};

}  // namespace parubo::ui
