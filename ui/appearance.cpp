#include "appearance.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPalette>
#include <QWidget>

namespace parubo::ui {

namespace {

QFont make_font(const QString& family, qreal points, bool bold, QFont::StyleHint hint) {
    QFont font(family);
    font.setStyleHint(hint);
    font.setPointSizeF(points);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    return font;
}

// The families the fonts are asked for by: the Windows fonts where they are
// installed, else their IPA equivalents by their own names. A family that is
// missing would cost a fontconfig fallback search for every script and size
// before Qt tries the substitution: a fifth of the start-up.
QString fixed_pitch_family = kFixedPitchFamily;
QString proportional_family = kProportionalFamily;

}  // namespace

void install_fonts() {
    QFont::insertSubstitution(kFixedPitchFamily, QStringLiteral("IPAGothic"));
    QFont::insertSubstitution(kProportionalFamily, QStringLiteral("IPAPGothic"));
    const QStringList installed = QFontDatabase::families();
    if (!installed.contains(kFixedPitchFamily)) fixed_pitch_family = QStringLiteral("IPAGothic");
    if (!installed.contains(kProportionalFamily)) proportional_family = QStringLiteral("IPAPGothic");
    QApplication::setFont(ms_pgothic(9));
}

QFont ms_gothic(qreal points, bool bold) { return make_font(fixed_pitch_family, points, bold, QFont::TypeWriter); }

QFont ms_pgothic(qreal points, bool bold) { return make_font(proportional_family, points, bold, QFont::SansSerif); }

void set_background(QWidget* widget, const QColor& colour) {
    // Labels and frames fill with the Window role, buttons such as check
    // boxes with the Button role: set the one the widget uses.
    QPalette palette = widget->palette();
    palette.setColor(widget->backgroundRole(), colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void set_transparent(QWidget* widget) { widget->setAutoFillBackground(false); }

void set_text_colour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

}  // namespace parubo::ui
