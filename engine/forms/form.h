#pragma once
// The windows' layout as data: every control of every window with its name,
// kind, rectangle in twips, caption, font, colours, border and alignment.
// Both front ends (Qt and Win32) build their windows from these tables, so
// no size or caption is written twice. What a control shows later (texts
// that change, visibility, enabled, ticks) comes from the window behaviour
// (window_behaviour/program_behaviour.h).
//
// Rectangles are in twips (1440 to the inch) relative to the control's
// container: the client area of the window, or the frame it sits in.
// twips_to_pixels() turns them into pixels at a given dots-per-inch; at 96
// dpi 15 twips make one pixel.
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace parubo::forms {

inline constexpr int kTwipsPerInch = 1440;
inline constexpr int kTwipsPerPixelAt96Dpi = 15;

// Twips to pixels at `dpi`, rounded to the nearest pixel (220 twips are
// 15 px at 96 dpi).
constexpr int twips_to_pixels(int twips, int dpi = 96) { return (twips * dpi + kTwipsPerInch / 2) / kTwipsPerInch; }

struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const TwipsRect&) const = default;
};

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const Colour&) const = default;
};

// The two fonts the windows use.
enum class FontFace {
    MsGothic,   // "ＭＳ ゴシック", fixed pitch
    MsPGothic,  // "ＭＳ Ｐゴシック", proportional
};
// The family name a font is asked for by (UTF-8).
std::string_view family_name(FontFace face);

struct Font {
    FontFace face = FontFace::MsPGothic;
    double points = 9;
    bool bold = false;
    bool operator==(const Font&) const = default;
};

enum class ControlKind {
    Label,         // static text
    TextBox,       // the one-line entry box
    Button,        // a push button; Enter presses it while it has the focus
    CheckBox,
    OptionButton,  // a radio button; those in one frame form one group
    Frame,         // a captioned etched frame holding other controls
    Picture,       // the main window's down arrow
    TextPanel,     // a read-only multi-line text (explanation, holiday list)
};

enum class Align { Left, Centre, Right };

struct Control {
    std::string_view name;       // the control's name (objectName), e.g. "Label3"
    ControlKind kind = ControlKind::Label;
    std::string_view container;  // the frame it lies in; empty for the client area
    TwipsRect rect;              // relative to the container
    std::string_view caption;    // the text it starts with (UTF-8)
    std::optional<Font> font;    // none: the window's font
    std::optional<Colour> back;  // none: transparent, the container shows through
    std::optional<Colour> fore;  // none: the system's text colour
    bool border = false;         // a thin black single line around it
    Align align = Align::Left;   // horizontal; text is centred vertically in labels
    bool visible = true;         // at creation
    bool enabled = true;         // at creation
    // What a screen reader calls the control when the caption does not say
    // it (the entry box, the arrow); empty: the caption.
    std::string_view accessible_name;
    // Made only in the windows that show it (the settings dialog's note on
    // a calendar whose day classes are fixed); the others have no such control.
    bool on_demand = false;
    // A label whose text breaks between words onto further lines, starting
    // at the top; other labels hold one line, centred vertically.
    bool wraps = false;
};

// A menu bar entry or an entry of a drop-down menu.
struct MenuEntry {
    std::string_view name;      // "M1", "M3", "M31", "M32" (separator), "M33"
    std::string_view parent;    // the drop-down it belongs to; empty for the bar
    std::string_view caption;   // with & before the access letter
    std::string_view shortcut;  // "Ctrl+H", or empty
    bool separator = false;
    bool opens_menu = false;    // a bar entry that drops a menu down
};

struct Form {
    std::string_view name;   // "HONGAMEN", "JOGAI", ...
    std::string_view title;  // the title bar's caption
    int client_width = 0;    // twips
    int client_height = 0;
    Font font;               // the window's font, for controls that give none
    Colour back;
    // In creation order: later ones lie above earlier ones, except the entry
    // box, which lies above every other control of its container.
    std::span<const Control> controls;
    std::span<const MenuEntry> menu;          // empty: no menu bar
    std::span<const std::string_view> tab_order;
    // The control that has the focus when the window opens; empty: the
    // window's activation (the behaviour's answer) gives it.
    std::string_view first_focus;
    bool modal = false;                       // shown modal over the window that opened it
    bool closes_on_escape = false;

    // The control named `name`; nullptr when the form has none.
    const Control* control(std::string_view name) const;
};

// The message boxes: the title, and the captions of the replace question's buttons.
inline constexpr std::string_view kMessageTitle = "Check";
inline constexpr std::string_view kOkButtonCaption = "OK";
inline constexpr std::string_view kReplaceButtonCaption = "置き換える";
inline constexpr std::string_view kKeepButtonCaption = "置き換えない";

}  // namespace parubo::forms
