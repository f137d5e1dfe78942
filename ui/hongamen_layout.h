#pragma once
// The controls of the main window, laid out to the twip. Building them sets
// names, captions, fonts, colours, borders, alignment, starting visibility
// and tab order; behaviour is wired by HONGAMEN.
#include <array>

class QAction;
class QLabel;
class QLineEdit;
class QMainWindow;
class QPushButton;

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

    QLabel* label(int number) const { return labels.at(static_cast<std::size_t>(number)); }
};

// Builds the client area and the menu bar into `window`.
HongamenControls build_hongamen_controls(QMainWindow* window);

}  // namespace parubo::ui
