#include "setsumei.h"

#include <QLabel>
#include <QPushButton>

#include "activation_tracker.h"
#include "forms/windows.h"
#include "reference_texts.h"
#include "saijitsu.h"

namespace parubo::ui {

SETSUMEI::SETSUMEI(ActivationTracker& activation, QWidget* opener, QString holiday_list)
    : ReferenceWindow(opener, forms::SETSUMEI()), activation_(activation), holiday_list_(std::move(holiday_list)) {
    setObjectName(QStringLiteral("SETSUMEI"));
    Label1 = controls_.get<QLabel>("Label1");
    connect(controls_.get<QPushButton>("Command2"), &QPushButton::clicked, this, &SETSUMEI::open_holiday_list);

    // The text is set each time the window becomes active; it is always the same.
    activation_.watch(this, [this] { set_panel_text(Label1, kExplanationText); });
}

void SETSUMEI::open_holiday_list() {
    SAIJITSU holiday_list(activation_, this, holiday_list_);
    holiday_list.exec();
    raise();
    activateWindow();
}

}  // namespace parubo::ui
