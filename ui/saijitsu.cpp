#include "saijitsu.h"

#include <QLabel>
#include <QPlainTextEdit>

#include "activation_tracker.h"
#include "appearance.h"
#include "form_builder.h"
#include "forms/windows.h"
#include "forms/windows.h"
#include "reference_texts.h"

namespace parubo::ui {

SAIJITSU::SAIJITSU(ActivationTracker& activation, QWidget* opener, const QString& other_list)
    : ReferenceWindow(opener, forms::SAIJITSU()) {
    setObjectName(QStringLiteral("SAIJITSU"));

    auto* panel = controls_.get<QLabel>("Label1");
    if (other_list.isEmpty()) {
        set_panel_text(panel, kHolidayListText);
    } else {
        // A year of holidays can run past the panel's twenty lines.
        auto* list = new QPlainTextEdit(this);
        list->setObjectName(QStringLiteral("Label1"));
        list->setGeometry(panel->geometry());
        delete panel;
        list->setReadOnly(true);
        list->setFrameShape(QFrame::NoFrame);
        list->setLineWrapMode(QPlainTextEdit::NoWrap);
        list->setPlainText(QString(other_list).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        set_background(list, to_qcolor(forms::colours::kReferencePanel));
    }

    activation.watch(this);
}

}  // namespace parubo::ui
