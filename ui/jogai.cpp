#include "jogai.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "activation_tracker.h"
#include "form_builder.h"
#include "forms/windows.h"
#include "replace_question.h"

namespace parubo::ui {

namespace {

using behaviour::WindowId;

QString from_utf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

JOGAI::JOGAI(Module1& module, std::filesystem::path settings_folder, ActivationTracker& activation)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint),
      behaviour_(module, std::move(settings_folder)),
      c_(build_jogai_controls(this)) {
    setObjectName(QStringLiteral("JOGAI"));
    setAttribute(Qt::WA_DeleteOnClose);

    // The note of a calendar whose day classes are fixed is made only where
    // it shows.
    if (behaviour_.control("FixedClassesNote").visible) {
        QWidget* note = build_control(this, *forms::JOGAI().control("FixedClassesNote"));
        c_.controls.insert(note->objectName(), note);
    }
    draw();

    // toggled, not clicked: a box set by the activation stores its value too,
    // while a box nobody touches stores nothing.
    for (QAbstractButton* choice : {static_cast<QAbstractButton*>(c_.check(1)), static_cast<QAbstractButton*>(c_.check(2)),
                                    static_cast<QAbstractButton*>(c_.check(3)), static_cast<QAbstractButton*>(c_.check(4)),
                                    static_cast<QAbstractButton*>(c_.Option1), static_cast<QAbstractButton*>(c_.Option2)}) {
        const std::string control = choice->objectName().toStdString();
        connect(choice, &QAbstractButton::toggled, this,
                [this, control](bool on) { send(behaviour::Toggled{WindowId::Settings, control, on}); });
    }
    for (QPushButton* button : {c_.Command1, c_.Command2}) {
        const std::string control = button->objectName().toStdString();
        connect(button, &QPushButton::clicked, this,
                [this, control] { send(behaviour::Command{WindowId::Settings, control}); });
    }

    activation.watch(this, [this] { run_activation(); });
}

void JOGAI::run_activation() { carry_out(behaviour_.activation()); }

void JOGAI::send(const behaviour::Event& event) {
    const behaviour::Answer answer = behaviour_.handle(event);
    if (!drawing_) carry_out(answer);
}

void JOGAI::draw() {
    drawing_ = true;
    for (const auto& [name, state] : behaviour_.state().controls)
        draw_control(c_.controls.value(QString::fromStdString(name)), state);
    drawing_ = false;
}

void JOGAI::carry_out(const behaviour::Answer& answer) {
    draw();
    if (answer.message) {
        const bool replace = ask_to_replace_unreadable_file(this, from_utf8(answer.message->text));
        carry_out(behaviour_.handle(
            behaviour::MessageClosed{replace ? behaviour::MessageAnswer::Replace : behaviour::MessageAnswer::Keep}));
        return;
    }
    const behaviour::Requests& requests = answer.requests;
    if (requests.save_refused || requests.save_failed) {
        // Told by whoever owns the dialog, before it goes on (and is left).
        if (requests.save_refused) emit saveRefused(*requests.save_refused);
        if (requests.save_failed) emit saveFailed(*requests.save_failed);
        carry_out(behaviour_.told());
        return;
    }
    if (requests.left) {
        left_by_ = static_cast<LeftBy>(*requests.left);
        leaving_ = true;
        close();
    }
}

void JOGAI::closeEvent(QCloseEvent* event) {
    if (!leaving_) {
        // The title bar's close box: left as the behaviour says, or not at
        // all while a message box is up over the dialog.
        const behaviour::Answer answer = behaviour_.handle(behaviour::Closed{WindowId::Settings});
        if (!answer.requests.left) {
            event->ignore();
            return;
        }
        left_by_ = LeftBy::TitleBar;
        leaving_ = true;
    }
    QWidget::closeEvent(event);
    emit left(left_by_);
}

}  // namespace parubo::ui
