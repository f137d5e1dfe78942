#pragma once
// HONGAMEN, the main window: the date entry, the results, the settings on
// show, the month buttons, ﾘｾｯﾄ and 終了, and the menu. What it does is the
// engine's MainWindowBehaviour; this window turns Qt's events into the
// behaviour's events, draws its controls' states and carries out its answers.
#include <QMainWindow>
#include <filesystem>
#include <string>

#include "hongamen_layout.h"
#include "settings_file/settings_store.h"
#include "window/module1.h"
#include "window_behaviour/main_window.h"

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
    int SAINYURYOKU() const { return behaviour_.SAINYURYOKU(); }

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
    // Hands an event to the behaviour and carries out its answer.
    void send(const behaviour::Event& event);
    // Draws every control from the behaviour's state, then carries out the
    // one-off actions: focus, beep, message box, modal windows, requests.
    void carry_out(const behaviour::Answer& answer);
    void draw();
    // Key down in Text1; true when the key is used up here.
    bool entry_box_key_down(QKeyEvent* key);
    // Text from an input method in Text1: finished text is typed as keys
    // are; a composition is not shown. Always used up here.
    bool entry_box_input_method(QInputMethodEvent* event);

    void open_explanation_window();
    void open_version_window();
    // After a modal window or a message box closes, make sure this window is
    // the active one again even where no window manager does it.
    void take_back_activation();

    behaviour::MainWindowBehaviour behaviour_;
    std::filesystem::path settings_folder_;
    ActivationTracker& activation_;
    HongamenControls c_;
    bool drawing_ = false;
};

}  // namespace parubo::ui
