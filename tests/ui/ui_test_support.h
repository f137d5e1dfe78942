#pragma once
// Shared pieces of the window tests: one program run with its own Module1 and
// its own settings folder, reading controls by objectName, and closing the
// modal windows and message boxes that open while a test acts.
#include <QByteArray>
#include <QMessageBox>
#include <QString>
#include <QTemporaryDir>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "hongamen.h"
#include "jogai.h"
#include "window/module1.h"
#include "program_windows.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace parubo::ui::testing {

// Fonts as the program sets them; call from initTestCase.
void prepare_application();

class ProgramRun {
public:
    // Settings in a fresh temporary folder.
    ProgramRun();
    // Settings in `folder` (which may be missing or unusable on purpose).
    explicit ProgramRun(std::filesystem::path folder);
    ~ProgramRun();

    // Shows the main window and waits until its first activation has run.
    HONGAMEN* start();

    // The main window now open (a new one after the old was closed).
    HONGAMEN* main() const { return windows->main_window(); }

    // Opens the settings dialog from the menu and waits until it is active.
    JOGAI* open_settings_dialog();
    // Clicks ＯＫ (Command1) or ｷｬﾝｾﾙ (Command2) and waits for the main window.
    bool leave_settings_dialog(const char* button_name);

    QByteArray settings_file() const;
    void write_settings_file(const QByteArray& bytes) const;

    QTemporaryDir dir;
    std::filesystem::path folder;
    Module1 module;
    std::unique_ptr<ProgramWindows> windows;
};

template <class T>
T* child(const QWidget* window, const char* name) {
    return window ? window->findChild<T*>(QString::fromLatin1(name)) : nullptr;
}

QLabel* label(const QWidget* window, int number);
QString label_text(const QWidget* window, int number);
QLineEdit* entry_box(const HONGAMEN* window);
QPushButton* button(const QWidget* window, const char* name);

// Types into the entry box and presses Enter, as a user does.
void type_and_enter(HONGAMEN* window, const QString& text);

// Waits until `window` is the application's active window. (QTest's own
// wait also counts a dialog as active while its parent is.)
bool wait_until_active(QWidget* window);

// Makes `window` the active window and lets the activation run.
bool activate(QWidget* window);

// Waits until the events queued so far (window-system events included) have
// been handled: a call queued now has run. For checks that something did
// not happen, and for the second activation event of a showing.
bool settle();

struct SeenMessage {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QAbstractButton*>::size_type button_count = 0;
    bool ok_button = false;
};

// Runs `action`; each modal window that opens meanwhile (message boxes and
// the reference windows) is handed to `on_modal`, which must close it.
// Returns the objectNames (class name for message boxes) in order of opening.
QStringList with_modals(const std::function<void()>& action, const std::function<void(QWidget*)>& on_modal);

// Runs `action`, answers every message box with OK and returns what they said.
std::vector<SeenMessage> messages_during(const std::function<void()>& action);

// Closes a modal window by its 閉じる button (objectName Command1).
void close_by_button(QWidget* modal);

}  // namespace parubo::ui::testing
