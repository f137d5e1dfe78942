/*
 * Describes five windows as plain data: each function fills a FormSpec with a size, colours and a
 * list of ControlSpecs, and creates no window itself. The helpers label() and kind() set the
 * common fields, and the functions then change single fields before they append the control. The
 * order of the list carries meaning, since it gives the tab order and the neighbours a screen
 * reader goes by. Names and ids are the link to the code that handles the windows, so a control
 * renamed here has to be renamed there too.
 */
#include "layouts.h"

namespace parubo::win32 {

namespace {

constexpr COLORREF kMainWindow = RGB(192, 255, 192);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kEntryBox = RGB(192, 255, 255);
constexpr COLORREF kSettingsDialog = RGB(255, 224, 192);
constexpr COLORREF kSettingsControls = RGB(255, 255, 192);
constexpr COLORREF kReferenceWindow = RGB(192, 192, 255);
constexpr COLORREF kReferencePanel = RGB(255, 255, 192);
constexpr COLORREF kVersionWindow = RGB(0, 0, 192);
constexpr COLORREF kVersionText = RGB(255, 255, 0);

constexpr FontSpec kDefault{};
constexpr FontSpec pgothic(double points, bool bold = false) { return FontSpec{L"ＭＳ Ｐゴシック", points, bold}; }
// ＭＳ ゴシック is the fixed-width face, ＭＳ Ｐゴシック above the proportional one.
constexpr FontSpec gothic(double points, bool bold = false) { return FontSpec{L"ＭＳ ゴシック", points, bold}; }

// Positions and sizes are in twips, 1440 to the inch or 15 to a pixel at 96 dpi. For a control
// that names a frame they count from the frame's corner, not the window's.
ControlSpec label(std::string name, std::wstring caption, int l, int t, int w, int h, COLORREF background = kWhite) {
    ControlSpec c;
    c.name = std::move(name);
    c.caption = std::move(caption);
    c.left = l, c.top = t, c.width = w, c.height = h;
    c.background = background;
    return c;
}

// Starts from a label without a background colour and then sets what differs.
ControlSpec kind(Kind k, std::string name, std::wstring caption, int l, int t, int w, int h, int id) {
    ControlSpec c = label(std::move(name), std::move(caption), l, t, w, h, kNoColour);
    c.kind = k;
    c.id = id;
    // Everything but a frame can be reached with Tab, unless the caller switches it off
    // afterwards.
    c.tab_stop = k != Kind::Frame;
    return c;
}

}  // namespace

FormSpec hongamen_layout() {
    // 6345 by 5385 twips come to 423 by 359 pixels at 96 dpi.
    FormSpec f{L"HONGAMEN", L"パルボ", 6345, 5385, kMainWindow, kDefault, {}};
    auto& c = f.controls;
    ControlSpec label10 = label("Label10", L"年月日：", 105, 405, 1215, 255, kNoColour);
    label10.align = Align::Right;
    c.push_back(label10);
    // The date box comes right after its label: Narrator names it by the
    // label before it, and it lies above Label1.
    ControlSpec text1 = kind(Kind::Edit, "Text1", L"", 1350, 390, 1740, 220, kIdText1);
    // Text1 spans 1350 to 3090 across and 390 to 610 down, inside Label1's 1320 to 3135 and 360 to
    // 660, so the label's border stays visible around the box.
    text1.background = kEntryBox;
    text1.font = pgothic(9, true);
    text1.visible = false;
    c.push_back(text1);
    ControlSpec label1 = label("Label1", L"", 1320, 360, 1815, 300);
    // push_back stores a copy, so the fields have to be set before it; a later change to the local
    // would be lost.
    label1.border = true, label1.align = Align::Centre, label1.font = pgothic(9.75), label1.id = kIdLabel1;
    c.push_back(label1);
    ControlSpec label2 = label("Label2", L"", 3240, 360, 855, 300);
    label2.border = true, label2.align = Align::Centre;
    c.push_back(label2);
    ControlSpec image1 = kind(Kind::Picture, "Image1", L"", 1920, 760, 510, 480, 0);
    // kind() has made the picture a tab stop, which it must not be: it takes no input.
    image1.tab_stop = false;
    c.push_back(image1);
    ControlSpec label11 = label("Label11", L"パルボ：", 105, 1395, 1215, 255, kNoColour);
    label11.align = Align::Right;
    c.push_back(label11);
    ControlSpec label3 = label("Label3", L"", 1320, 1320, 2415, 375);
    label3.border = true, label3.font = pgothic(11.25, true);
    c.push_back(label3);
    ControlSpec label4 = label("Label4", L"", 3840, 1320, 1095, 375);
    label4.border = true, label4.align = Align::Centre, label4.font = pgothic(11.25, true);
    c.push_back(label4);
    for (int i = 0; i < 5; ++i) {
        // Label5 to Label9, 300 twips apart. The last starts at 240 + 300 * 4 = 1440 and ends at
        // 1695, inside Frame1's height of 1815; a sixth line would not fit.
        ControlSpec reason = label("Label" + std::to_string(5 + i), L"", 120, 240 + 300 * i, 4575, 255);
        reason.frame = "Frame1";
        c.push_back(reason);
    }
    const wchar_t* classes[] = {L" 土曜日", L" 日曜日", L" 祝祭日", L" 1/1～1/3"};
    const int class_tops[] = {240, 500, 750, 1000};
    for (int i = 0; i < 4; ++i) {
        // Label12 to Label15, one for each class and hidden at first. The last ends at 1000 + 255
        // = 1255, within Frame2's 1335.
        ControlSpec shown = label("Label" + std::to_string(12 + i), classes[i], 120, class_tops[i], 855, 255);
        shown.frame = "Frame2";
        shown.visible = false;
        c.push_back(shown);
    }
    ControlSpec label19 = label("Label19", L"", 120, 280, 550, 255);
    label19.frame = "Frame3", label19.align = Align::Centre, label19.font = pgothic(9, true);
    c.push_back(label19);
    // The arrays belong together by index, and the names are not in number order: the third line
    // is Label16, the fourth Label21.
    const char* instruction_names[] = {"Label18", "Label17", "Label16", "Label21", "Label22"};
    const wchar_t* instructions[] = {L" ● 年月日は西暦8桁 OR 元号6桁", L" 　     例： 20190901  OR R010901",
                                     L" ● 入力+ｴﾝﾀｰで計算表示されます。", L" ● ▼▲は前月／翌月での同日で計算｡",
                                     L" 　  月末で入力すると以後月末で計算。"};
    // The first four lines follow each other without a gap: 165 + 195 = 360, 360 + 285 = 645, 645
    // + 285 = 930.
    const int instruction_tops[] = {165, 360, 645, 930, 1150};
    const int instruction_heights[] = {195, 285, 285, 225, 225};
    for (int i = 0; i < 5; ++i) {
        ControlSpec line =
            label(instruction_names[i], instructions[i], 60, instruction_tops[i], 3165, instruction_heights[i]);
        line.frame = "Frame4";
        c.push_back(line);
    }
    // Tab order: Text1, ﾘｾｯﾄ, ▲, ▼, 終了.
    c.push_back(kind(Kind::Button, "Command1", L"ﾘｾｯﾄ", 5040, 4425, 975, 375, kIdCommand1));
    // The two month buttons touch: 120 + 375 = 495, the top of the next one.
    c.push_back(kind(Kind::Button, "Command4", L"▲翌月同日", 4200, 120, 1095, 375, kIdCommand4));
    c.push_back(kind(Kind::Button, "Command5", L"▼前月同日", 4200, 495, 1095, 375, kIdCommand5));
    c.push_back(kind(Kind::Button, "Command2", L"終了", 5040, 4800, 975, 375, kIdCommand2));
    ControlSpec frame1 = kind(Kind::Frame, "Frame1", L"休日内容", 120, 1920, 4815, 1815, 0);
    ControlSpec frame2 = kind(Kind::Frame, "Frame2", L"休日設定", 5040, 1920, 1095, 1335, 0);
    ControlSpec frame3 = kind(Kind::Frame, "Frame3", L"年表示", 5160, 3360, 855, 615, 0);
    ControlSpec frame4 = kind(Kind::Frame, "Frame4", L"", 120, 3840, 3315, 1455, 0);
    // The frames come after the controls that name them, so the list is not in parent-first order.
    // The loop goes over pointers to change the locals before they are copied in.
    for (ControlSpec* frame : {&frame1, &frame2, &frame3, &frame4}) {
        frame->background = kMainWindow;
        c.push_back(*frame);
    }
    return f;
}

FormSpec jogai_layout() {
    FormSpec f{L"JOGAI", L"設定", 2700, 3105, kSettingsDialog, kDefault, {}};
    auto& c = f.controls;
    // Tab order: ＯＫ, ｷｬﾝｾﾙ, the option group, then the boxes from the bottom.
    c.push_back(kind(Kind::Button, "Command1", L"ＯＫ", 1680, 2040, 855, 375, kIdCommand1));
    c.push_back(kind(Kind::Button, "Command2", L"ｷｬﾝｾﾙ", 1680, 2520, 855, 375, kIdCommand2));
    ControlSpec option1 = kind(Kind::OptionButton, "Option1", L"西暦", 120, 240, 855, 180, kIdOption1);
    // Starts the option group, so the arrow keys move between the two options while Tab enters the
    // group as one stop.
    option1.group = true;
    ControlSpec option2 = kind(Kind::OptionButton, "Option2", L"元号", 120, 480, 855, 180, kIdOption2);
    // Only Option1 starts as a tab stop, or Tab would halt twice in the same group.
    option2.tab_stop = false;
    for (ControlSpec* option : {&option1, &option2}) {
        option->frame = "Frame2";
        option->background = kSettingsControls;
        c.push_back(*option);
    }
    // Four arrays read by the same index. Name and id must stay paired, since the dialog works out
    // the box name from the id: kIdCheck3 leads to "Check3".
    const char* names[] = {"Check4", "Check3", "Check2", "Check1"};
    const wchar_t* captions[] = {L"1/1～1/3", L"祝祭日", L"日曜日", L"土曜日"};
    const int tops[] = {1440, 1080, 720, 360};
    const int ids[] = {kIdCheck4, kIdCheck3, kIdCheck2, kIdCheck1};
    for (int i = 0; i < 4; ++i) {
        ControlSpec box = kind(Kind::CheckBox, names[i], captions[i], 120, tops[i], 1095, 255, ids[i]);
        box.frame = "Frame1";
        box.background = kSettingsControls;
        // The first box opens a new group, which ends the option group before it.
        box.group = i == 0;
        c.push_back(box);
    }
    ControlSpec frame1 = kind(Kind::Frame, "Frame1", L"休日設定", 120, 120, 1335, 1815, 0);
    ControlSpec frame2 = kind(Kind::Frame, "Frame2", L"年表示", 120, 2160, 1335, 795, 0);
    for (ControlSpec* frame : {&frame1, &frame2}) {
        frame->background = kSettingsControls;
        c.push_back(*frame);
    }
    return f;
}

FormSpec setsumei_layout() {
    FormSpec f{L"SETSUMEI", L"説明", 5520, 7560, kReferenceWindow, kDefault, {}};
    auto& c = f.controls;
    c.push_back(label("Label1", L"", 255, 120, 5160, 6855, kReferencePanel));
    c.push_back(kind(Kind::Button, "Command1", L"閉じる", 4560, 7080, 855, 375, kIdCommand1));
    // A strip in the panel's colour that ends at 120 + 135 = 255, where Label1 begins, so it looks
    // like a left margin to the text.
    c.push_back(label("Label2", L"", 120, 120, 135, 6855, kReferencePanel));
    c.push_back(kind(Kind::Button, "Command2", L"祝祭日確認", 240, 7080, 1335, 375, kIdCommand2));
    return f;
}

FormSpec saijitsu_layout() {
    FormSpec f{L"SAIJITSU", L"祝祭日確認", 5655, 4530, kReferenceWindow, gothic(9), {}};
    auto& c = f.controls;
    ControlSpec panel = label("Label1", L"", 120, 120, 5415, 3855, kReferencePanel);
    // The panel sets the font itself, since label() leaves it at the default.
    panel.font = gothic(9);
    c.push_back(panel);
    c.push_back(kind(Kind::Button, "Command1", L"閉じる", 4680, 4080, 735, 375, kIdCommand1));
    return f;
}

FormSpec ver_layout() {
    FormSpec f{L"VER", L"ﾊﾞｰｼﾞｮﾝ情報", 4005, 1305, kVersionWindow, kDefault, {}};
    auto& c = f.controls;
    // The version texts share one look, and only place, size and font vary.
    auto yellow = [](std::string name, std::wstring text, int l, int t, int w, int h, FontSpec font) {
        ControlSpec y = label(std::move(name), std::move(text), l, t, w, h, kNoColour);
        y.text_colour = kVersionText;
        y.font = font;
        return y;
    };
    c.push_back(yellow("Label1", L"パルボ", 240, 240, 1815, 255, pgothic(9, true)));
    c.push_back(yellow("Label2", L"Version ： ３．２０", 720, 600, 1815, 255, pgothic(9, true)));
    c.push_back(yellow("Label3", L"For Windows", 2280, 240, 1335, 255, kDefault));
    c.push_back(yellow("Label4", L"© パルボ開発チーム", 960, 960, 2055, 255, kDefault));
    c.push_back(kind(Kind::Button, "Command1", L"閉じる", 3120, 600, 735, 375, kIdCommand1));
    return f;
}

}  // namespace parubo::win32
