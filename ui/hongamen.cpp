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
#include <chrono>

#include "accessibility.h"
#include "activation_tracker.h"
#include "check_message.h"
#include "entry_box_input.h"
#include "window/date_entry.h"
#include "window/reset.h"
#include "setsumei.h"
#include "window/settings_procedures.h"
#include "ver.h"
#include "window/chosen_calendar.h"

namespace parubo::ui {

namespace {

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

// Ctrl+H and Ctrl+V belong to the menu even while the entry box has the focus.
bool is_menu_shortcut(const QKeyEvent* key) {
    const auto modifiers = key->modifiers() & ~Qt::KeypadModifier;
    return modifiers == Qt::ControlModifier && (key->key() == Qt::Key_H || key->key() == Qt::Key_V);
}

// Focus that goes to another window, a menu or the menu bar leaves the box as
// it is: a message box opening over it must not hide it.
bool focus_stays_in_window(Qt::FocusReason reason) {
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason;
}

}  // namespace

HONGAMEN::HONGAMEN(Module1& module, std::filesystem::path settings_folder, ActivationTracker& activation)
    : m_(module),
      settings_folder_(std::move(settings_folder)),
      activation_(activation),
      c_(build_hongamen_controls(this)) {
    setObjectName(QStringLiteral("HONGAMEN"));
    setAttribute(Qt::WA_DeleteOnClose);

    m_.MODORI = Modori::Nothing;
    m_.GETSUMATSU = 0;

    take_no_composition(c_.Text1);
    describe_main_window(c_);
    c_.Text1->installEventFilter(this);
    c_.label(1)->installEventFilter(this);
    connect(c_.Command1, &QPushButton::clicked, this, &HONGAMEN::Command1_Click);
    connect(c_.Command2, &QPushButton::clicked, this, &HONGAMEN::endRequested);
    connect(c_.Command4, &QPushButton::clicked, this, [this] { step(StepDirection::Forward); });
    connect(c_.Command5, &QPushButton::clicked, this, [this] { step(StepDirection::Back); });
    connect(c_.M1, &QAction::triggered, this, &HONGAMEN::settingsRequested);
    connect(c_.M31, &QAction::triggered, this, &HONGAMEN::open_explanation_window);
    connect(c_.M33, &QAction::triggered, this, &HONGAMEN::open_version_window);

    if (m_.chosen_calendar) setWindowTitle(QString::fromStdString(m_.chosen_calendar->title()));

    activation_.watch(this, [this] { run_activation(); });
}

void HONGAMEN::run_activation() {
    const LoadResult loaded = YOMIKOMI(m_, settings_folder_);
    if (loaded.status != LoadResult::Status::Loaded && loaded.error)
        emit settingsFileProblem(loaded.problem, *loaded.error);
    if (loaded.status == LoadResult::Status::Failed) return;

    show_settings_on_display();
    if (m_.MODORI == Modori::SettingsConfirmed) {
        Command1_Click();
        return;
    }
    if (m_.MODORI == Modori::Nothing) disable_month_buttons();
    bring_back_entry_box();
}

void HONGAMEN::show_settings_on_display() {
    // Label12 to Label15 list Saturdays, Sundays, holidays and 1 to 3 January.
    constexpr DayClass kListed[] = {DayClass::Saturday, DayClass::Sunday, DayClass::Holiday, DayClass::NewYear};
    const bool fixed = m_.chosen_calendar && m_.chosen_calendar->classes_fixed();
    for (int i = 0; i < 4; ++i) {
        const ClassShown shown = fixed ? ClassShown::Excluded : class_shown(m_, kListed[i]);
        if (shown == ClassShown::Excluded) c_.label(12 + i)->show();
        if (shown == ClassShown::NotExcluded) c_.label(12 + i)->hide();
    }

    if (value_of(m_.NENHYOJI) == kWesternYears)
        c_.label(19)->setText(QStringLiteral("西暦"));
    else if (value_of(m_.NENHYOJI) == kEraYears)
        c_.label(19)->setText(QStringLiteral("元号"));
}

void HONGAMEN::Command1_Click() {
    reset_engine(m_);
    c_.Text1->clear();
    for (int n = 1; n <= 9; ++n) c_.label(n)->clear();
    announce_result(c_);
    disable_month_buttons();
    QApplication::beep();
    emit alertBeepSounded();
    bring_back_entry_box();
}

void HONGAMEN::bring_back_entry_box() {
    c_.Text1->show();
    SAINYURYOKU_ = 1;
    c_.Text1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    c_.Text1->setFocus(Qt::OtherFocusReason);
}

void HONGAMEN::disable_month_buttons() {
    c_.Command4->setEnabled(false);
    c_.Command5->setEnabled(false);
}

bool HONGAMEN::eventFilter(QObject* watched, QEvent* event) {
    if (watched == c_.Text1) {
        switch (event->type()) {
            case QEvent::ShortcutOverride:
                // Left unaccepted, so the menu's shortcut wins over the box's paste.
                if (is_menu_shortcut(static_cast<QKeyEvent*>(event))) {
                    event->ignore();
                    return true;
                }
                break;
            case QEvent::KeyPress: return entry_box_key_down(static_cast<QKeyEvent*>(event));
            case QEvent::InputMethod: return entry_box_input_method(static_cast<QInputMethodEvent*>(event));
            case QEvent::FocusOut:
                if (!focus_stays_in_window(static_cast<QFocusEvent*>(event)->reason())) c_.Text1->hide();
                break;
            default: break;
        }
    } else if (watched == c_.label(1) && event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && c_.label(1)->rect().contains(mouse->position().toPoint()))
            label1_clicked();
    }
    return QMainWindow::eventFilter(watched, event);
}

bool HONGAMEN::entry_box_key_down(QKeyEvent* key) {
    switch (key->key()) {
        case Qt::Key_Down:
            c_.Text1->hide();
            SAINYURYOKU_ = 1;
            c_.Command1->setFocus(Qt::OtherFocusReason);
            return true;
        case Qt::Key_Delete: delete_pressed(); return false;  // the key then deletes in the empty box as usual
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return false;  // moves the focus; the box hides as it loses it
        default: break;
    }
    if (is_modifier_only(key->key())) return false;

    start_fresh_entry_if_due();
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        enter_pressed();
        return true;  // Enter never goes into the box
    }
    return false;
}

bool HONGAMEN::entry_box_input_method(QInputMethodEvent* event) {
    const QString committed = event->commitString();
    if (!committed.isEmpty()) {
        start_fresh_entry_if_due();
        c_.Text1->insert(committed);
    }
    return true;
}

void HONGAMEN::start_fresh_entry_if_due() {
    if (SAINYURYOKU_ != 1) return;
    c_.Text1->clear();
    SAINYURYOKU_ = 0;
}

void HONGAMEN::enter_pressed() {
    const QByteArray text = c_.Text1->text().toUtf8();
    const EnterOutcome outcome =
        press_enter(m_, std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
    switch (outcome.kind) {
        case EnterOutcome::Kind::Ignored: break;
        case EnterOutcome::Kind::PleaseType:
            show_check_message(this, from_utf8(outcome.message));
            take_back_activation();
            SAINYURYOKU_ = 1;
            c_.Text1->show();
            c_.Text1->setFocus(Qt::OtherFocusReason);
            break;
        case EnterOutcome::Kind::Rejected:
            show_check_message(this, from_utf8(outcome.message));
            take_back_activation();
            c_.Text1->clear();
            c_.Text1->show();
            c_.Text1->setFocus(Qt::OtherFocusReason);
            break;
        case EnterOutcome::Kind::Accepted:
            if (outcome.accepted) {
                const ShownDate& accepted = *outcome.accepted;
                show_result_labels(accepted.label1, accepted.label2, accepted.results);
            }
            c_.Text1->hide();
            c_.Command4->setEnabled(true);
            c_.Command5->setEnabled(true);
            c_.Command1->setFocus(Qt::OtherFocusReason);
            break;
    }
}

void HONGAMEN::delete_pressed() {
    clear_typed_date(m_);
    c_.Text1->clear();
    c_.label(1)->clear();
    disable_month_buttons();
}

void HONGAMEN::label1_clicked() {
    clear_typed_date(m_);
    c_.label(1)->clear();
    c_.Text1->clear();
    c_.label(2)->clear();
    c_.Text1->show();
    SAINYURYOKU_ = 1;
    c_.Text1->setFocus(Qt::MouseFocusReason);
    disable_month_buttons();
}

void HONGAMEN::step(StepDirection direction) {
    const std::optional<ShownDate> stepped = step_month(m_, direction);
    if (!stepped) return;  // no current date, or the step would leave the calendar's years
    show_result_labels(stepped->label1, stepped->label2, stepped->results);
    c_.Text1->clear();
}

void HONGAMEN::show_result_labels(const std::string& label1, const std::string& label2, const ResultLabels& results) {
    c_.label(1)->setText(QString::fromStdString(label1));
    c_.label(2)->setText(QString::fromStdString(label2));
    c_.label(3)->setText(QString::fromStdString(results.label3));
    c_.label(4)->setText(QString::fromStdString(results.label4));
    for (int i = 0; i < kReasonLines; ++i)
        c_.label(5 + i)->setText(QString::fromStdString(results.reasons.at(static_cast<std::size_t>(i))));
    announce_result(c_);
}

void HONGAMEN::open_explanation_window() {
    SETSUMEI explanation(activation_, this, holiday_list_of_calendar());
    explanation.exec();
    take_back_activation();
}

QString HONGAMEN::holiday_list_of_calendar() const {
    if (!m_.chosen_calendar) return {};
    // The year of the current date; with none, this year.
    const auto today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    const Date shown = m_.NENGAPPI ? *m_.NENGAPPI : Date{today};
    return QString::fromStdString(year_holiday_list(*m_.chosen_calendar, static_cast<int>(shown.year())));
}

void HONGAMEN::open_version_window() {
    VER version(activation_, this);
    version.exec();
    take_back_activation();
}

void HONGAMEN::take_back_activation() {
    if (!isVisible()) return;
    raise();
    activateWindow();
}

}  // namespace parubo::ui
