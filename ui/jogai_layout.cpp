#include "jogai_layout.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "accessibility.h"
#include "appearance.h"
#include "controls.h"
#include "twips.h"

namespace parubo::ui {

namespace {

QCheckBox* make_check(QWidget* frame, int number, const QString& caption, int top) {
    auto* box = new QCheckBox(caption, frame);
    box->setObjectName(QStringLiteral("Check%1").arg(number));
    box->setGeometry(twips_rect(120, top, 1095, 255));
    set_background(box, colours::kSettingsControls);
    return box;
}

QRadioButton* make_option(QWidget* frame, int number, const QString& caption, int top) {
    auto* option = new QRadioButton(caption, frame);
    option->setObjectName(QStringLiteral("Option%1").arg(number));
    option->setGeometry(twips_rect(120, top, 855, 180));
    set_background(option, colours::kSettingsControls);
    // The option rows are 12 px high; a smaller mark keeps its circle whole.
    option->setStyleSheet(QStringLiteral("QRadioButton::indicator { width: 10px; height: 10px; }"));
    return option;
}

}  // namespace

JogaiControls build_jogai_controls(QWidget* dialog) {
    JogaiControls c;
    dialog->setWindowTitle(QStringLiteral("設定"));
    expose_as_dialog(dialog);
    dialog->setFixedSize(twips_size(2700, 3105));
    dialog->setFont(ms_pgothic(9));
    set_background(dialog, colours::kSettingsDialog);

    QWidget* day_classes =
        make_frame(dialog, QStringLiteral("休日設定"), twips_rect(120, 120, 1335, 1815), colours::kSettingsControls);
    const QString captions[] = {QStringLiteral("土曜日"), QStringLiteral("日曜日"), QStringLiteral("祝祭日"),
                                QStringLiteral("1/1～1/3")};
    for (int n = 1; n <= 4; ++n)
        c.checks.at(static_cast<std::size_t>(n - 1)) = make_check(day_classes, n, captions[n - 1], 360 * n);

    QWidget* years =
        make_frame(dialog, QStringLiteral("年表示"), twips_rect(120, 2160, 1335, 795), colours::kSettingsControls);
    // The two options sit in one frame, so Qt makes them one exclusive group.
    c.Option1 = make_option(years, 1, QStringLiteral("西暦"), 240);
    c.Option2 = make_option(years, 2, QStringLiteral("元号"), 480);

    c.Command1 = make_button(dialog, "Command1", QStringLiteral("ＯＫ"), twips_rect(1680, 2040, 855, 375));
    c.Command2 = make_button(dialog, "Command2", QStringLiteral("ｷｬﾝｾﾙ"), twips_rect(1680, 2520, 855, 375));

    QWidget::setTabOrder(c.Command1, c.Command2);
    QWidget::setTabOrder(c.Command2, c.Option1);
    QWidget::setTabOrder(c.Option1, c.Option2);
    QWidget::setTabOrder(c.Option2, c.check(4));
    QWidget::setTabOrder(c.check(4), c.check(3));
    QWidget::setTabOrder(c.check(3), c.check(2));
    QWidget::setTabOrder(c.check(2), c.check(1));
    c.Command1->setFocus();
    return c;
}

}  // namespace parubo::ui
