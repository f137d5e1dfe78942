/*
 * Describes the program's five windows as constant tables of controls, menu entries and tab
 * orders. Small builder functions fill in what controls of one sort share, and the tables add
 * names, rectangles in twips and captions. Each window function wraps its tables in one Form,
 * which holds spans into them rather than copies, so the tables must live as long as the program.
 * Containers, menu parents, tab orders and first focus refer to controls and entries by name, so
 * renaming one means changing each string that mentions it.
 */
#include "forms/windows.h"

namespace parubo::forms {

namespace {

// The window font of every form except SAIJITSU, whose button has to ask for it explicitly.
constexpr Font kPlain{FontFace::MsPGothic, 9, false};
constexpr Font kBold{FontFace::MsPGothic, 9, true};
constexpr Font kResultFont{FontFace::MsPGothic, 11.25, true};

// The main window's labels are white; 年月日： and パルボ： let the window show through.
constexpr Control label(std::string_view name, std::string_view container, TwipsRect rect,
                        std::string_view caption = {}) {
    // Leaves the font unset, so the label follows its window's font unless a wrapper such as
    // bordered() sets one.
    return [&] {
        Control x{};
        x.name = name;
        x.kind = ControlKind::Label;
        x.container = container;
        x.rect = rect;
        x.caption = caption;
        x.back = colours::kMainWindowLabels;
        return x;
    }();
}

// Overwrites the font even when none is passed, so a font already set on `c` is lost and the
// control falls back to the window's font.
constexpr Control bordered(Control c, Align align, std::optional<Font> font = std::nullopt) {
    c.border = true;
    c.align = align;
    c.font = font;
    return c;
}

// Sets no container, so each button's rectangle is relative to the client area, and no background,
// so the window shows through.
constexpr Control button(std::string_view name, TwipsRect rect, std::string_view caption, bool enabled = true) {
    return [&] {
        Control x{};
        x.name = name;
        x.kind = ControlKind::Button;
        x.rect = rect;
        x.caption = caption;
        x.enabled = enabled;
        return x;
    }();
}

// Frames lie directly in the client area. Controls inside one repeat its name as their container
// and give rectangles relative to it, so moving the frame moves them without any change to their
// own numbers.
constexpr Control frame(std::string_view name, TwipsRect rect, std::string_view caption, Colour back) {
    return [&] {
        Control x{};
        x.name = name;
        x.kind = ControlKind::Frame;
        x.rect = rect;
        x.caption = caption;
        x.back = back;
        return x;
    }();
}

// Affects creation only; the control still exists under its name, and the window behaviour can
// show it later.
constexpr Control hidden(Control c) {
    c.visible = false;
    return c;
}

// Right alignment puts the text against the box beside it: Label10 starts at 105 and is 1215 wide,
// so it ends at 1320, exactly where Label1 begins.
constexpr Control main_caption(std::string_view name, TwipsRect rect, std::string_view caption) {
    Control c = label(name, {}, rect, caption);
    c.back.reset();
    c.align = Align::Right;
    return c;
}

// The order matters, since later controls lie above earlier ones. Each frame is listed before the
// controls that name it as their container.
const Control kHongamenControls[] = {
    // The date
    main_caption("Label10", {105, 405, 1215, 255}, "年月日："),
    bordered(label("Label1", {}, {1320, 360, 1815, 300}), Align::Centre, Font{FontFace::MsPGothic, 9.75, false}),
    [] {
        // The entry box sits inside Label1's border: 1350 against 1320 and 390 against 360 leave
        // 30 twips, 2 pixels at 96 dpi, at the left and top. Moving or resizing Label1 means
        // adjusting this rectangle too. It starts hidden, so Label1 is what shows at first.
        Control x{};
        x.name = "Text1";
        x.kind = ControlKind::TextBox;
        x.rect = {1350, 390, 1740, 220};
        x.font = kBold;
        x.back = colours::kEntryBox;
        x.visible = false;
        x.accessible_name = "年月日";
        return x;
    }(),
    bordered(label("Label2", {}, {3240, 360, 855, 300}), Align::Centre),
    button("Command4", {4200, 120, 1095, 375}, "▲翌月同日", false),
    button("Command5", {4200, 495, 1095, 375}, "▼前月同日", false),
    [] {
        // A picture has no caption to read out, so the accessible name stands in for it.
        Control x{};
        x.name = "Image1";
        x.kind = ControlKind::Picture;
        x.rect = {1920, 760, 510, 480};
        x.back = colours::kArrowBackground;
        x.accessible_name = "↓";
        return x;
    }(),
    // The result
    main_caption("Label11", {105, 1395, 1215, 255}, "パルボ："),
    bordered(label("Label3", {}, {1320, 1320, 2415, 375}), Align::Left, kResultFont),
    bordered(label("Label4", {}, {3840, 1320, 1095, 375}), Align::Centre, kResultFont),
    frame("ReasonsFrame", {120, 1920, 4815, 1815}, "休日内容", colours::kMainWindow),
    label("Label5", "ReasonsFrame", {120, 240, 4575, 255}),
    label("Label6", "ReasonsFrame", {120, 540, 4575, 255}),
    label("Label7", "ReasonsFrame", {120, 840, 4575, 255}),
    label("Label8", "ReasonsFrame", {120, 1140, 4575, 255}),
    label("Label9", "ReasonsFrame", {120, 1440, 4575, 255}),
    // The settings on show
    frame("DayClassesFrame", {5040, 1920, 1095, 1335}, "休日設定", colours::kMainWindow),
    hidden(label("Label12", "DayClassesFrame", {120, 240, 855, 255}, " 土曜日")),
    hidden(label("Label13", "DayClassesFrame", {120, 500, 855, 255}, " 日曜日")),
    hidden(label("Label14", "DayClassesFrame", {120, 750, 855, 255}, " 祝祭日")),
    hidden(label("Label15", "DayClassesFrame", {120, 1000, 855, 255}, " 1/1～1/3")),
    frame("YearsFrame", {5160, 3360, 855, 615}, "年表示", colours::kMainWindow),
    [] {
        // Built by hand because bordered() would also draw a line around it. The caption starts
        // empty.
        Control c = label("Label19", "YearsFrame", {120, 280, 550, 255});
        c.align = Align::Centre;
        c.font = kBold;
        return c;
    }(),
    // How to type
    frame("InstructionsFrame", {120, 3840, 3315, 1455}, {}, colours::kMainWindow),
    label("Label18", "InstructionsFrame", {60, 165, 3165, 195}, " ● 年月日は西暦8桁 OR 元号6桁"),
    label("Label17", "InstructionsFrame", {60, 360, 3165, 285}, " 　     例： 20190901  OR R010901"),
    label("Label16", "InstructionsFrame", {60, 645, 3165, 285}, " ● 入力+ｴﾝﾀｰで計算表示されます。"),
    label("Label21", "InstructionsFrame", {60, 930, 3165, 225}, " ● ▼▲は前月／翌月での同日で計算｡"),
    label("Label22", "InstructionsFrame", {60, 1150, 3165, 225}, " 　  月末で入力すると以後月末で計算。"),
    button("Command1", {5040, 4425, 975, 375}, "ﾘｾｯﾄ"),
    button("Command2", {5040, 4800, 975, 375}, "終了"),
};

// An entry's place in the menu comes from its parent's name: empty puts it on the bar, "M3" puts
// it in that drop-down.
constexpr MenuEntry menu_entry(std::string_view name, std::string_view parent, std::string_view caption,
                               std::string_view shortcut = {}) {
    MenuEntry entry;
    entry.name = name;
    entry.parent = parent;
    entry.caption = caption;
    entry.shortcut = shortcut;
    // An empty caption is what makes a separator, as for M32, so an ordinary entry must never be
    // given an empty one.
    entry.separator = caption.empty();
    return entry;
}

// Needed for a bar entry that has children; without it, as with M1, the entry is marked as opening
// no menu.
constexpr MenuEntry drop_down(MenuEntry entry) {
    entry.opens_menu = true;
    return entry;
}

const MenuEntry kHongamenMenu[] = {
    menu_entry("M1", {}, "設定(&S)"),
    drop_down(menu_entry("M3", {}, "ﾍﾙﾌﾟ(&H)")),
    menu_entry("M31", "M3", "説明(&H)", "Ctrl+H"),
    menu_entry("M32", "M3", {}),
    menu_entry("M33", "M3", "ﾊﾞｰｼﾞｮﾝ情報(&V)", "Ctrl+V"),
};

// Covers the entry box and all four buttons, in an order independent of the creation order above.
// A new control that takes the focus has to be added here as well.
const std::string_view kHongamenTabs[] = {"Text1", "Command1", "Command4", "Command5", "Command2"};

// Check boxes and options get the same background as the frames around them, so they blend into
// the frame instead of showing the dialog's colour.
constexpr Control settings_control(std::string_view name, ControlKind kind, std::string_view container,
                                   TwipsRect rect, std::string_view caption) {
    return [&] {
        Control x{};
        x.name = name;
        x.kind = kind;
        x.container = container;
        x.rect = rect;
        x.caption = caption;
        x.back = colours::kSettingsControls;
        return x;
    }();
}

// Option1 and Option2 form one radio group because they share YearsFrame; moving one to another
// container would split the group.
const Control kJogaiControls[] = {
    frame("DayClassesFrame", {120, 120, 1335, 1815}, "休日設定", colours::kSettingsControls),
    settings_control("Check1", ControlKind::CheckBox, "DayClassesFrame", {120, 360, 1095, 255}, "土曜日"),
    settings_control("Check2", ControlKind::CheckBox, "DayClassesFrame", {120, 720, 1095, 255}, "日曜日"),
    settings_control("Check3", ControlKind::CheckBox, "DayClassesFrame", {120, 1080, 1095, 255}, "祝祭日"),
    settings_control("Check4", ControlKind::CheckBox, "DayClassesFrame", {120, 1440, 1095, 255}, "1/1～1/3"),
    frame("YearsFrame", {120, 2160, 1335, 795}, "年表示", colours::kSettingsControls),
    settings_control("Option1", ControlKind::OptionButton, "YearsFrame", {120, 240, 855, 180}, "西暦"),
    settings_control("Option2", ControlKind::OptionButton, "YearsFrame", {120, 480, 855, 180}, "元号"),
    button("Command1", {1680, 2040, 855, 375}, "ＯＫ"),
    button("Command2", {1680, 2520, 855, 375}, "ｷｬﾝｾﾙ"),
    [] {
        // Fills the space to the right of DayClassesFrame, which ends at 120 + 1335 = 1455, and
        // ends at 240 + 1560 = 1800, above the first button at 2040. A longer note must still fit
        // there once its lines are broken.
        Control x{};
        x.name = "FixedClassesNote";
        x.kind = ControlKind::Label;
        x.rect = {1560, 240, 1020, 1560};
        x.on_demand = true;
        x.wraps = true;
        return x;
    }(),
};

// Starts at the button that has the first focus, then runs through the options and takes the check
// boxes from the bottom up.
const std::string_view kJogaiTabs[] = {"Command1", "Command2", "Option1", "Option2",
                                       "Check4",   "Check3",   "Check2",  "Check1"};

constexpr Control panel(std::string_view name, TwipsRect rect) {
    return [&] {
        Control x{};
        x.name = name;
        x.kind = ControlKind::TextPanel;
        x.rect = rect;
        x.back = colours::kReferencePanel;
        return x;
    }();
}

// Label2 spans 120 to 255, where Label1 begins, and both have the same top and height, so the two
// look like one panel. Change their rectangles together.
const Control kSetsumeiControls[] = {
    panel("Label1", {255, 120, 5160, 6855}),
    // Label2 widens the yellow panel to the left, so the text has a margin.
    panel("Label2", {120, 120, 135, 6855}),
    button("Command2", {240, 7080, 1335, 375}, "祝祭日確認"),
    button("Command1", {4560, 7080, 855, 375}, "閉じる"),
};
const std::string_view kSetsumeiTabs[] = {"Command1", "Command2"};

// For a control whose font differs from its window's when its builder takes no font.
Control with_font(Control c, Font font) {
    c.font = font;
    return c;
}

// The window's font is the fixed-pitch one, which the panel takes over by naming none; the button
// is set back to the proportional font.
const Control kSaijitsuControls[] = {
    panel("Label1", {120, 120, 5415, 3855}),
    with_font(button("Command1", {4680, 4080, 735, 375}, "閉じる"), kPlain),
};
const std::string_view kSaijitsuTabs[] = {"Command1"};

// Only the text colour is set. With no background the window's dark blue shows through, which the
// yellow needs to be readable.
constexpr Control yellow(std::string_view name, TwipsRect rect, std::string_view caption,
                         std::optional<Font> font = std::nullopt) {
    return [&] {
        Control x{};
        x.name = name;
        x.kind = ControlKind::Label;
        x.rect = rect;
        x.caption = caption;
        x.font = font;
        x.fore = colours::kVersionText;
        return x;
    }();
}

const Control kVerControls[] = {
    yellow("Label1", {240, 240, 1815, 255}, "パルボ", kBold),
    yellow("Label2", {720, 600, 1815, 255}, "Version ： ３．２０", kBold),
    yellow("Label3", {2280, 240, 1335, 255}, "For Windows"),
    yellow("Label4", {960, 960, 2055, 255}, "© パルボ開発チーム"),
    button("Command1", {3120, 600, 735, 375}, "閉じる"),
};
const std::string_view kVerTabs[] = {"Command1"};

}  // namespace

// The ＭＳ and Ｐ are full-width letters, as in the fonts' Japanese family names; half-width ones
// would be a different name to a font lookup.
std::string_view family_name(FontFace face) {
    return face == FontFace::MsGothic ? std::string_view("ＭＳ ゴシック") : std::string_view("ＭＳ Ｐゴシック");
}

// Names are unique only within one form: every window has a Command1. The pointer leads into the
// form's static table, so it stays valid and must not be freed. If a name occurred twice, the
// first in creation order would win.
const Control* Form::control(std::string_view wanted) const {
    for (const Control& c : controls)
        if (c.name == wanted) return &c;
    return nullptr;
}

// The static is built on the first call and lives until the program ends, so callers may keep the
// reference. The client area is 6345 by 5385 twips, 423 by 359 pixels at 96 dpi.
const Form& HONGAMEN() {
    static const Form form{.name = "HONGAMEN",
                           .title = "パルボ",
                           .client_width = 6345,
                           .client_height = 5385,
                           .font = kPlain,
                           .back = colours::kMainWindow,
                           .controls = kHongamenControls,
                           .menu = kHongamenMenu,
                           .tab_order = kHongamenTabs,
                           .first_focus = {}};  // the activation gives it
    return form;
}

// The focus opens on Command1, the OK button, so Enter presses it at once. `modal` keeps its
// default of false, unlike in the three windows below.
const Form& JOGAI() {
    static const Form form{.name = "JOGAI",
                           .title = "設定",
                           .client_width = 2700,
                           .client_height = 3105,
                           .font = kPlain,
                           .back = colours::kSettingsDialog,
                           .controls = kJogaiControls,
                           .menu = {},
                           .tab_order = kJogaiTabs,
                           .first_focus = "Command1"};
    return form;
}

const Form& SETSUMEI() {
    static const Form form{.name = "SETSUMEI",
                           .title = "説明",
                           .client_width = 5520,
                           .client_height = 7560,
                           .font = kPlain,
                           .back = colours::kReferenceWindow,
                           .controls = kSetsumeiControls,
                           .menu = {},
                           .tab_order = kSetsumeiTabs,
                           .first_focus = "Command1",
                           .modal = true};
    return form;
}

// The only form with the fixed-pitch font as its window font; any control added without a font of
// its own takes it too.
const Form& SAIJITSU() {
    static const Form form{.name = "SAIJITSU",
                           .title = "祝祭日確認",
                           .client_width = 5655,
                           .client_height = 4530,
                           .font = Font{FontFace::MsGothic, 9, false},
                           .back = colours::kReferenceWindow,
                           .controls = kSaijitsuControls,
                           .menu = {},
                           .tab_order = kSaijitsuTabs,
                           .first_focus = "Command1",
                           .modal = true};
    return form;
}

// Labels here rely on this background for contrast, so the two version colours should be changed
// as a pair.
const Form& VER() {
    static const Form form{.name = "VER",
                           .title = "ﾊﾞｰｼﾞｮﾝ情報",
                           .client_width = 4005,
                           .client_height = 1305,
                           .font = kPlain,
                           .back = colours::kVersionWindow,
                           .controls = kVerControls,
                           .menu = {},
                           .tab_order = kVerTabs,
                           .first_focus = "Command1",
                           .modal = true};
    return form;
}

}  // namespace parubo::forms
