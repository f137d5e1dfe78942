#include "saijitsu.h"

#include <QLabel>
#include <QScrollBar>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include "activation_tracker.h"
#include "appearance.h"
#include "form_builder.h"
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
        // A year of holidays can run past the panel's twenty lines: a list
        // that scrolls up and down, read like the fixed list (whole lines at
        // the bottom, names wrapped to fit rather than a scroll bar across,
        // lines as high as the fixed list's).
        auto* list = new QTextEdit(this);
        list->setObjectName(QStringLiteral("Label1"));
        // The panel stays behind the list as its yellow ground.
        panel->setObjectName(QStringLiteral("Label1Ground"));
        // The bottom line whole: the list ends on a line's edge.
        const int line = kPanelLineHeightPx;
        QRect lines_only = panel->geometry();
        lines_only.setHeight(lines_only.height() - lines_only.height() % line);
        list->setGeometry(lines_only);
        list->setReadOnly(true);
        list->setFrameShape(QFrame::NoFrame);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setLineWrapMode(QTextEdit::WidgetWidth);
        list->document()->setDocumentMargin(0);
        const QString text = QString(other_list).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        list->setPlainText(text);
        QTextBlockFormat fixed_lines;
        fixed_lines.setLineHeight(line, QTextBlockFormat::FixedHeight);
        QTextCursor whole(list->document());
        whole.select(QTextCursor::Document);
        whole.mergeBlockFormat(fixed_lines);
        list->verticalScrollBar()->setSingleStep(line);
        set_background(list, to_qcolor(forms::colours::kReferencePanel));
        // Named as its heading reads.
        list->setAccessibleName(text.section(QLatin1Char('\n'), 0, 0).trimmed());
    }

    activation.watch(this);
}

}  // namespace parubo::ui
