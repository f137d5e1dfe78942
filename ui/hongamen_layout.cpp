#include "hongamen_layout.h"

#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "appearance.h"
#include "arrow_picture.h"
#include "controls.h"
#include "twips.h"

namespace parubo::ui {

namespace {

// The main window's labels are named by number and white unless made transparent.
QLabel* numbered_label(QWidget* parent, int number, const QString& caption, const QRect& geometry) {
    QLabel* label = make_label(parent, QStringLiteral("Label%1").arg(number), caption, geometry);
    set_background(label, colours::kMainWindowLabels);
    return label;
}

void build_date_area(QWidget* client, HongamenControls& c) {
    auto* label10 = numbered_label(client, 10, QStringLiteral("年月日："), twips_rect(105, 405, 1215, 255));
    label10->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    set_transparent(label10);
    c.labels[10] = label10;

    auto* label1 = numbered_label(client, 1, QString(), twips_rect(1320, 360, 1815, 300));
    give_single_border(label1);
    label1->setAlignment(Qt::AlignCenter);
    label1->setFont(ms_pgothic(9.75));
    c.labels[1] = label1;

    c.Text1 = new QLineEdit(client);
    c.Text1->setObjectName(QStringLiteral("Text1"));
    c.Text1->setGeometry(twips_rect(1350, 390, 1740, 220));
    c.Text1->setFrame(false);
    QPalette entry_palette = c.Text1->palette();
    entry_palette.setColor(QPalette::Base, colours::kEntryBox);
    c.Text1->setPalette(entry_palette);
    c.Text1->setFont(ms_pgothic(9, true));
    c.Text1->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    c.Text1->hide();

    auto* label2 = numbered_label(client, 2, QString(), twips_rect(3240, 360, 855, 300));
    give_single_border(label2);
    label2->setAlignment(Qt::AlignCenter);
    c.labels[2] = label2;

    c.Command4 = make_button(client, "Command4", QStringLiteral("▲翌月同日"), twips_rect(4200, 120, 1095, 375));
    c.Command5 = make_button(client, "Command5", QStringLiteral("▼前月同日"), twips_rect(4200, 495, 1095, 375));
    c.Command4->setEnabled(false);
    c.Command5->setEnabled(false);

    c.Image1 = new ArrowPicture(client);
    c.Image1->setObjectName(QStringLiteral("Image1"));
    c.Image1->setGeometry(twips_rect(1920, 760, 510, 480));
}

void build_result_area(QWidget* client, HongamenControls& c) {
    auto* label11 = numbered_label(client, 11, QStringLiteral("パルボ："), twips_rect(105, 1395, 1215, 255));
    label11->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    set_transparent(label11);
    c.labels[11] = label11;

    auto* label3 = numbered_label(client, 3, QString(), twips_rect(1320, 1320, 2415, 375));
    give_single_border(label3);
    label3->setFont(ms_pgothic(11.25, true));
    c.labels[3] = label3;

    auto* label4 = numbered_label(client, 4, QString(), twips_rect(3840, 1320, 1095, 375));
    give_single_border(label4);
    label4->setAlignment(Qt::AlignCenter);
    label4->setFont(ms_pgothic(11.25, true));
    c.labels[4] = label4;

    auto* reasons =
        make_frame(client, QStringLiteral("休日内容"), twips_rect(120, 1920, 4815, 1815), colours::kMainWindow);
    const int reason_tops[] = {240, 540, 840, 1140, 1440};
    for (int i = 0; i < 5; ++i)
        c.labels[5 + i] = numbered_label(reasons, 5 + i, QString(), twips_rect(120, reason_tops[i], 4575, 255));
}

void build_settings_area(QWidget* client, HongamenControls& c) {
    auto* day_classes =
        make_frame(client, QStringLiteral("休日設定"), twips_rect(5040, 1920, 1095, 1335), colours::kMainWindow);
    const QString captions[] = {QStringLiteral(" 土曜日"), QStringLiteral(" 日曜日"), QStringLiteral(" 祝祭日"),
                                QStringLiteral(" 1/1～1/3")};
    const int tops[] = {240, 500, 750, 1000};
    for (int i = 0; i < 4; ++i) {
        auto* label = numbered_label(day_classes, 12 + i, captions[i], twips_rect(120, tops[i], 855, 255));
        label->hide();
        c.labels[12 + i] = label;
    }

    auto* years = make_frame(client, QStringLiteral("年表示"), twips_rect(5160, 3360, 855, 615), colours::kMainWindow);
    auto* label19 = numbered_label(years, 19, QString(), twips_rect(120, 280, 550, 255));
    label19->setAlignment(Qt::AlignCenter);
    label19->setFont(ms_pgothic(9, true));
    c.labels[19] = label19;
}

void build_instructions(QWidget* client, HongamenControls& c) {
    auto* frame = make_frame(client, QString(), twips_rect(120, 3840, 3315, 1455), colours::kMainWindow);
    struct Line {
        int number;
        const char* text;
        int top;
        int height;
    };
    const Line lines[] = {
        {18, " ● 年月日は西暦8桁 OR 元号6桁", 165, 195},          {17, " 　     例： 20190901  OR R010901", 360, 285},
        {16, " ● 入力+ｴﾝﾀｰで計算表示されます。", 645, 285},       {21, " ● ▼▲は前月／翌月での同日で計算｡", 930, 225},
        {22, " 　  月末で入力すると以後月末で計算。", 1150, 225},
    };
    for (const Line& line : lines)
        c.labels[static_cast<std::size_t>(line.number)] = numbered_label(
            frame, line.number, QString::fromUtf8(line.text), twips_rect(60, line.top, 3165, line.height));
}

void build_menu(QMainWindow* window, HongamenControls& c) {
    QMenuBar* bar = window->menuBar();
    c.M1 = bar->addAction(QStringLiteral("設定(&S)"));
    c.M1->setObjectName(QStringLiteral("M1"));

    QMenu* help = bar->addMenu(QStringLiteral("ﾍﾙﾌﾟ(&H)"));
    help->setObjectName(QStringLiteral("M3Menu"));
    c.M3 = help->menuAction();
    c.M3->setObjectName(QStringLiteral("M3"));
    c.M31 = help->addAction(QStringLiteral("説明(&H)"));
    c.M31->setObjectName(QStringLiteral("M31"));
    c.M31->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    QAction* separator = help->addSeparator();
    separator->setObjectName(QStringLiteral("M32"));
    c.M33 = help->addAction(QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報(&V)"));
    c.M33->setObjectName(QStringLiteral("M33"));
    c.M33->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
}

}  // namespace

HongamenControls build_hongamen_controls(QMainWindow* window) {
    HongamenControls c;
    window->setWindowTitle(QStringLiteral("パルボ"));

    auto* client = new QWidget(window);
    client->setObjectName(QStringLiteral("HONGAMENClient"));
    client->setFixedSize(twips_size(6345, 5385));
    client->setFont(ms_pgothic(9));
    set_background(client, colours::kMainWindow);
    window->setCentralWidget(client);

    build_date_area(client, c);
    build_result_area(client, c);
    build_settings_area(client, c);
    build_instructions(client, c);
    c.Command1 = make_button(client, "Command1", QStringLiteral("ﾘｾｯﾄ"), twips_rect(5040, 4425, 975, 375));
    c.Command2 = make_button(client, "Command2", QStringLiteral("終了"), twips_rect(5040, 4800, 975, 375));
    build_menu(window, c);

    // Text1 lies over Label1 and must stay above it once shown.
    c.Text1->raise();

    QWidget::setTabOrder(c.Text1, c.Command1);
    QWidget::setTabOrder(c.Command1, c.Command4);
    QWidget::setTabOrder(c.Command4, c.Command5);
    QWidget::setTabOrder(c.Command5, c.Command2);

    window->layout()->setSizeConstraint(QLayout::SetFixedSize);
    return c;
}

}  // namespace parubo::ui
