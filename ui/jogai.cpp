#include "jogai.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "appearance.h"
#include "program_windows.h"
#include "settings_store.h"
#include "twips.h"

namespace parubo::ui {

namespace {

const QColor kDialogBackground(255, 224, 192);
const QColor kControlBackground(255, 255, 192);

QGroupBox* make_frame(QWidget* parent, const QString& caption, const QRect& geometry) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setGeometry(geometry);
    set_background(frame, kControlBackground);
    return frame;
}

QRadioButton* make_option(QWidget* frame, const char* name, const QString& caption, int top) {
    auto* option = new QRadioButton(caption, frame);
    option->setObjectName(QString::fromLatin1(name));
    option->setGeometry(twips_rect(120, top, 855, 180));
    set_background(option, kControlBackground);
    // The option rows are 12 px high; a smaller mark keeps its circle whole.
    option->setStyleSheet(QStringLiteral("QRadioButton::indicator { width: 10px; height: 10px; }"));
    return option;
}

// A box or option is moved only by the value 0 and by its own "on" value.
void mirror(QAbstractButton* button, const SettingValue& value, int on_value) {
    const int v = value_of(value);
    if (v == 0)
        button->setChecked(false);
    else if (v == on_value)
        button->setChecked(true);
}

}  // namespace

JOGAI::JOGAI(ProgramWindows& program)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint),
      program_(program),
      m_(program.module()) {
    setObjectName(QStringLiteral("JOGAI"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("設定"));
    setFixedSize(twips_size(2700, 3105));
    setFont(ms_pgothic(9));
    set_background(this, kDialogBackground);

    QGroupBox* day_classes = make_frame(this, QStringLiteral("休日設定"), twips_rect(120, 120, 1335, 1815));
    Check1 = add_day_class_box(day_classes, "Check1", QStringLiteral("土曜日"), 360, m_.DOYOU, kSaturdayBit);
    Check2 = add_day_class_box(day_classes, "Check2", QStringLiteral("日曜日"), 720, m_.NICHIYOU, kSundayBit);
    Check3 = add_day_class_box(day_classes, "Check3", QStringLiteral("祝祭日"), 1080, m_.SHUKUJITSU, kHolidayBit);
    Check4 = add_day_class_box(day_classes, "Check4", QStringLiteral("1/1～1/3"), 1440, m_.SHOGATSU, kNewYearBit);

    QGroupBox* years = make_frame(this, QStringLiteral("年表示"), twips_rect(120, 2160, 1335, 795));
    Option1 = make_option(years, "Option1", QStringLiteral("西暦"), 240);
    Option2 = make_option(years, "Option2", QStringLiteral("元号"), 480);
    connect(Option1, &QRadioButton::toggled, this, [this](bool on) {
        if (on) m_.NENHYOJI = kWesternYears;
    });
    connect(Option2, &QRadioButton::toggled, this, [this](bool on) {
        if (on) m_.NENHYOJI = kEraYears;
    });

    Command1 = new QPushButton(QStringLiteral("ＯＫ"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twips_rect(1680, 2040, 855, 375));
    Command1->setAutoDefault(true);
    connect(Command1, &QPushButton::clicked, this, &JOGAI::ok_clicked);

    Command2 = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setGeometry(twips_rect(1680, 2520, 855, 375));
    Command2->setAutoDefault(true);
    connect(Command2, &QPushButton::clicked, this, &JOGAI::cancel_clicked);

    QWidget::setTabOrder(Command1, Command2);
    QWidget::setTabOrder(Command2, Option1);
    QWidget::setTabOrder(Option1, Option2);
    QWidget::setTabOrder(Option2, Check4);
    QWidget::setTabOrder(Check4, Check3);
    QWidget::setTabOrder(Check3, Check2);
    QWidget::setTabOrder(Check2, Check1);
    Command1->setFocus();

    program_.activation().watch(this, [this] { run_activation(); });
}

QCheckBox* JOGAI::add_day_class_box(QWidget* frame, const char* name, const QString& caption, int top,
                                    SettingValue& value, int bit) {
    auto* box = new QCheckBox(caption, frame);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(twips_rect(120, top, 1095, 255));
    set_background(box, kControlBackground);
    // toggled, not clicked: a box set by the activation stores its value too,
    // while a box nobody touches stores nothing.
    connect(box, &QCheckBox::toggled, this, [&value, bit](bool ticked) { value = ticked ? bit : 0; });
    return box;
}

void JOGAI::run_activation() {
    mirror(Check1, m_.DOYOU, kSaturdayBit);
    mirror(Check2, m_.NICHIYOU, kSundayBit);
    mirror(Check3, m_.SHUKUJITSU, kHolidayBit);
    mirror(Check4, m_.SHOGATSU, kNewYearBit);
    if (value_of(m_.NENHYOJI) == kWesternYears)
        Option1->setChecked(true);
    else if (value_of(m_.NENHYOJI) == kEraYears)
        Option2->setChecked(true);
}

void JOGAI::ok_clicked() {
    m_.MODORI = Modori::SettingsConfirmed;
    if (const auto error = KAKIKOMI(m_, program_.settings_folder()))
        program_.report_settings_save_failure(*error, this);
    leave_by_button();
}

void JOGAI::cancel_clicked() {
    m_.MODORI = Modori::SettingsCancelled;
    leave_by_button();
}

void JOGAI::leave_by_button() {
    leaving_by_button_ = true;
    // The main window is made (anew, if it was closed meanwhile) before this
    // dialog goes, so the program never finds itself without a window.
    program_.ensure_main_window();
    close();
    program_.bring_main_window_forward();
}

void JOGAI::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (!leaving_by_button_) program_.bring_main_window_forward();
}

}  // namespace parubo::ui
