#pragma once
// The controls of the main window, built from its layout data
// (forms::HONGAMEN()): names, captions, fonts, colours, borders, alignment,
// starting visibility, the menu and the tab order; behaviour is wired by HONGAMEN.
#include <QHash>
#include <QString>
#include <array>

class QAction;
class QLabel;
class QLineEdit;
class QMainWindow;
class QPushButton;
class QWidget;

namespace parubo::ui {

struct HongamenControls {
    QLineEdit* Text1 = nullptr;
    std::array<QLabel*, 23> labels{};  // labels[n] is LabelN; labels[0] unused
    QLabel* Image1 = nullptr;
    QPushButton* Command1 = nullptr;  // ﾘｾｯﾄ
    QPushButton* Command2 = nullptr;  // 終了
    QPushButton* Command4 = nullptr;  // ▲翌月同日
    QPushButton* Command5 = nullptr;  // ▼前月同日
    QAction* M1 = nullptr;            // 設定(&S)
    QAction* M3 = nullptr;            // ﾍﾙﾌﾟ(&H)
    QAction* M31 = nullptr;           // 説明(&H)
    QAction* M33 = nullptr;           // ﾊﾞｰｼﾞｮﾝ情報(&V)
    QHash<QString, QWidget*> controls;  // every control by name, frames included

    QLabel* label(int number) const { return labels.at(static_cast<std::size_t>(number)); }
};

// Builds the client area and the menu bar into `window`.
HongamenControls build_hongamen_controls(QMainWindow* window);

}  // namespace parubo::ui
