#pragma once
// Fonts and colours shared by the windows. The code names the Windows fonts
// "ＭＳ ゴシック" and "ＭＳ Ｐゴシック"; where they are missing, the fonts
// are made with the IPA fonts' own names (see install_fonts).
#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

namespace parubo::ui {

inline const QString kFixedPitchFamily = QStringLiteral("ＭＳ ゴシック");
inline const QString kProportionalFamily = QStringLiteral("ＭＳ Ｐゴシック");

// The colours of the windows, each named for where it is used.
namespace colours {
// Main window: the client area and its frames, its labels, the entry box,
// and the square behind the down arrow.
inline const QColor kMainWindow(192, 255, 192);
inline const QColor kMainWindowLabels(255, 255, 255);
inline const QColor kEntryBox(192, 255, 255);
inline const QColor kArrowBackground(185, 255, 185);
// Settings dialog: the dialog, and its frames, check boxes and options.
inline const QColor kSettingsDialog(255, 224, 192);
inline const QColor kSettingsControls(255, 255, 192);
// Explanation and holiday list: blue windows with yellow text panels.
inline const QColor kReferenceWindow(192, 192, 255);
inline const QColor kReferencePanel(255, 255, 192);
// Version window: yellow text straight on dark blue.
inline const QColor kVersionWindow(0, 0, 192);
inline const QColor kVersionText(255, 255, 0);
}  // namespace colours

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
