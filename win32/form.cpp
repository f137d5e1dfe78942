/*
 * Builds a real window from a form's layout data and keeps its controls in step with the
 * behaviour's state. create() makes the frame, the child controls and their fonts, then calls
 * draw(), which compares each control with the state and changes what differs. Messages reach
 * window_procedure(), which finds the object in the window's user data and passes them to
 * dispatch(); there the listener is asked before the built-in painting, colour and DPI handling.
 * The position of a control in the layout is also its index in controls_ and the offset of its
 * control id, so lookups work in both directions. dpi_ feeds every size in pixels, and so must be
 * set before anything is measured.
 */
#include "form.h"

#include <algorithm>
#include <cmath>

#include "forms/windows.h"
#include "text.h"

namespace parubo::win32 {

namespace {

using forms::ControlKind;

// A control counts as a Tab stop by having its name in the form's tab_order. create_controls()
// uses this both for the creation order and for the style bits, so the two agree.
bool is_tab_stop(const forms::Form& form, std::string_view name) {
    return std::find(form.tab_order.begin(), form.tab_order.end(), name) != form.tab_order.end();
}

// A modal form returns early, so it gets no minimise box even if it has a menu. No WS_VISIBLE
// here: the window is created hidden and somebody else shows it.
DWORD window_style(const forms::Form& form) {
    DWORD style = WS_CAPTION | WS_SYSMENU;
    if (form.modal) return style | WS_POPUP;
    // The main window may be minimised; the settings dialog and the modal
    // windows offer only their close box.
    if (!form.menu.empty()) style |= WS_MINIMIZEBOX;
    return style | WS_OVERLAPPED;
}

}  // namespace

// A COLORREF holds red in its lowest byte: red 255, green 0, blue 0 gives 0x000000FF.
COLORREF to_colorref(forms::Colour colour) { return RGB(colour.red, colour.green, colour.blue); }

// Keeps a reference to the layout, not a copy, so the form must outlive this object. No window
// exists until create() is called.
FormWindow::FormWindow(const forms::Form& form, Listener listener) : form_(form), listener_(std::move(listener)) {}

FormWindow::~FormWindow() {
    if (hwnd_) {
        // With the pointer cleared first, the messages that DestroyWindow sends go to
        // DefWindowProcW and no longer reach the listener of an object being destroyed.
        SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
        DestroyWindow(hwnd_);
    }
    // The fonts and brushes go after the window, since its controls use them until they are
    // destroyed.
    drop_fonts();
    for (auto& [colour, brush] : brushes_) DeleteObject(brush);
    // Global atoms are counted: each GlobalAddAtomW in create_controls() is matched by one delete
    // here.
    for (ATOM atom : atoms_) GlobalDeleteAtom(atom);
}

// Must run before create(), which passes the form's name as the class name. The class has no
// background brush; dispatch() paints the background on WM_ERASEBKGND.
void FormWindow::register_class(HICON icon) {
    // One window class for each form, named as the form ("HONGAMEN", ...).
    for (const wchar_t* name : {L"HONGAMEN", L"JOGAI", L"SETSUMEI", L"SAIJITSU", L"VER"}) {
        WNDCLASSEXW window_class{};
        window_class.cbSize = sizeof window_class;
        window_class.lpfnWndProc = &FormWindow::window_procedure;
        window_class.hInstance = GetModuleHandleW(nullptr);
        window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        window_class.hIcon = icon;
        window_class.lpszClassName = name;
        RegisterClassExW(&window_class);
    }
}

// Returns null if Windows refuses the window. The order matters: menu, first DPI, frame, window,
// real DPI, controls, final size, position, and last the state.
HWND FormWindow::create(HWND owner, const behaviour::WindowState& state) {
    const DWORD style = window_style(form_);
    // The menu comes before frame_rect(), which looks at menu_ to decide whether to leave room for
    // a menu bar.
    if (!form_.menu.empty()) menu_ = create_menu();
    // Made at its size for the system's DPI, and the controls made in their
    // places with their fonts: every later move or resize is another round
    // of layout, which under Wine also goes to the X server.
    dpi_ = static_cast<int>(GetDpiForSystem());
    if (dpi_ <= 0) dpi_ = 96;
    const RECT frame = frame_rect(style);
    const std::wstring class_name = widen(form_.name);
    // `this` travels as the creation parameter, and window_procedure() picks it up at WM_NCCREATE.
    // Just a modal form gets `owner` as its owner window; for another form it serves for the
    // position alone.
    hwnd_ = CreateWindowExW(0, class_name.c_str(), widen(state.title).c_str(), style, CW_USEDEFAULT, CW_USEDEFAULT,
                            frame.right - frame.left, frame.bottom - frame.top, form_.modal ? owner : nullptr, menu_,
                            GetModuleHandleW(nullptr), this);
    if (!hwnd_) return nullptr;
    // The monitor the window landed on may differ from the system DPI. The controls are not made
    // yet, so they are created at the right size straight away, and fit_frame() corrects the outer
    // frame.
    dpi_ = static_cast<int>(GetDpiForWindow(hwnd_));
    if (dpi_ <= 0) dpi_ = 96;
    create_controls(state);
    fit_frame();
    if (owner) {
        // Beside the window that opened it: modal windows centred over it,
        // the settings dialog a little down and to the right.
        RECT near_rect, own;
        GetWindowRect(owner, &near_rect);
        GetWindowRect(hwnd_, &own);
        // A twip is 1/1440 inch, so at 96 DPI these offsets are 40 pixels across and 60 down, and
        // they grow with the DPI.
        int x = near_rect.left + forms::twips_to_pixels(600, dpi_);
        int y = near_rect.top + forms::twips_to_pixels(900, dpi_);
        if (form_.modal) {
            // Half the difference in width is added to the owner's left edge: an owner at 100, 800
            // wide, with a window 400 wide gives 100 + 200 = 300.
            x = near_rect.left + ((near_rect.right - near_rect.left) - (own.right - own.left)) / 2;
            y = near_rect.top + ((near_rect.bottom - near_rect.top) - (own.bottom - own.top)) / 2;
        }
        // A window larger than its owner can come out negative: owner at 50, 300 wide, window 500
        // wide gives 50 - 100 = -50, which is raised to 0.
        SetWindowPos(hwnd_, nullptr, std::max(0, x), std::max(0, y), 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    draw(state);
    return hwnd_;
}

// Builds the bar in one pass over the entries, so a drop-down must stand in the layout before the
// entries that name it as their parent.
HMENU FormWindow::create_menu() {
    HMENU bar = CreateMenu();
    std::map<std::string_view, HMENU> drop_downs;
    for (std::size_t i = 0; i < form_.menu.size(); ++i) {
        const forms::MenuEntry& entry = form_.menu[i];
        HMENU into = entry.parent.empty() ? bar : drop_downs[entry.parent];
        // Looking up a parent that has not been made yet yields a null menu, and the entry is left
        // out.
        if (!into) continue;
        if (entry.separator) {
            AppendMenuW(into, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        std::wstring caption = widen(entry.caption);
        // Windows sets the part after a tab at the right edge of the menu. It is text for the
        // reader; nothing here makes the key work.
        if (!entry.shortcut.empty()) caption += L"\t" + widen(entry.shortcut);
        if (entry.opens_menu) {
            HMENU drop_down = CreatePopupMenu();
            drop_downs[entry.name] = drop_down;
            AppendMenuW(into, MF_POPUP, reinterpret_cast<UINT_PTR>(drop_down), caption.c_str());
        } else {
            // The id is the entry's index in the layout, so separators and drop-downs use up
            // numbers too: a drop-down at index 0 and its first item at index 1 give that item id
            // 1001. menu_name_of_id() relies on this.
            AppendMenuW(into, MF_STRING, static_cast<UINT_PTR>(kFirstMenuId + i), caption.c_str());
        }
    }
    return bar;
}

// Works out a creation order first, then makes each control as a direct child of the window, also
// those that sit in a frame. The ids still follow the layout order, not the creation order.
void FormWindow::create_controls(const behaviour::WindowState& state) {
    // Z order is also Tab order for the dialog navigation: the controls the
    // Tab key visits first, in its order; then the rest, later ones of the
    // layout above earlier ones, so a frame lies under what it holds.
    std::vector<std::size_t> order;
    for (std::string_view name : form_.tab_order)
        for (std::size_t i = 0; i < form_.controls.size(); ++i)
            if (form_.controls[i].name == name) order.push_back(i);
    // The test comes before the decrement, so index 0 is still visited and the unsigned counter
    // does not wrap. Three controls outside the Tab order at 0, 1 and 2 are added as 2, 1, 0.
    for (std::size_t i = form_.controls.size(); i-- > 0;)
        if (!is_tab_stop(form_, form_.controls[i].name)) order.push_back(i);

    // Sized before the first control exists, so that each one is stored at its layout index.
    // Messages that arrive during the loop find empty slots, which control() passes over.
    controls_.assign(form_.controls.size(), Made{nullptr, nullptr});
    std::string_view previous_container;
    bool previous_was_option = false;
    for (std::size_t i : order) {
        const forms::Control& c = form_.controls[i];
        // The state need not know every control. Without an entry the panel does not scroll and
        // the caption comes from the layout.
        const behaviour::ControlState* s = state.find(c.name);
        const bool scrolls = s && s->scrolls;
        const wchar_t* window_class = L"STATIC";
        DWORD style = WS_CHILD | WS_CLIPSIBLINGS;
        if (c.visible && !c.on_demand) style |= WS_VISIBLE;
        if (!c.enabled) style |= WS_DISABLED;
        if (is_tab_stop(form_, c.name)) {
            // Option buttons of one frame are one group, moved through with the arrows.
            const bool same_group = c.kind == ControlKind::OptionButton && previous_was_option &&
                                    c.container == previous_container;
            // A group starts with its first option button, and the others in the same frame get
            // neither bit. With A and B in one frame and C in the next, A and C get both styles
            // and B none, so Tab goes from A's group to C.
            style |= same_group ? 0 : WS_TABSTOP | WS_GROUP;
            previous_was_option = c.kind == ControlKind::OptionButton;
            previous_container = c.container;
        }
        switch (c.kind) {
            case ControlKind::Label:
                // Without SS_NOTIFY a label sends its parent no click messages. SS_NOPREFIX shows
                // an "&" as it is and does not underline the next letter.
                style |= SS_NOTIFY | SS_NOPREFIX;
                if (c.align == forms::Align::Centre) {
                    style |= SS_CENTER;
                } else if (c.align == forms::Align::Right) {
                    style |= SS_RIGHT;
                } else {
                    style |= c.wraps ? SS_LEFT : SS_LEFTNOWORDWRAP;
                }
                // One line, centred vertically, as the layout's labels are.
                if (!c.wraps) style |= SS_CENTERIMAGE;
                if (c.border) style |= WS_BORDER;
                break;
            case ControlKind::Picture: style |= SS_OWNERDRAW; break;
            case ControlKind::TextPanel:
                // Whether a panel scrolls is settled here for the life of the window, because
                // draw() changes texts but not window classes. A scrolling panel is an edit
                // control that paints itself, so draw_panel() is not used for it. It is also given
                // WS_TABSTOP whether or not tab_order names it.
                if (scrolls) {
                    window_class = L"EDIT";
                    style |= ES_MULTILINE | ES_READONLY | WS_VSCROLL | WS_TABSTOP;
                } else {
                    // Drawn line by line at the panel's own line height.
                    style |= SS_OWNERDRAW | SS_NOPREFIX;
                }
                break;
            case ControlKind::TextBox:
                window_class = L"EDIT";
                style |= ES_AUTOHSCROLL | (c.align == forms::Align::Centre ? ES_CENTER : ES_LEFT);
                break;
            case ControlKind::Button: window_class = L"BUTTON", style |= BS_PUSHBUTTON; break;
            case ControlKind::CheckBox: window_class = L"BUTTON", style |= BS_AUTOCHECKBOX; break;
            case ControlKind::OptionButton: window_class = L"BUTTON", style |= BS_AUTORADIOBUTTON; break;
            case ControlKind::Frame: window_class = L"BUTTON", style |= BS_GROUPBOX; break;
        }
        // A text from the state wins over the layout's caption even when it is empty; draw()
        // afterwards puts back the caption of a frame whose text is empty.
        const std::wstring caption = widen(s ? std::string_view(s->text) : c.caption);
        const RECT r = pixel_rect(c);
        HWND made = CreateWindowExW(0, window_class, caption.c_str(), style, r.left, r.top, r.right - r.left,
                                    r.bottom - r.top, hwnd_,
                                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstControlId + i)),
                                    GetModuleHandleW(nullptr), nullptr);
        // Not shown yet: nothing to redraw.
        SendMessageW(made, WM_SETFONT, reinterpret_cast<WPARAM>(font(c.font.value_or(form_.font))), FALSE);
        // The property stores the atom's number in place of a handle. It is also kept in atoms_ so
        // that the destructor can give it back.
        const ATOM name = GlobalAddAtomW(widen(c.name).c_str());
        SetPropW(made, kControlNameProperty, reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(name)));
        atoms_.push_back(name);
        controls_[i] = Made{&c, made};
    }
}

// A control's place in the layout is relative to its frame, but its window is a child of the form,
// so the frame's offset is added, for one level of frame. The sum is made in twips and converted
// once: 300 + 150 twips is 30 pixels at 96 DPI and 45 at 144.
RECT FormWindow::pixel_rect(const forms::Control& c) const {
    int left = c.rect.left, top = c.rect.top;
    if (!c.container.empty()) {
        if (const forms::Control* frame = form_.control(c.container)) {
            left += frame->rect.left;
            top += frame->rect.top;
        }
    }
    const int x = forms::twips_to_pixels(left, dpi_), y = forms::twips_to_pixels(top, dpi_);
    return RECT{x, y, x + forms::twips_to_pixels(c.rect.width, dpi_), y + forms::twips_to_pixels(c.rect.height, dpi_)};
}

// Call it after dpi_ has its new value. The font cache does not record the DPI a font was made
// for, so it has to be emptied or font() would hand back the old sizes.
void FormWindow::place_controls() {
    drop_fonts();
    for (const Made& made : controls_) {
        if (!made.hwnd) continue;
        const RECT r = pixel_rect(*made.spec);
        SetWindowPos(made.hwnd, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(made.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font(made.spec->font.value_or(form_.font))),
                     TRUE);
    }
    fit_frame();
    InvalidateRect(hwnd_, nullptr, TRUE);
}

// The result starts at negative coordinates, because the frame is added outward from a client area
// at 0,0. Callers therefore take right minus left and bottom minus top.
RECT FormWindow::frame_rect(DWORD style) const {
    // The client area as the layout has it, the menu bar and frame around it.
    RECT frame{0, 0, forms::twips_to_pixels(form_.client_width, dpi_),
               forms::twips_to_pixels(form_.client_height, dpi_)};
    // Room is added for a menu bar of one line; fit_frame() deals with a bar that wraps.
    AdjustWindowRectExForDpi(&frame, style, menu_ != nullptr, 0, static_cast<UINT>(dpi_));
    return frame;
}

void FormWindow::fit_frame() {
    const int width = forms::twips_to_pixels(form_.client_width, dpi_);
    const int height = forms::twips_to_pixels(form_.client_height, dpi_);
    RECT client;
    GetClientRect(hwnd_, &client);
    // Does nothing when the size is already right, which spares another round of layout.
    if (client.right == width && client.bottom == height) return;
    const RECT frame = frame_rect(static_cast<DWORD>(GetWindowLongPtrW(hwnd_, GWL_STYLE)));
    SetWindowPos(hwnd_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // A menu bar that wraps onto a second line takes from the client area:
    // the window grows by what is missing.
    GetClientRect(hwnd_, &client);
    // If the layout needs 400 pixels and the wrapped menu leaves 380, the outer height grows by
    // the missing 20.
    if (client.bottom < height)
        SetWindowPos(hwnd_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top + height - client.bottom,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Makes each font once and shares it between controls. The cache owns the handle, so callers must
// not delete it, and it is valid until the next drop_fonts().
HFONT FormWindow::font(const forms::Font& spec) {
    const auto key = std::tuple(static_cast<int>(spec.face), spec.points, spec.bold);
    if (auto found = fonts_.find(key); found != fonts_.end()) return found->second;
    LOGFONTW lf{};
    // A negative height asks for the size of the characters without the extra space above them.
    // With 72 points to the inch, 9 points give -12 at 96 DPI and -18 at 144.
    lf.lfHeight = -static_cast<LONG>(std::lround(spec.points * dpi_ / 72.0));
    lf.lfWeight = spec.bold ? FW_BOLD : FW_NORMAL;
    lf.lfCharSet = SHIFTJIS_CHARSET;
    // The copy is cut to the fixed size of the field and still ends with a null.
    lstrcpynW(lf.lfFaceName, widen(forms::family_name(spec.face)).c_str(), LF_FACESIZE);
    return fonts_[key] = CreateFontIndirectW(&lf);
}

// Clearing the map matters as much as deleting: a handle left behind would be found by font() and
// used again.
void FormWindow::drop_fonts() {
    for (auto& [key, made] : fonts_) DeleteObject(made);
    fonts_.clear();
}

// Colours do not depend on the DPI, so brushes stay until the destructor. They have to last,
// because Windows uses the brush returned for a WM_CTLCOLOR message after the handler has
// finished.
HBRUSH FormWindow::brush(forms::Colour colour) {
    const COLORREF key = to_colorref(colour);
    if (auto found = brushes_.find(key); found != brushes_.end()) return found->second;
    return brushes_[key] = CreateSolidBrush(key);
}

// Null for an unknown name, and for every name once WM_NCDESTROY has emptied controls_.
HWND FormWindow::control(std::string_view name) const {
    for (const Made& made : controls_)
        if (made.spec && made.spec->name == name) return made.hwnd;
    return nullptr;
}

// The reverse of the numbering in create_controls(): id 103 is the control at index 3. Ids below
// the base, such as IDOK and IDCANCEL, and those beyond the last control give an empty name.
std::string_view FormWindow::name_of_id(int id) const {
    const int index = id - kFirstControlId;
    if (index < 0 || index >= static_cast<int>(controls_.size())) return {};
    return form_.controls[static_cast<std::size_t>(index)].name;
}

// Works like name_of_id() with the menu base: id 1002 is the entry at index 2, counted with
// separators and drop-downs.
std::string_view FormWindow::menu_name_of_id(int id) const {
    const int index = id - kFirstMenuId;
    if (index < 0 || index >= static_cast<int>(form_.menu.size())) return {};
    return form_.menu[static_cast<std::size_t>(index)].name;
}

std::string_view FormWindow::name_of(HWND child) const {
    const forms::Control* spec = spec_of(child);
    return spec ? spec->name : std::string_view();
}

// Null for a window that is not one of the form's controls, so callers test the result before
// using it.
const forms::Control* FormWindow::spec_of(HWND child) const {
    for (const Made& made : controls_)
        if (made.hwnd == child) return made.spec;
    return nullptr;
}

void FormWindow::draw(const behaviour::WindowState& state) {
    // Setting the text of an edit box notifies the parent at once, inside the call. The listener
    // can ask drawing() to tell such a change from typing.
    drawing_ = true;
    if (hwnd_) {
        const std::wstring title = widen(state.title);
        // One place more than the length, for the ending null. Cutting the string to the count
        // actually copied removes it again, otherwise the comparison would never match.
        std::wstring shown(static_cast<std::size_t>(GetWindowTextLengthW(hwnd_)) + 1, L'\0');
        shown.resize(static_cast<std::size_t>(GetWindowTextW(hwnd_, shown.data(), static_cast<int>(shown.size()))));
        if (shown != title) SetWindowTextW(hwnd_, title.c_str());
    }
    for (const auto& [name, s] : state.controls) {
        HWND c = control(name);
        // Names in the state that have no control in this form are passed over.
        if (!c) continue;
        const forms::Control& spec = *spec_of(c);
        // Set only what differs: an unchanged text is not redrawn, and the
        // entry box reports no change the user did not make.
        const std::wstring text = widen(spec.kind == ControlKind::Frame && s.text.empty() ? spec.caption : s.text);
        std::wstring shown(static_cast<std::size_t>(GetWindowTextLengthW(c)) + 1, L'\0');
        shown.resize(static_cast<std::size_t>(GetWindowTextW(c, shown.data(), static_cast<int>(shown.size()))));
        if (shown != text) {
            SetWindowTextW(c, text.c_str());
            // draw_panel() reads the window text when it paints, so a panel must be painted again
            // to show the new lines.
            InvalidateRect(c, nullptr, TRUE);
        }
        if (spec.kind == ControlKind::CheckBox || spec.kind == ControlKind::OptionButton) {
            const WPARAM tick = s.checked ? BST_CHECKED : BST_UNCHECKED;
            if (static_cast<WPARAM>(SendMessageW(c, BM_GETCHECK, 0, 0)) != tick) SendMessageW(c, BM_SETCHECK, tick, 0);
        }
        if (static_cast<bool>(IsWindowEnabled(c)) != s.enabled) EnableWindow(c, s.enabled);
        // IsWindowVisible is false for a child of a hidden window whatever the child's own
        // setting, so this comparison means something just while the window itself shows.
        // SW_SHOWNA shows the control without activating it.
        if (static_cast<bool>(IsWindowVisible(c)) != s.visible && IsWindowVisible(hwnd_)) {
            ShowWindow(c, s.visible ? SW_SHOWNA : SW_HIDE);
        } else if (!IsWindowVisible(hwnd_)) {
            // Before the window shows, only the style bit says what will show.
            const LONG_PTR style = GetWindowLongPtrW(c, GWL_STYLE);
            const bool shown_bit = (style & WS_VISIBLE) != 0;
            if (shown_bit != s.visible)
                SetWindowLongPtrW(c, GWL_STYLE, s.visible ? style | WS_VISIBLE : style & ~static_cast<LONG_PTR>(WS_VISIBLE));
        }
    }
    drawing_ = false;
}

// The first colour found wins: the control's own, then that of its frame, then the form's.
forms::Colour FormWindow::background_of(const forms::Control& c) const {
    if (c.back) return *c.back;
    // Transparent: the frame it sits in shows through, or the window.
    if (!c.container.empty())
        if (const forms::Control* frame = form_.control(c.container); frame && frame->back) return *frame->back;
    return form_.back;
}

// The background colour goes behind the letters and the brush fills the rest of the control, so
// both must be the same colour. Without a text colour in the layout the one already set in the DC
// stays.
HBRUSH FormWindow::control_colours(HDC dc, HWND child) {
    const forms::Control* c = spec_of(child);
    const forms::Colour back = c ? background_of(*c) : form_.back;
    SetBkColor(dc, to_colorref(back));
    if (c && c->fore) SetTextColor(dc, to_colorref(*c->fore));
    return brush(back);
}

void FormWindow::paint_background(HDC dc) {
    RECT client;
    GetClientRect(hwnd_, &client);
    // The whole client area is filled first and the frames over it; the other way round the form's
    // colour would cover them. A group box does not fill its own inside, so this is where its
    // colour comes from.
    FillRect(dc, &client, brush(form_.back));
    // A frame with a colour of its own fills its inside.
    for (const forms::Control& c : form_.controls) {
        if (c.kind != ControlKind::Frame || !c.back) continue;
        const RECT r = pixel_rect(c);
        FillRect(dc, &r, brush(*c.back));
    }
}

void FormWindow::draw_picture(const DRAWITEMSTRUCT& item) {
    // The down arrow: black on its own green, drawn for the DPI in force
    // from its shape in 96-dpi pixels.
    HDC dc = item.hDC;
    const RECT r = item.rcItem;
    const forms::Control* spec = spec_of(item.hwndItem);
    FillRect(dc, &r, brush(spec && spec->back ? *spec->back : form_.back));
    // Adding 48, half of 96, rounds to the nearest pixel: 13 at 144 DPI is (1872 + 48) / 96 = 20.
    auto px = [this](int layout_px) { return (layout_px * dpi_ + 48) / 96; };
    HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    const RECT shaft{r.left + px(13), r.top + px(3), r.left + px(21), r.top + px(17)};
    FillRect(dc, &shaft, black);
    // The head starts one layout pixel above the end of the shaft, so no gap opens between them.
    // Its tip at 17 lies in the middle of both the shaft (13 to 21) and the base (5 to 29).
    const POINT head[] = {{r.left + px(5), r.top + px(16)}, {r.left + px(29), r.top + px(16)},
                          {r.left + px(17), r.top + px(29)}};
    HGDIOBJ old_brush = SelectObject(dc, black);
    HGDIOBJ old_pen = SelectObject(dc, GetStockObject(NULL_PEN));
    Polygon(dc, head, 3);
    // The DC is lent by Windows and must go back with the objects it came with. The black brush is
    // a stock object and is not deleted.
    SelectObject(dc, old_pen);
    SelectObject(dc, old_brush);
}

// Paints a panel that does not scroll from its window text, one line for each "\r\n"; long lines
// are not wrapped.
void FormWindow::draw_panel(const DRAWITEMSTRUCT& item) {
    // The panel's lines at the line height the panels were sized for, so
    // the last lines stay inside whatever the font's own spacing.
    HDC dc = item.hDC;
    const forms::Control* spec = spec_of(item.hwndItem);
    if (!spec) return;
    FillRect(dc, &item.rcItem, brush(background_of(*spec)));
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(item.hwndItem)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(item.hwndItem, text.data(), static_cast<int>(text.size()))));
    HGDIOBJ old_font = SelectObject(dc, font(spec->font.value_or(form_.font)));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, spec->fore ? to_colorref(*spec->fore) : GetSysColor(COLOR_WINDOWTEXT));
    const int line_height = forms::twips_to_pixels(forms::kPanelLineHeightTwips, dpi_);
    int y = item.rcItem.top;
    std::size_t start = 0;
    // "AB\r\nCD" draws 0 to 2, moves on to 4, draws 4 to 6 and stops at 8. Because start may equal
    // the size, an empty text passes once with nothing to draw, then stops. Lines that would begin
    // at or below the bottom edge are left out.
    while (start <= text.size() && y < item.rcItem.bottom) {
        std::size_t end = text.find(L"\r\n", start);
        if (end == std::wstring::npos) end = text.size();
        TextOutW(dc, item.rcItem.left, y, text.data() + start, static_cast<int>(end - start));
        y += line_height;
        start = end + 2;
    }
    SelectObject(dc, old_font);
}

LRESULT FormWindow::dispatch(UINT message, WPARAM wparam, LPARAM lparam) {
    LRESULT result = 0;
    // A listener that returns true ends the handling here, and its result goes back to Windows.
    if (listener_ && listener_(*this, message, wparam, lparam, &result)) return result;
    switch (message) {
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLOREDIT:
            return reinterpret_cast<LRESULT>(
                control_colours(reinterpret_cast<HDC>(wparam), reinterpret_cast<HWND>(lparam)));
        // Returning 1 tells Windows that the background is done.
        case WM_ERASEBKGND: paint_background(reinterpret_cast<HDC>(wparam)); return 1;
        case DM_GETDEFID: {
            // Enter presses the push button that has the focus; elsewhere
            // there is no default button.
            HWND focus = GetFocus();
            const forms::Control* spec = focus ? spec_of(focus) : nullptr;
            if (!spec || spec->kind != ControlKind::Button) return 0;
            // The low word carries the id of the button, the high word the mark that there is one.
            return MAKELRESULT(GetDlgCtrlID(focus), DC_HASDEFID);
        }
        case WM_DRAWITEM: {
            const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
            const forms::Control* spec = spec_of(item.hwndItem);
            if (spec && spec->kind == ControlKind::Picture) draw_picture(item);
            if (spec && spec->kind == ControlKind::TextPanel) draw_panel(item);
            return TRUE;
        }
        case WM_DPICHANGED: {
            // dpi_ changes first, since place_controls() measures with it. Of the suggested
            // rectangle the corner alone is used; fit_frame() works out the size from the layout.
            dpi_ = HIWORD(wparam);
            const RECT* suggested = reinterpret_cast<const RECT*>(lparam);
            SetWindowPos(hwnd_, nullptr, suggested->left, suggested->top, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            place_controls();
            return 0;
        }
        default: break;
    }
    return DefWindowProcW(hwnd_, message, wparam, lparam);
}

LRESULT CALLBACK FormWindow::window_procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_NCCREATE) {
        auto* window = static_cast<FormWindow*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
        // CreateWindowExW has not returned yet, but the messages it sends already need hwnd_ in
        // dispatch().
        window->hwnd_ = hwnd;
        // In the window's own user data, not a window property: under Wine
        // every GetProp is a request to the server, and this runs for every
        // message.
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(window));
    }
    auto* window = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    // Some messages arrive before WM_NCCREATE or after the pointer was cleared; they get the
    // default handling.
    if (!window) return DefWindowProcW(hwnd, message, wparam, lparam);
    // The last message a window receives. Forgetting the handle keeps the destructor from
    // destroying the window a second time, and emptying controls_ stops lookups from returning
    // dead child windows.
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        window->hwnd_ = nullptr;
        window->controls_.clear();
        return DefWindowProcW(hwnd, message, wparam, lparam);
    }
    return window->dispatch(message, wparam, lparam);
}

}  // namespace parubo::win32
