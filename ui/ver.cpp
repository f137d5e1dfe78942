#include "ver.h"

#include <QLabel>
#include <QPushButton>

#include "activation_tracker.h"
#include "appearance.h"
#include "controls.h"
#include "twips.h"

namespace parubo::ui {

namespace {

// The version window's labels: yellow text on the window's own blue.
QLabel* yellow_label(QWidget* parent, const char* name, const QString& text, const QRect& geometry) {
    QLabel* label = make_label(parent, QString::fromLatin1(name), text, geometry);
    set_transparent(label);
    set_text_colour(label, colours::kVersionText);
    return label;
}

}  // namespace

VER::VER(ActivationTracker& activation, QWidget* opener)
    : ReferenceWindow(opener, QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報"), twips_size(4005, 1305), colours::kVersionWindow) {
    setObjectName(QStringLiteral("VER"));
    // A close box only: no maximize and no minimize button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);

    yellow_label(this, "Label1", QStringLiteral("パルボ"), twips_rect(240, 240, 1815, 255))
        ->setFont(ms_pgothic(9, true));
    yellow_label(this, "Label2", QStringLiteral("Version ： ３．２０"), twips_rect(720, 600, 1815, 255))
        ->setFont(ms_pgothic(9, true));
    yellow_label(this, "Label3", QStringLiteral("For Windows"), twips_rect(2280, 240, 1335, 255));
    yellow_label(this, "Label4", QStringLiteral("© パルボ開発チーム"), twips_rect(960, 960, 2055, 255));

    add_close_button("Command1", twips_rect(3120, 600, 735, 375))->setFocus();

    activation.watch(this);
}

}  // namespace parubo::ui
