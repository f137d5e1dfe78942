#pragma once
// JOGAI, the settings dialog: which day classes are non-business days and how
// years are shown. What it does is the engine's SettingsDialogBehaviour: it
// changes the values in memory at once, does not block the main window, and
// tells the main window through MODORI how it was left. This window turns
// Qt's events into the behaviour's, draws its state and carries out its
// answers. It knows nothing of the other windows: it says through signals
// that it was left or that a save failed.
#include <QWidget>
#include <filesystem>

#include "jogai_layout.h"
#include "settings_file/settings_store.h"
#include "window/module1.h"
#include "window_behaviour/settings_dialog.h"

class QCloseEvent;

namespace parubo::ui {

class ActivationTracker;

class JOGAI : public QWidget {
    Q_OBJECT
public:
    // How the dialog was left: ＯＫ, ｷｬﾝｾﾙ, or the title bar's close box
    // (in the order of behaviour::LeftBy).
    enum class LeftBy { Ok, Cancel, TitleBar };
    Q_ENUM(LeftBy)

    JOGAI(Module1& module, std::filesystem::path settings_folder, ActivationTracker& activation);

    // Sets boxes and options from the values in memory; only the values 0
    // and the class's bit value move a box, so a hand-edited value survives.
    void run_activation();

signals:
    // ＯＫ saved with something to tell (not written, written but not
    // flushed, the old file kept under another name); sent before the
    // dialog is left.
    void saveFailed(const parubo::SaveResult& result);
    // ＯＫ refused to save and left SE.DAT alone; the dialog stays open, so
    // the user can mend the file and try again, or cancel.
    void saveRefused(const parubo::SaveResult& result);
    // The dialog is closing, MODORI already set. Sent before it hides, so
    // whoever shows the main window can do so while the program still has
    // a window open.
    void left(parubo::ui::JOGAI::LeftBy how);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void send(const behaviour::Event& event);
    void draw();
    void carry_out(const behaviour::Answer& answer);

    behaviour::SettingsDialogBehaviour behaviour_;
    JogaiControls c_;
    LeftBy left_by_ = LeftBy::TitleBar;
    bool leaving_ = false;
    bool drawing_ = false;
};

}  // namespace parubo::ui
