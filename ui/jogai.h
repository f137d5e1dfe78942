#pragma once
// JOGAI, the settings dialog: which day classes are non-business days and how
// years are shown. It changes the values in memory at once, does not block
// the main window, and tells the main window through MODORI how it was left.
#include <QWidget>

#include "module1.h"

class QButtonGroup;
class QCheckBox;
class QCloseEvent;
class QPushButton;
class QRadioButton;

namespace parubo::ui {

class ProgramWindows;

class JOGAI : public QWidget {
    Q_OBJECT
public:
    explicit JOGAI(ProgramWindows& program);

    // Sets boxes and options from the values in memory; only the values 0
    // and the class's bit value move a box, so a hand-edited value survives.
    void run_activation();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QCheckBox* add_day_class_box(QWidget* frame, const char* name, const QString& caption, int top, SettingValue& value,
                                 int bit);
    void ok_clicked();
    void cancel_clicked();
    void leave_by_button();

    ProgramWindows& program_;
    Module1& m_;
    QCheckBox* Check1 = nullptr;
    QCheckBox* Check2 = nullptr;
    QCheckBox* Check3 = nullptr;
    QCheckBox* Check4 = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QPushButton* Command1 = nullptr;  // ＯＫ
    QPushButton* Command2 = nullptr;  // ｷｬﾝｾﾙ
    bool leaving_by_button_ = false;
};

}  // namespace parubo::ui
