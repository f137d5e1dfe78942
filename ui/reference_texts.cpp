#include "reference_texts.h"

#include "forms/windows.h"

namespace parubo::ui {

// The texts are the layout data's; a string_view of a literal ends in its NUL.
const char* const kHolidayListText = forms::kHolidayListText.data();
const char* const kExplanationText = forms::kExplanationText.data();

QStringList text_lines(const char* text_with_crlf) {
    return QString::fromUtf8(text_with_crlf).split(QStringLiteral("\r\n"));
}

QString fixed_height_lines_html(const char* text_with_crlf, int line_height_px) {
    QStringList escaped;
    for (const QString& line : text_lines(text_with_crlf)) escaped << line.toHtmlEscaped();
    return QStringLiteral("<div style=\"white-space:pre; line-height:%1px; -qt-line-height-type:fixed\">%2</div>")
        .arg(line_height_px)
        .arg(escaped.join(QStringLiteral("<br>")));
}

}  // namespace parubo::ui
