#pragma once
// HONGAMEN, the main window: the date entry, the results, the settings on
// show, the month buttons, ﾘｾｯﾄ and 終了, and the menu. All calculation is
// done by the engine; this window routes events and shows texts.
#include <QMainWindow>
#include <filesystem>
#include <string>

#include "hongamen_layout.h"
#include "window/module1.h"
#include "window/month_stepping.h"
#include "window/resolution.h"
#include "settings_file/settings_store.h"

class QInputMethodEvent;
class QKeyEvent;

namespace parubo::ui {

class ActivationTracker;

class HONGAMEN : public QMainWindow {
    Q_OBJECT
public:
    // Creating the window is its load: MODORI and GETSUMATSU go back to 0.
    // The window watches itself with `activation`; the explanation and
    // version windows it opens are watched there too.
    HONGAMEN(Module1& module, std::filesystem::path settings_folder, ActivationTracker& activation);

    // Loads the settings, shows them, and by MODORI runs Reset or brings back
    // the entry box. Runs when the window is activated (see ActivationTracker).
    void run_activation();

    // ﾘｾｯﾄ: a clean start with no current date.
    void Command1_Click();

    const HongamenControls& controls() const { return c_; }
    int SAINYURYOKU() const { return SAINYURYOKU_; }

signals:
    // Sent right after Reset sounds the alert beep.
    void alertBeepSounded();
    // 設定(&S) was chosen.
    void settingsRequested();
    // 終了 was pressed: the program is to end at once.
    void endRequested();
    // An activation could not take SE.DAT: a file it cannot read (the
    // activation stopped there, the values shown stay in force) or none and
    // none could be created (it goes on with the values in memory).
    void settingsFileProblem(parubo::LoadProblem problem, const parubo::FileError& error);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Key down in Text1; true when the key is used up here.
    bool entry_box_key_down(QKeyEvent* key);
    // Text from an input method in Text1: finished text is typed as keys
    // are; a composition is not shown. Always used up here.
    bool entry_box_input_method(QInputMethodEvent* event);
    // The first key after the box was brought back empties it.
    void start_fresh_entry_if_due();
    void enter_pressed();
    void delete_pressed();
    void label1_clicked();
    void step(StepDirection direction);

    void show_result_labels(const std::string& label1, const std::string& label2, const ResultLabels& results);
    void show_settings_on_display();
    void bring_back_entry_box();
    void disable_month_buttons();

    void open_explanation_window();
    // The holidays of the calendar in force for the holiday list; empty for
    // the window's own calendar, whose list is fixed text.
    QString holiday_list_of_calendar() const;
    void open_version_window();
    // After a modal window or a message box closes, make sure this window is
    // the active one again even where no window manager does it.
    void take_back_activation();

    Module1& m_;
    std::filesystem::path settings_folder_;
    ActivationTracker& activation_;
    HongamenControls c_;
    int SAINYURYOKU_ = 0;
};

}  // namespace parubo::ui
