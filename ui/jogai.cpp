#include "jogai.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QPushButton>
#include <QRadioButton>

#include <QLabel>

#include "activation_tracker.h"
#include "controls.h"
#include "twips.h"
#include "window/chosen_calendar.h"
#include "replace_question.h"
#include "window/settings_procedures.h"

namespace parubo::ui {

namespace {

// The day class of each check box, Check1 to Check4.
constexpr DayClass kDayClassOfBox[] = {DayClass::Saturday, DayClass::Sunday, DayClass::Holiday, DayClass::NewYear};

// A box is moved only by the value 0 and by its class's own bit value.
void mirror(QAbstractButton* button, ClassShown shown) {
    if (shown == ClassShown::NotExcluded) button->setChecked(false);
    if (shown == ClassShown::Excluded) button->setChecked(true);
}

}  // namespace

JOGAI::JOGAI(Module1& module, std::filesystem::path settings_folder, ActivationTracker& activation)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint),
      m_(module),
      settings_folder_(std::move(settings_folder)),
      c_(build_jogai_controls(this)) {
    setObjectName(QStringLiteral("JOGAI"));
    setAttribute(Qt::WA_DeleteOnClose);

    // toggled, not clicked: a box set by the activation stores its value too,
    // while a box nobody touches stores nothing.
    if (m_.chosen_calendar && m_.chosen_calendar->classes_fixed())
        show_fixed_classes(QString::fromStdString(std::string(m_.chosen_calendar->fixed_classes_note())));
    for (int n = 1; n <= 4 && !classes_fixed_; ++n) {
        const DayClass day_class = kDayClassOfBox[n - 1];
        connect(c_.check(n), &QCheckBox::toggled, this,
                [this, day_class](bool ticked) { set_class_excluded(m_, day_class, ticked); });
    }
    connect(c_.Option1, &QRadioButton::toggled, this, [this](bool on) {
        if (on) m_.NENHYOJI = kWesternYears;
    });
    connect(c_.Option2, &QRadioButton::toggled, this, [this](bool on) {
        if (on) m_.NENHYOJI = kEraYears;
    });
    connect(c_.Command1, &QPushButton::clicked, this, &JOGAI::ok_clicked);
    connect(c_.Command2, &QPushButton::clicked, this, &JOGAI::cancel_clicked);

    activation.watch(this, [this] { run_activation(); });
}

void JOGAI::show_fixed_classes(const QString& note) {
    classes_fixed_ = true;
    for (int n = 1; n <= 4; ++n) {
        c_.check(n)->setChecked(true);
        c_.check(n)->setEnabled(false);
    }
    QLabel* label = make_label(this, QStringLiteral("FixedClassesNote"), note, twips_rect(1560, 240, 1020, 1560));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void JOGAI::run_activation() {
    for (int n = 1; n <= 4 && !classes_fixed_; ++n) mirror(c_.check(n), class_shown(m_, kDayClassOfBox[n - 1]));
    if (value_of(m_.NENHYOJI) == kWesternYears)
        c_.Option1->setChecked(true);
    else if (value_of(m_.NENHYOJI) == kEraYears)
        c_.Option2->setChecked(true);
}

void JOGAI::ok_clicked() {
    SaveResult saved = KAKIKOMI(m_, settings_folder_);
    if (saved.status == SaveResult::Status::Unreadable) {
        // The engine left a file it cannot read alone; the user may have it
        // replaced, the old one kept beside it, or stay to mend it.
        if (!ask_to_replace_unreadable_file(this, saved)) return;
        saved = KAKIKOMI(m_, settings_folder_, UnreadableFile::Replace);
    }
    if (!saved.saved() && saved.status != SaveResult::Status::Failed) {
        // Refused with the file untouched: the dialog stays, to cancel.
        emit saveRefused(saved);
        return;
    }
    m_.MODORI = Modori::SettingsConfirmed;
    if (saved.status != SaveResult::Status::Saved || saved.old_file_kept) emit saveFailed(saved);
    leave_by(LeftBy::Ok);
}

void JOGAI::cancel_clicked() {
    m_.MODORI = Modori::SettingsCancelled;
    leave_by(LeftBy::Cancel);
}

void JOGAI::leave_by(LeftBy how) {
    left_by_ = how;
    close();
}

void JOGAI::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    emit left(left_by_);
}

}  // namespace parubo::ui
