#include "program_windows.h"

#include <QCoreApplication>
#include <QTimer>

#include "check_message.h"
#include "hongamen.h"
#include "jogai.h"
#include "settings_location.h"

namespace parubo::ui {

namespace {

QString describe(const QString& headline, const FileError& error) {
    return headline + QStringLiteral("\n") + to_qstring(error.path) + QStringLiteral("\n") +
           QString::fromStdString(error.reason);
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
    if (!main_window_) main_window_ = new HONGAMEN(*this);
    main_window_->show();
    return main_window_;
}

HONGAMEN* ProgramWindows::show_main_window() {
    ensure_main_window();
    bring_main_window_forward();
    return main_window_;
}

void ProgramWindows::bring_main_window_forward() {
    if (!main_window_) return;
    main_window_->raise();
    main_window_->activateWindow();
}

void ProgramWindows::open_settings_dialog() {
    if (!settings_dialog_) {
        settings_dialog_ = new JOGAI(*this);
        if (main_window_) settings_dialog_->move(main_window_->pos() + QPoint(40, 60));
    }
    settings_dialog_->show();
    settings_dialog_->raise();
    settings_dialog_->activateWindow();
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
    emit program_ended();
    QCoreApplication::quit();
}

void ProgramWindows::report_settings_file_unwritable(const FileError& error, QWidget* parent) {
    if (unwritable_file_reported_) return;
    unwritable_file_reported_ = true;
    // Shown once the activation that found the problem has finished, so the
    // message box does not open in the middle of Qt's activation handling.
    QPointer<QWidget> owner(parent);
    const QString text =
        describe(QStringLiteral("設定ファイルを作成できません。設定はこの実行中だけ有効です。"), error);
    QTimer::singleShot(0, this, [owner, text] {
        show_check_message(owner, text);
        if (owner && owner->isVisible()) owner->activateWindow();
    });
}

void ProgramWindows::report_settings_save_failure(const FileError& error, QWidget* parent) {
    // The load that follows meets the same folder; one message says it all.
    unwritable_file_reported_ = true;
    show_check_message(parent, describe(QStringLiteral("設定ファイルに保存できません。"), error));
}

}  // namespace parubo::ui
