#include "arrow_picture.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygonF>

#include "appearance.h"
#include "form_builder.h"
#include "forms/windows.h"

namespace parubo::ui {

namespace {

// The arrow at `ratio` screen pixels per layout pixel; shapes are given in
// layout pixels.
QPixmap down_arrow_picture(qreal ratio) {
    QPixmap picture(QSize(qRound(34 * ratio), qRound(32 * ratio)));
    picture.setDevicePixelRatio(ratio);
    picture.fill(to_qcolor(forms::colours::kArrowBackground));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    // The shaft's edges on whole screen pixels, so they stay sharp at 150 %.
    auto snapped = [ratio](qreal layout_pixels) { return qRound(layout_pixels * ratio) / ratio; };
    painter.drawRect(QRectF(QPointF(snapped(13), snapped(3)), QPointF(snapped(21), snapped(17))));
    painter.drawPolygon(QPolygonF({QPointF(5, 16), QPointF(29, 16), QPointF(17, 29)}));
    return picture;
}

}  // namespace

ArrowPicture::ArrowPicture(QWidget* parent) : QLabel(parent) { draw_for_screen(); }

void ArrowPicture::paintEvent(QPaintEvent* event) {
    // The window may have moved to a screen of another scale since.
    if (pixmap().devicePixelRatio() != devicePixelRatioF()) draw_for_screen();
    QLabel::paintEvent(event);
}

void ArrowPicture::draw_for_screen() { setPixmap(down_arrow_picture(devicePixelRatioF())); }

}  // namespace parubo::ui
