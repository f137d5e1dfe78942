#pragma once
// Image1, the black arrow under the date pointing to the result: a 34 by 32
// pixel picture, drawn afresh for the screen's pixels whenever they change,
// so at 150 % or 200 % it is as sharp as at 100 %.
#include <QLabel>

namespace parubo::ui {

class ArrowPicture : public QLabel {
    Q_OBJECT
public:
    explicit ArrowPicture(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void draw_for_screen();
};

}  // namespace parubo::ui
