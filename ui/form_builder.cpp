/*
 * Turns a form's layout data into Qt widgets, and later brings those widgets in line with the
 * state the behaviour reports. build_form walks the data in order and files each widget under its
 * name; containers, tab order and first focus are then found by that name. A frame must therefore
 * come before the controls inside it, and a menu before its entries. draw_control is separate from
 * the building and can be called again after every event.
 */
#include "form_builder.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include "appearance.h"
#include "arrow_picture.h"
#include "controls.h"
#include "twips.h"

namespace parubo::ui {

namespace {

QString text_of(std::string_view text) {
    // A string_view need not end in a zero byte, so the length goes along with the pointer.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

Qt::Alignment horizontal(forms::Align align) {
    switch (align) {
        case forms::Align::Left: return Qt::AlignLeft;
        case forms::Align::Centre: return Qt::AlignHCenter;
        case forms::Align::Right: return Qt::AlignRight;
    }
    // Reached if the data holds a value outside the three named ones; it is then treated as left.
    return Qt::AlignLeft;
}

QLabel* build_label(QWidget* parent, const forms::Control& c) {
    QLabel* label = make_label(parent, text_of(c.name), text_of(c.caption), to_qrect(c.rect));
    if (c.back) set_background(label, to_qcolor(*c.back));
    if (c.fore) set_text_colour(label, to_qcolor(*c.fore));
    if (c.border) give_single_border(label);
    // Wrapped text starts at the top of its rectangle. A label that neither wraps nor has another
    // alignment than left keeps QLabel's own default, left and vertically centred.
    if (c.wraps) {
        label->setWordWrap(true);
        label->setAlignment(horizontal(c.align) | Qt::AlignTop);
    } else if (c.align != forms::Align::Left) {
        label->setAlignment(horizontal(c.align) | Qt::AlignVCenter);
    }
    return label;
}

QLineEdit* build_text_box(QWidget* parent, const forms::Control& c) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(text_of(c.name));
    box->setGeometry(to_qrect(c.rect));
    box->setFrame(false);
    if (c.back) {
        // A line edit paints its field in the palette's Base colour, not in Window as the other
        // controls here do, so set_background would not colour it.
        QPalette palette = box->palette();
        palette.setColor(QPalette::Base, to_qcolor(*c.back));
        box->setPalette(palette);
    }
    box->setAlignment(horizontal(c.align) | Qt::AlignVCenter);
    return box;
}

QWidget* build_choice(QWidget* parent, const forms::Control& c) {
    QAbstractButton* button = nullptr;
    if (c.kind == forms::ControlKind::CheckBox) {
        button = new QCheckBox(text_of(c.caption), parent);
    } else {
        button = new QRadioButton(text_of(c.caption), parent);
        // The option rows are 12 px high; a smaller mark keeps its circle whole.
        button->setStyleSheet(QStringLiteral("QRadioButton::indicator { width: 10px; height: 10px; }"));
    }
    button->setObjectName(text_of(c.name));
    button->setGeometry(to_qrect(c.rect));
    if (c.back) set_background(button, to_qcolor(*c.back));
    return button;
}

QLabel* build_text_panel(QWidget* parent, const forms::Control& c) {
    auto* label = new QLabel(parent);
    label->setObjectName(text_of(c.name));
    label->setGeometry(to_qrect(c.rect));
    // Rich text also marks the panel for draw_control, which leaves the text of such a label
    // alone; whoever owns the panel fills it.
    label->setTextFormat(Qt::RichText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(false);
    if (c.back) set_background(label, to_qcolor(*c.back));
    return label;
}

// Handles three kinds of entry: one on the bar that opens a drop-down, one on the bar that acts at
// once, and one inside a drop-down. Whatever the kind, its QAction ends up in built.menu under the
// entry's name.
void build_menu(QMainWindow* window, const forms::Form& form, BuiltForm& built) {
    QMenuBar* bar = window->menuBar();
    QHash<QString, QMenu*> drop_downs;
    for (const forms::MenuEntry& entry : form.menu) {
        const QString name = text_of(entry.name);
        QAction* action = nullptr;
        if (entry.parent.empty() && entry.opens_menu) {
            QMenu* menu = bar->addMenu(text_of(entry.caption));
            // The menu and its action are two objects. An entry named "File" gives a menu
            // "FileMenu" and an action "File", so a search by object name does not mix them up.
            menu->setObjectName(name + QStringLiteral("Menu"));
            drop_downs.insert(name, menu);
            action = menu->menuAction();
        } else if (entry.parent.empty()) {
            action = bar->addAction(text_of(entry.caption));
        } else {
            // The parent must already have been met as an entry that opens a menu. The lookup
            // gives null for a name not yet in drop_downs, and the next line uses the pointer
            // unchecked.
            QMenu* menu = drop_downs.value(text_of(entry.parent));
            action = entry.separator ? menu->addSeparator() : menu->addAction(text_of(entry.caption));
        }
        action->setObjectName(name);
        if (!entry.shortcut.empty()) action->setShortcut(QKeySequence(text_of(entry.shortcut)));
        built.menu.insert(name, action);
    }
}

}  // namespace

QColor to_qcolor(forms::Colour colour) { return QColor(colour.red, colour.green, colour.blue); }

QFont to_qfont(const forms::Font& font) {
    return font.face == forms::FontFace::MsGothic ? ms_gothic(font.points, font.bold)
                                                  : ms_pgothic(font.points, font.bold);
}

QRect to_qrect(const forms::TwipsRect& rect) { return twips_rect(rect.left, rect.top, rect.width, rect.height); }

QWidget* build_control(QWidget* parent, const forms::Control& c) {
    QWidget* widget = nullptr;
    switch (c.kind) {
        case forms::ControlKind::Label: widget = build_label(parent, c); break;
        case forms::ControlKind::TextBox: widget = build_text_box(parent, c); break;
        case forms::ControlKind::Button: {
            // make_button takes a char pointer and reads it as Latin-1, so the name is converted
            // to that here and the array is kept alive across the call.
            const QByteArray name = text_of(c.name).toLatin1();
            widget = make_button(parent, name.constData(), text_of(c.caption), to_qrect(c.rect));
            break;
        }
        case forms::ControlKind::CheckBox:
        case forms::ControlKind::OptionButton: widget = build_choice(parent, c); break;
        case forms::ControlKind::Frame:
            // Labels and choices without a back colour are left unfilled, but make_frame always
            // needs one, so a frame falls back to a default Colour.
            widget = make_frame(parent, text_of(c.caption), to_qrect(c.rect), to_qcolor(c.back.value_or(forms::Colour{})));
            widget->setObjectName(text_of(c.name));
            break;
        case forms::ControlKind::Picture:
            widget = new ArrowPicture(parent);
            widget->setObjectName(text_of(c.name));
            widget->setGeometry(to_qrect(c.rect));
            break;
        case forms::ControlKind::TextPanel: widget = build_text_panel(parent, c); break;
    }
    // A control without a font of its own inherits its parent's, so nothing is set for it.
    if (c.font) widget->setFont(to_qfont(*c.font));
    if (!c.enabled) widget->setEnabled(false);
    // An explicit hide is needed: a child that was merely never shown would appear together with
    // its parent.
    if (!c.visible) widget->hide();
    return widget;
}

BuiltForm build_form(QWidget* client, const forms::Form& form, QMainWindow* window) {
    BuiltForm built;
    for (const forms::Control& c : form.controls) {
        // Such a control gets no entry in built.controls. Looking it up gives null, which
        // draw_control accepts and skips.
        if (c.on_demand) continue;
        // The container is looked up among the controls built so far, which is why frames come
        // first in the data.
        QWidget* parent = c.container.empty() ? client : built.controls.value(text_of(c.container));
        built.controls.insert(text_of(c.name), build_control(parent, c));
    }
    // The entry box lies over the date label and stays above it once shown.
    for (const forms::Control& c : form.controls)
        if (c.kind == forms::ControlKind::TextBox) built.controls.value(text_of(c.name))->raise();
    // Without a window the menu data is ignored and built.menu stays empty.
    if (window && !form.menu.empty()) build_menu(window, form, built);
    // Links neighbours in pairs: for A, B, C it sets A to B, then B to C. Qt needs the pairs in
    // this order to form one chain. Starting at 1 means an empty or one-name list makes no call.
    for (std::size_t i = 1; i < form.tab_order.size(); ++i)
        QWidget::setTabOrder(built.controls.value(text_of(form.tab_order[i - 1])),
                             built.controls.value(text_of(form.tab_order[i])));
    // This works before the window is shown: Qt remembers the widget and gives it the focus when
    // the window becomes active.
    if (!form.first_focus.empty()) built.controls.value(text_of(form.first_focus))->setFocus();
    return built;
}

// Text goes to labels and line edits, the tick to check boxes and option buttons. A push button
// keeps the caption it was built with, while the settings below the branches apply to every kind.
void draw_control(QWidget* widget, const behaviour::ControlState& state) {
    if (!widget) return;
    const QString text = text_of(state.text);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        // The format test spares rich text panels, and also the arrow picture: it is a QLabel too,
        // and setText would remove its pixmap.
        if (label->textFormat() == Qt::PlainText && label->text() != text) label->setText(text);
    } else if (auto* box = qobject_cast<QLineEdit*>(widget)) {
        // Setting even the same text would move the cursor to the end and drop the selection while
        // the user is typing.
        if (box->text() != text) box->setText(text);
    } else if (auto* choice = qobject_cast<QAbstractButton*>(widget)) {
        if ((qobject_cast<QCheckBox*>(choice) || qobject_cast<QRadioButton*>(choice)) &&
            choice->isChecked() != state.checked)
            choice->setChecked(state.checked);
    }
    if (widget->isEnabled() != state.enabled) widget->setEnabled(state.enabled);
    // isVisible is false for every child while the window itself is hidden, so it would report
    // differences that are not there. isVisibleTo asks whether the widget would show once its
    // parent does.
    if (widget->isVisibleTo(widget->parentWidget()) != state.visible) widget->setVisible(state.visible);
    const QString tooltip = text_of(state.tooltip);
    if (widget->toolTip() != tooltip) widget->setToolTip(tooltip);
    const QString description = text_of(state.accessible_description);
    if (widget->accessibleDescription() != description) widget->setAccessibleDescription(description);
}

}  // namespace parubo::ui
