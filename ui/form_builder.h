#pragma once
// Builds a window's controls from its layout data (forms/windows.h): every
// control with its name, rectangle, caption, font, colours, border and
// alignment, in the data's order, inside its frame; the menu bar and the tab
// order. The windows then only wire events and draw what their behaviour says.
#include <QHash>
#include <QString>

#include "forms/form.h"
#include "window_behaviour/answer.h"

class QAction;
class QColor;
class QFont;
class QMainWindow;
class QRect;
class QWidget;

namespace parubo::ui {

QColor to_qcolor(forms::Colour colour);
QFont to_qfont(const forms::Font& font);
QRect to_qrect(const forms::TwipsRect& rect);

// The controls built, by name (menu entries are QActions, kept apart).
struct BuiltForm {
    QHash<QString, QWidget*> controls;
    QHash<QString, QAction*> menu;

    template <class T>
    T* get(const char* name) const {
        return static_cast<T*>(controls.value(QString::fromLatin1(name)));
    }
};

// Builds the controls of `form` into `client` (which it sizes, fills and
// gives the form's font), leaving out the ones made only on demand. With
// `window`, the menu goes into its menu bar.
BuiltForm build_form(QWidget* client, const forms::Form& form, QMainWindow* window = nullptr);

// Builds one control into `parent` (the client area or its frame).
QWidget* build_control(QWidget* parent, const forms::Control& control);

// Draws a control as the behaviour wants it: text, tick, enabled, visible,
// tooltip, description. Changes only what differs, so drawing a state
// twice does nothing the second time.
void draw_control(QWidget* widget, const behaviour::ControlState& state);

}  // namespace parubo::ui
