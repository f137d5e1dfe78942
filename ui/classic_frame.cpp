#include "classic_frame.h"

#include <QEvent>
#include <QPainter>
#include <algorithm>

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
    const QRect gap = caption_gap();

    // The lines are laid in whole screen pixels, each as thick as one layout
    // pixel rounds to: a pen on a scaled screen would leave the lines on the
    // frame's edges half as thick as the others.
    const qreal ratio = devicePixelRatioF();
    const int t = std::max(1, qRound(ratio));
    const int right_edge = qRound(width() * ratio);
    const int bottom_edge = qRound(height() * ratio);
    const int top = qRound(border_top() * ratio);
    const int gap_left = qRound(gap.left() * ratio);
    const int gap_right = qRound((gap.right() + 1) * ratio);
    // Fills screen pixels [x, x_end) by [y, y_end).
    auto fill = [&](int x, int y, int x_end, int y_end, const QColor& colour) {
        if (x_end > x && y_end > y)
            painter.fillRect(QRectF(x / ratio, y / ratio, (x_end - x) / ratio, (y_end - y) / ratio), colour);
    };
    // Top line, with the caption's gap when there is a caption.
    auto top_line = [&](int y, int x, int x_end, const QColor& colour) {
        if (gap.isEmpty()) {
            fill(x, y, x_end, y + t, colour);
            return;
        }
        fill(x, y, gap_left, y + t, colour);
        fill(gap_right, y, x_end, y + t, colour);
    };

    // Dark rectangle from the top-left corner, white one a line lower and
    // to the right: together the etched line.
    top_line(top, 0, right_edge - t, kEtchDark);
    fill(0, top, t, bottom_edge - t, kEtchDark);
    fill(right_edge - 2 * t, top, right_edge - t, bottom_edge - t, kEtchDark);
    fill(0, bottom_edge - 2 * t, right_edge - t, bottom_edge - t, kEtchDark);
    top_line(top + t, t, right_edge - 2 * t, kEtchLight);
    fill(t, top + t, 2 * t, bottom_edge - 2 * t, kEtchLight);
    fill(right_edge - t, top, right_edge, bottom_edge, kEtchLight);
    fill(0, bottom_edge - t, right_edge, bottom_edge, kEtchLight);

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
