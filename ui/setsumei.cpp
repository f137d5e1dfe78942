#include "setsumei.h"

#include <QLabel>
#include <QPushButton>

#include "activation_tracker.h"
#include "appearance.h"
#include "controls.h"
#include "reference_texts.h"
#include "saijitsu.h"
#include "twips.h"

namespace parubo::ui {

SETSUMEI::SETSUMEI(ActivationTracker& activation, QWidget* opener, QString holiday_list)
    : ReferenceWindow(opener, QStringLiteral("説明"), twips_size(5520, 7560), colours::kReferenceWindow),
      activation_(activation),
      holiday_list_(std::move(holiday_list)) {
    setObjectName(QStringLiteral("SETSUMEI"));
    Label1 = add_text_panel("Label1", twips_rect(255, 120, 5160, 6855));
    // Label2 widens the yellow panel to the left, so the text has a margin.
    add_text_panel("Label2", twips_rect(120, 120, 135, 6855));

    QPushButton* holiday_button =
        make_button(this, "Command2", QStringLiteral("祝祭日確認"), twips_rect(240, 7080, 1335, 375));
    connect(holiday_button, &QPushButton::clicked, this, &SETSUMEI::open_holiday_list);

    QPushButton* close_button = add_close_button("Command1", twips_rect(4560, 7080, 855, 375));
    QWidget::setTabOrder(close_button, holiday_button);
    close_button->setFocus();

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
