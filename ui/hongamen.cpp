/*
 * Runs the main window as a thin layer around behaviour_, which makes the decisions. Clicks, menu
 * actions, keys and text changes become behaviour events; each comes back as an Answer, and
 * carry_out draws the new state and then does what the answer asks for. Events of the entry box
 * and the date label arrive through eventFilter. The drawing_ flag keeps changes made by the
 * drawing itself from starting another round.
 */
#include "hongamen.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "accessibility.h"
#include "activation_tracker.h"
#include "check_message.h"
#include "entry_box_input.h"
#include "form_builder.h"
#include "setsumei.h"
#include "ver.h"

namespace parubo::ui {

namespace {

using behaviour::EntryKey;
using behaviour::WindowId;

QString from_utf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

bool is_modifier_only(int key) {
    switch (key) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock: return true;
        default: return false;
    }
}

// The behaviour's name for a key pressed in the entry box.
EntryKey entry_key(int key) {
    switch (key) {
        case Qt::Key_Down: return EntryKey::Down;
        case Qt::Key_Delete: return EntryKey::Delete;
        // Shift+Tab arrives as Backtab, a key of its own.
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return EntryKey::Tab;
        case Qt::Key_Return:
        case Qt::Key_Enter: return EntryKey::Enter;
        // Character is also the catch-all: keys such as Escape or Left get this name too. The
        // key's text travels beside it in EntryKeyDown.
        default: return is_modifier_only(key) ? EntryKey::ModifierOnly : EntryKey::Character;
    }
}

// Ctrl+H and Ctrl+V belong to the menu even while the entry box has the focus.
bool is_menu_shortcut(const QKeyEvent* key) {
    // The keypad flag is dropped and the rest compared for equality, so Ctrl+Shift+V does not
    // count as the menu's shortcut.
    const auto modifiers = key->modifiers() & ~Qt::KeypadModifier;
    return modifiers == Qt::ControlModifier && (key->key() == Qt::Key_H || key->key() == Qt::Key_V);
}

// Focus that goes to another window, a menu or the menu bar leaves the box as
// it is: a message box opening over it must not hide it.
bool focus_stays_in_window(Qt::FocusReason reason) {
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason;
}

}  // namespace

// behaviour_ must be declared before settings_folder_ in the class, since members are initialised
// in that order and the second one moves the folder out of the parameter.
HONGAMEN::HONGAMEN(Module1& module, std::filesystem::path settings_folder, ActivationTracker& activation)
    : behaviour_(module, settings_folder),
      settings_folder_(std::move(settings_folder)),
      activation_(activation),
      c_(build_hongamen_controls(this)) {
    setObjectName(QStringLiteral("HONGAMEN"));
    // Closing deletes the window, so it must be created with new and not used after it has closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(from_utf8(behaviour_.state().title));

    take_no_composition(c_.Text1);
    describe_main_window(c_);
    // Drawn before the filter and the connections are in place, so filling the controls for the
    // first time sends no events back.
    draw();
    // Qt asks the filter installed last first, so this window sees the box's events before the
    // filter set by take_no_composition; input-method queries pass through to that one.
    c_.Text1->installEventFilter(this);
    c_.label(1)->installEventFilter(this);
    connect(c_.Text1, &QLineEdit::textChanged, this,
            [this](const QString& text) { send(behaviour::EntryTextChanged{text.toStdString()}); });
    for (const char* name : {"Command1", "Command2", "Command4", "Command5"}) {
        // Copied into the lambda by value, because the loop variable is gone by the time of a
        // click.
        const std::string control = name;
        connect(static_cast<QPushButton*>(c_.controls.value(QString::fromLatin1(name))), &QPushButton::clicked, this,
                [this, control] { send(behaviour::Command{WindowId::Main, control}); });
    }
    for (QAction* action : {c_.M1, c_.M31, c_.M33}) {
        const std::string control = action->objectName().toStdString();
        connect(action, &QAction::triggered, this, [this, control] { send(behaviour::Command{WindowId::Main, control}); });
    }

    activation_.watch(this, [this] { run_activation(); });
}

void HONGAMEN::run_activation() { carry_out(behaviour_.activation()); }

void HONGAMEN::Command1_Click() { send(behaviour::Command{WindowId::Main, "Command1"}); }

void HONGAMEN::send(const behaviour::Event& event) {
    // The behaviour hears of the event even during a drawing, so its state stays in step; what is
    // dropped then is the whole answer, not just its redraw.
    const behaviour::Answer answer = behaviour_.handle(event);
    // An event that drawing itself causes (the box losing the focus as it
    // hides) is drawn by the drawing under way.
    if (!drawing_) carry_out(answer);
}

void HONGAMEN::draw() {
    // Setting the entry box's text, for example, emits textChanged, which calls send at once, in
    // the middle of this loop.
    drawing_ = true;
    for (const auto& [name, state] : behaviour_.state().controls)
        draw_control(c_.controls.value(QString::fromStdString(name)), state);
    drawing_ = false;
}

// The order matters. Drawing comes first, so that a control about to get the focus is already
// shown and enabled; a disabled one would refuse it.
void HONGAMEN::carry_out(const behaviour::Answer& answer) {
    draw();
    if (answer.focus) {
        if (QWidget* target = c_.controls.value(QString::fromStdString(answer.focus->control)))
            target->setFocus(Qt::OtherFocusReason);
    }
    if (answer.beep) {
        QApplication::beep();
        emit alertBeepSounded();
    }
    if (answer.bring_forward) take_back_activation();
    if (answer.message) {
        show_check_message(this, from_utf8(answer.message->text));
        // The message box has been closed by now. Its closing is an event with an answer of its
        // own, carried out in full, further messages included, before the windows and requests of
        // this answer.
        carry_out(behaviour_.handle(behaviour::MessageClosed{}));
    }
    for (WindowId opened : answer.open) {
        if (opened == WindowId::Explanation) open_explanation_window();
        if (opened == WindowId::Version) open_version_window();
    }
    const behaviour::Requests& requests = answer.requests;
    if (requests.load_problem && requests.load_error)
        emit settingsFileProblem(*requests.load_problem, *requests.load_error);
    if (requests.settings) emit settingsRequested();
    // Comes last, so a receiver that ends the program leaves no step of this answer undone.
    if (requests.end) emit endRequested();
}

bool HONGAMEN::eventFilter(QObject* watched, QEvent* event) {
    if (watched == c_.Text1) {
        switch (event->type()) {
            case QEvent::ShortcutOverride:
                // Left unaccepted, so the menu's shortcut wins over the box's paste.
                if (is_menu_shortcut(static_cast<QKeyEvent*>(event))) {
                    event->ignore();
                    // Returning true keeps the event from the box, whose own handler would accept
                    // it; Qt would then deliver a plain key press instead of the shortcut.
                    return true;
                }
                break;
            case QEvent::KeyPress: return entry_box_key_down(static_cast<QKeyEvent*>(event));
            case QEvent::InputMethod: return entry_box_input_method(static_cast<QInputMethodEvent*>(event));
            case QEvent::FocusOut:
                // The behaviour is told before the box handles the loss itself; the event then
                // goes on to the box as usual.
                send(behaviour::EntryFocusLost{focus_stays_in_window(static_cast<QFocusEvent*>(event)->reason())});
                break;
            default: break;
        }
    } else if (watched == c_.label(1) && event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // As with a button, letting go outside the label is no click. Both the rectangle and the
        // position are in the label's own coordinates.
        if (mouse->button() == Qt::LeftButton && c_.label(1)->rect().contains(mouse->position().toPoint()))
            send(behaviour::Command{WindowId::Main, "Label1"});
    }
    return QMainWindow::eventFilter(watched, event);
}

bool HONGAMEN::entry_box_key_down(QKeyEvent* key) {
    // Does not go through send, because the answer's key_used is needed here: true swallows the
    // key, false lets the box handle it. The answer is carried out first, so a message is closed
    // before the key reaches the box.
    const behaviour::Answer answer =
        behaviour_.handle(behaviour::EntryKeyDown{entry_key(key->key()), key->text().toStdString()});
    carry_out(answer);
    return answer.key_used;
}

bool HONGAMEN::entry_box_input_method(QInputMethodEvent* event) {
    const QString committed = event->commitString();
    if (!committed.isEmpty()) {
        // The behaviour hears of the text before it goes in and can change the box first. The
        // insert then replaces any selection and reports the new text through textChanged.
        send(behaviour::EntryTextArriving{});
        c_.Text1->insert(committed);
    }
    // Also true without committed text, so the box never shows a half-composed word.
    return true;
}

void HONGAMEN::open_explanation_window() {
    const behaviour::ControlState list = behaviour_.holiday_list();
    // The list's text is handed over if the behaviour marks it as scrolling; otherwise the window
    // gets an empty string.
    SETSUMEI explanation(activation_, this, list.scrolls ? from_utf8(list.text) : QString());
    explanation.exec();
    take_back_activation();
}

void HONGAMEN::open_version_window() {
    VER version(activation_, this);
    version.exec();
    take_back_activation();
}

void HONGAMEN::take_back_activation() {
    // A hidden window is left alone. For a visible one, raise puts it on top and activateWindow
    // asks for the keyboard; neither does the other's work.
    if (!isVisible()) return;
    raise();
    activateWindow();
}

}  // namespace parubo::ui
