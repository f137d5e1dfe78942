#pragma once
// A captioned frame drawn as Windows frames were: an etched border (a dark
// grey line with a white line inside it) whose top runs through the middle of
// the caption, the caption sitting in a gap of that line near the left. The
// whole frame, caption band included, is filled with its palette's Window
// colour, exactly. Children are placed by geometry relative to the frame's
// top-left corner; the frame adds no margins of its own.
//
// It stays a QGroupBox, so accessibility tools and tests still see a frame
// with a title; only the drawing is its own. Qt's styles draw a group box with
// the caption above the border and, in Fusion, tint its interior.
#include <QGroupBox>

namespace parubo::ui {

class ClassicFrame : public QGroupBox {
    Q_OBJECT
public:
    explicit ClassicFrame(const QString& caption, QWidget* parent = nullptr);

    // The row of the border's dark top line: the caption's vertical middle.
    int border_top() const;
    // The columns of the gap in the top line that holds the caption; empty
    // when there is no caption.
    QRect caption_gap() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
};

}  // namespace parubo::ui
