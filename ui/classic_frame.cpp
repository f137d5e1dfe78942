#include "classic_frame.h"

#include <QEvent>
#include <QPainter>

namespace parubo::ui {

namespace {

// The etched edge of a Windows frame: button shadow and button highlight.
const QColor kEtchDark(128, 128, 128);
const QColor kEtchLight(255, 255, 255);
// Where the caption starts, and the free space on each side of its text.
constexpr int kCaptionLeft = 8;
constexpr int kCaptionPadding = 2;

}  // namespace

ClassicFrame::ClassicFrame(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {
    setContentsMargins(0, 0, 0, 0);
}

int ClassicFrame::border_top() const { return fontMetrics().height() / 2; }

QRect ClassicFrame::caption_gap() const {
    if (title().isEmpty()) return {};
    const int text_width = fontMetrics().horizontalAdvance(title());
    return QRect(kCaptionLeft - kCaptionPadding, 0, text_width + 2 * kCaptionPadding, fontMetrics().height());
}

void ClassicFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The background itself is filled by autoFillBackground (set_background),
    // in the palette's Window colour without any tint.
    const int top = border_top();
    const int right = width() - 1;
    const int bottom = height() - 1;
    const QRect gap = caption_gap();

    // Top line, with the caption's gap when there is a caption.
    auto top_line = [&](int y, int left, int end) {
        if (gap.isEmpty()) {
            painter.drawLine(left, y, end, y);
            return;
        }
        painter.drawLine(left, y, gap.left() - 1, y);
        painter.drawLine(gap.right() + 1, y, end, y);
    };

    // Dark rectangle from the top-left corner, white one a pixel lower and
    // to the right: together the etched line.
    painter.setPen(kEtchDark);
    top_line(top, 0, right - 1);
    painter.drawLine(0, top, 0, bottom - 1);
    painter.drawLine(right - 1, top, right - 1, bottom - 1);
    painter.drawLine(0, bottom - 1, right - 1, bottom - 1);
    painter.setPen(kEtchLight);
    top_line(top + 1, 1, right - 2);
    painter.drawLine(1, top + 1, 1, bottom - 2);
    painter.drawLine(right, top, right, bottom);
    painter.drawLine(0, bottom, right, bottom);

    if (!gap.isEmpty()) {
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        painter.setFont(font());
        painter.drawText(QRect(kCaptionLeft, 0, gap.width() - 2 * kCaptionPadding, gap.height()),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, title());
    }
}

void ClassicFrame::changeEvent(QEvent* event) {
    // QGroupBox sets the style's margins again when the style or font changes.
    QGroupBox::changeEvent(event);
    if (contentsMargins() != QMargins()) setContentsMargins(0, 0, 0, 0);
}

}  // namespace parubo::ui
