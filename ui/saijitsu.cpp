#include "saijitsu.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "activation_tracker.h"
#include "appearance.h"
#include "reference_texts.h"
#include "twips.h"

namespace parubo::ui {

SAIJITSU::SAIJITSU(ActivationTracker& activation, QWidget* opener, const QString& other_list)
    : ReferenceWindow(opener, QStringLiteral("祝祭日確認"), twips_size(5655, 4530), colours::kReferenceWindow) {
    setObjectName(QStringLiteral("SAIJITSU"));
    setFont(ms_gothic(9));

    if (other_list.isEmpty()) {
        QLabel* list = add_text_panel("Label1", twips_rect(120, 120, 5415, 3855));
        set_panel_text(list, kHolidayListText);
    } else {
        // A year of holidays can run past the panel's twenty lines.
        auto* list = new QPlainTextEdit(this);
        list->setObjectName(QStringLiteral("Label1"));
        list->setGeometry(twips_rect(120, 120, 5415, 3855));
        list->setReadOnly(true);
        list->setFrameShape(QFrame::NoFrame);
        list->setLineWrapMode(QPlainTextEdit::NoWrap);
        list->setPlainText(QString(other_list).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        set_background(list, colours::kReferencePanel);
    }

    QPushButton* close_button = add_close_button("Command1", twips_rect(4680, 4080, 735, 375));
    close_button->setFont(ms_pgothic(9));
    close_button->setFocus();

    activation.watch(this);
}

}  // namespace parubo::ui
