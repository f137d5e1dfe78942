#pragma once
// Fonts and colours shared by the windows. The code names the Windows fonts
// "ＭＳ ゴシック" and "ＭＳ Ｐゴシック"; where they are missing, the fonts
// are made with the IPA fonts' own names (see install_fonts).
#include <QColor>
#include <QByteArray>
#include <QFont>
#include <QString>

#include "forms/form.h"

class QWidget;

namespace parubo::ui {

inline const QString kFixedPitchFamily = QString::fromUtf8(forms::family_name(forms::FontFace::MsGothic));
inline const QString kProportionalFamily = QString::fromUtf8(forms::family_name(forms::FontFace::MsPGothic));


// Call once after the QApplication exists and before any window is built:
// registers the substitutions, picks the installed families and makes ＭＳ Ｐゴシック 9 pt the default font
// (menus, message boxes and controls whose font the layout does not give).
void install_fonts();

QFont ms_gothic(qreal points, bool bold = false);
QFont ms_pgothic(qreal points, bool bold = false);

// Fills the widget's background with the colour.
void set_background(QWidget* widget, const QColor& colour);
// Lets the parent's background show through.
void set_transparent(QWidget* widget);
void set_text_colour(QWidget* widget, const QColor& colour);

}  // namespace parubo::ui
