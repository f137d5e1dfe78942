#pragma once
// Window layouts are given in twips. At 96 dots per inch 15 twips make one
// logical pixel; Qt's high-dpi scaling takes care of other screens.
#include <QRect>
#include <QSize>

namespace parubo::ui {

inline constexpr int kTwipsPerPixel = 15;

// Rounds to the nearest pixel, so 220 twips (14.7 px) become 15 px.
constexpr int twips_to_px(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }

constexpr QRect twips_rect(int left, int top, int width, int height) {
    return QRect(twips_to_px(left), twips_to_px(top), twips_to_px(width), twips_to_px(height));
}

constexpr QSize twips_size(int width, int height) { return QSize(twips_to_px(width), twips_to_px(height)); }

}  // namespace parubo::ui
