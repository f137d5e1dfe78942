#pragma once
// The controls of the settings dialog, built from its layout data
// (forms::JOGAI()): names, captions, colours, the option group and the tab
// order, every box unticked and no option selected; behaviour is wired by
// JOGAI.
#include <QHash>
#include <QString>
#include <array>

class QCheckBox;
class QPushButton;
class QRadioButton;
class QWidget;

namespace parubo::ui {

struct JogaiControls {
    std::array<QCheckBox*, 4> checks{};  // checks[0] is Check1 (土曜日) … checks[3] Check4 (1/1～1/3)
    QRadioButton* Option1 = nullptr;     // 西暦
    QRadioButton* Option2 = nullptr;     // 元号
    QPushButton* Command1 = nullptr;     // ＯＫ
    QPushButton* Command2 = nullptr;     // ｷｬﾝｾﾙ
    QHash<QString, QWidget*> controls;  // every control by name, frames included

    QCheckBox* check(int number) const { return checks.at(static_cast<std::size_t>(number - 1)); }
};

// Builds the client area into `dialog`, sized to fit it, with the focus on ＯＫ.
JogaiControls build_jogai_controls(QWidget* dialog);

}  // namespace parubo::ui
