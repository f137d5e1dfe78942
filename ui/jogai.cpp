#include "jogai.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QPushButton>
#include <QRadioButton>

#include "activation_tracker.h"

namespace parubo::ui {

namespace {

// A box or option is moved only by the value 0 and by its own "on" value.
void mirror(QAbstractButton* button, const SettingValue& value, int on_value) {
    const int v = value_of(value);
    if (v == 0)
        button->setChecked(false);
    else if (v == on_value)
        button->setChecked(true);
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
    const std::pair<SettingValue*, int> day_classes[] = {{&m_.DOYOU, kSaturdayBit},
                                                         {&m_.NICHIYOU, kSundayBit},
                                                         {&m_.SHUKUJITSU, kHolidayBit},
                                                         {&m_.SHOGATSU, kNewYearBit}};
    for (int n = 1; n <= 4; ++n) {
        const auto [value, bit] = day_classes[n - 1];
        connect(c_.check(n), &QCheckBox::toggled, this, [value, bit](bool ticked) { *value = ticked ? bit : 0; });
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

void JOGAI::run_activation() {
    mirror(c_.check(1), m_.DOYOU, kSaturdayBit);
    mirror(c_.check(2), m_.NICHIYOU, kSundayBit);
    mirror(c_.check(3), m_.SHUKUJITSU, kHolidayBit);
    mirror(c_.check(4), m_.SHOGATSU, kNewYearBit);
    if (value_of(m_.NENHYOJI) == kWesternYears)
        c_.Option1->setChecked(true);
    else if (value_of(m_.NENHYOJI) == kEraYears)
        c_.Option2->setChecked(true);
}

void JOGAI::ok_clicked() {
    // A file that is there but cannot be read holds the user's settings in a
    // form the program does not take; writing over it would replace them by
    // values the user may never have seen.
    const std::filesystem::path file = settings_folder_ / kSettingsFileName;
    std::error_code ignored;
    const auto type = std::filesystem::symlink_status(file, ignored).type();
    if (type != std::filesystem::file_type::not_found && type != std::filesystem::file_type::none) {
        Module1 probe;
        const LoadResult readable = read_settings_file(probe, file);
        if (readable.status == LoadResult::Status::Failed && readable.error) {
            emit saveRefused(readable.problem, *readable.error);
            return;
        }
    }
    m_.MODORI = Modori::SettingsConfirmed;
    if (const auto error = KAKIKOMI(m_, settings_folder_)) emit saveFailed(*error);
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
