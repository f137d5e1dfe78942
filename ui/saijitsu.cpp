#include "saijitsu.h"

#include <QLabel>
#include <QPushButton>

#include "activation_tracker.h"
#include "appearance.h"
#include "reference_texts.h"
#include "twips.h"

namespace parubo::ui {

SAIJITSU::SAIJITSU(ActivationTracker& activation, QWidget* opener)
    : ReferenceWindow(opener, QStringLiteral("祝祭日確認"), twips_size(5655, 4530), colours::kReferenceWindow) {
    setObjectName(QStringLiteral("SAIJITSU"));
    setFont(ms_gothic(9));

    QLabel* list = add_text_panel("Label1", twips_rect(120, 120, 5415, 3855));
    set_panel_text(list, kHolidayListText);

    QPushButton* close_button = add_close_button("Command1", twips_rect(4680, 4080, 735, 375));
    close_button->setFont(ms_pgothic(9));
    close_button->setFocus();

    activation.watch(this);
}

}  // namespace parubo::ui
