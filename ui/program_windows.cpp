#include "program_windows.h"

#include <QCoreApplication>
#include <QTimer>

#include "check_message.h"
#include "hongamen.h"
#include "settings_location.h"
#include "window_behaviour/texts.h"

namespace parubo::ui {

namespace {

QString from_utf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Puts a window above the others and makes it the active one, restoring it
// first when the user has minimised it: raising alone leaves it an icon.
void bring_to_front(QWidget* window) {
    if (window->isMinimized()) window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->raise();
    window->activateWindow();
}

}  // namespace

ProgramWindows::ProgramWindows(Module1& module, std::filesystem::path settings_folder)
    : module_(module), settings_folder_(std::move(settings_folder)) {}

ProgramWindows::~ProgramWindows() {
    delete settings_dialog_.data();
    delete main_window_.data();
}

HONGAMEN* ProgramWindows::main_window() const { return main_window_; }

JOGAI* ProgramWindows::settings_dialog() const { return settings_dialog_; }

HONGAMEN* ProgramWindows::ensure_main_window() {
    if (!main_window_) {
        main_window_ = new HONGAMEN(module_, settings_folder_, activation_);
        connect(main_window_, &HONGAMEN::settingsRequested, this, &ProgramWindows::open_settings_dialog);
        connect(main_window_, &HONGAMEN::endRequested, this, &ProgramWindows::end_program);
        connect(main_window_, &HONGAMEN::settingsFileProblem, this, &ProgramWindows::report_settings_file_problem);
    }
    main_window_->show();
    return main_window_;
}

HONGAMEN* ProgramWindows::show_main_window() {
    ensure_main_window();
    bring_main_window_forward();
    return main_window_;
}

void ProgramWindows::bring_main_window_forward() {
    if (main_window_) bring_to_front(main_window_);
}

void ProgramWindows::open_settings_dialog() {
    if (!settings_dialog_) {
        settings_dialog_ = new JOGAI(module_, settings_folder_, activation_);
        connect(settings_dialog_, &JOGAI::saveFailed, this, &ProgramWindows::report_settings_save_failure);
        connect(settings_dialog_, &JOGAI::saveRefused, this, &ProgramWindows::report_settings_save_refused);
        connect(settings_dialog_, &JOGAI::left, this, &ProgramWindows::settings_dialog_left);
        if (main_window_) settings_dialog_->move(main_window_->pos() + QPoint(40, 60));
    }
    settings_dialog_->show();
    bring_to_front(settings_dialog_);
}

void ProgramWindows::settings_dialog_left(JOGAI::LeftBy how) {
    // ＯＫ and ｷｬﾝｾﾙ show the main window, made anew if it was closed
    // meanwhile; the dialog has not yet gone, so the program is never left
    // without a window. The title bar only returns to a main window still open.
    if (how != JOGAI::LeftBy::TitleBar) ensure_main_window();
    if (!main_window_) return;
    // The main window reloads the settings now, not only when Qt reports it
    // active: a message box shown on the way (a failed save) would make that
    // report no activation, and the window would go on with values it does
    // not show.
    activation_.returned_to(main_window_);
    // Raised once the dialog has gone, so the window manager does not hand
    // the focus back to the closing dialog.
    QTimer::singleShot(0, this, &ProgramWindows::bring_main_window_forward);
}

void ProgramWindows::end_program() {
    // Hidden now, deleted once the click that asked for the end has finished.
    for (QWidget* window :
         {static_cast<QWidget*>(settings_dialog_.data()), static_cast<QWidget*>(main_window_.data())}) {
        if (window) {
            window->hide();
            window->deleteLater();
        }
    }
    emit programEnded();
    QCoreApplication::quit();
}

void ProgramWindows::report_settings_file_problem(LoadProblem problem, const FileError& error) {
    if (!reported_problems_.insert(problem).second) return;
    // Shown once the activation that found the problem has finished, so the
    // message box does not open in the middle of Qt's activation handling.
    QPointer<QWidget> owner(main_window_.data());
    const QString text = from_utf8(behaviour::file_problem_text(load_problem_text(problem), error));
    QTimer::singleShot(0, this, [owner, text] {
        show_check_message(owner, text);
        if (owner && owner->isVisible()) owner->activateWindow();
    });
}

void ProgramWindows::report_settings_save_failure(const SaveResult& result) {
    // The load that follows meets the same folder; one message says it all.
    if (result.status == SaveResult::Status::Failed) reported_problems_.insert(LoadProblem::CannotCreate);
    show_check_message(settings_dialog_, from_utf8(behaviour::save_failure_text(result)));
}

void ProgramWindows::report_settings_save_refused(const SaveResult& result) {
    if (result.error)
        show_check_message(settings_dialog_,
                           from_utf8(behaviour::file_problem_text(save_status_text(result.status), *result.error)));
}

}  // namespace parubo::ui
