#include "form.h"

#include <cmath>
#include <tuple>

namespace parubo::win32 {

namespace {

constexpr wchar_t kFormProperty[] = L"parubo.form";
constexpr wchar_t kSpecProperty[] = L"parubo.control";

// SetWindowText on a label, a button and the date box alike; the label's
// window text is what it shows, so Narrator reads exactly that.
const wchar_t* class_of(Kind kind) {
    switch (kind) {
        case Kind::Label:
        case Kind::Picture: return L"STATIC";
        case Kind::Edit: return L"EDIT";
        default: return L"BUTTON";
    }
}

DWORD style_of(const ControlSpec& c) {
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS;
    if (c.visible) style |= WS_VISIBLE;
    if (c.tab_stop) style |= WS_TABSTOP;
    if (c.group) style |= WS_GROUP;
    switch (c.kind) {
        case Kind::Label:
            style |= SS_NOTIFY | SS_NOPREFIX;
            // A label shows its lines as they are, never wrapped.
            style |= c.align == Align::Centre  ? SS_CENTER
                     : c.align == Align::Right ? SS_RIGHT
                                               : SS_LEFTNOWORDWRAP;
            if (c.border) style |= WS_BORDER;
            break;
        case Kind::Picture: style |= SS_OWNERDRAW; break;
        case Kind::Edit: style |= ES_AUTOHSCROLL | (c.align == Align::Centre ? ES_CENTER : ES_LEFT); break;
        case Kind::Button: style |= BS_PUSHBUTTON; break;
        case Kind::Frame: style |= BS_GROUPBOX; break;
        case Kind::CheckBox: style |= BS_AUTOCHECKBOX; break;
        case Kind::OptionButton: style |= BS_AUTORADIOBUTTON; break;
    }
    return style;
}

}  // namespace

bool FontSpec::operator<(const FontSpec& other) const {
    return std::tuple(std::wstring_view(face), points, bold) <
           std::tuple(std::wstring_view(other.face), other.points, other.bold);
}

int window_dpi(HWND hwnd) {
    const UINT dpi = hwnd ? GetDpiForWindow(hwnd) : 0;
    if (dpi) return static_cast<int>(dpi);
    HDC screen = GetDC(nullptr);
    const int system_dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return system_dpi > 0 ? system_dpi : 96;
}

Form::~Form() {
    if (hwnd_) {
        RemovePropW(hwnd_, kFormProperty);
        DestroyWindow(hwnd_);
    }
    drop_fonts();
    for (auto& [colour, brush] : brushes_) DeleteObject(brush);
}

void Form::register_class(const wchar_t* name, HICON icon) {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof window_class;
    window_class.lpfnWndProc = &Form::window_procedure;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    window_class.hIcon = icon;
    window_class.lpszClassName = name;
    RegisterClassExW(&window_class);
}

HWND Form::create(HWND owner, DWORD style, DWORD ex_style, HMENU menu) {
    // Created at 96 dpi first, then sized for the monitor it lands on.
    hwnd_ = CreateWindowExW(ex_style, spec_.window_class, spec_.caption.c_str(), style, CW_USEDEFAULT,
                            CW_USEDEFAULT, 100, 100, owner, menu, GetModuleHandleW(nullptr), this);
    if (!hwnd_) return nullptr;
    dpi_ = window_dpi(hwnd_);
    create_controls();
    RECT frame{0, 0, twips_to_px(spec_.client_width, dpi_), twips_to_px(spec_.client_height, dpi_)};
    AdjustWindowRectExForDpi(&frame, style, menu != nullptr, ex_style, static_cast<UINT>(dpi_));
    SetWindowPos(hwnd_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // With a menu bar that wraps the client area may come out shorter:
    // grow the window by what is missing.
    RECT client;
    GetClientRect(hwnd_, &client);
    const int missing = twips_to_px(spec_.client_height, dpi_) - client.bottom;
    if (missing > 0)
        SetWindowPos(hwnd_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top + missing,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return hwnd_;
}

void Form::create_controls() {
    // Frames last: lowest among their siblings, under the controls they hold.
    for (int pass = 0; pass < 2; ++pass) {
        for (const ControlSpec& c : spec_.controls) {
            if ((c.kind == Kind::Frame) != (pass == 1)) continue;
            HWND control = CreateWindowExW(0, class_of(c.kind), c.caption.c_str(), style_of(c), 0, 0, 10, 10,
                                           hwnd_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(c.id)),
                                           GetModuleHandleW(nullptr), nullptr);
            SetPropW(control, kSpecProperty, reinterpret_cast<HANDLE>(const_cast<ControlSpec*>(&c)));
            // The name as a global atom, so another program (a test, an
            // automation tool) can read it with GetProp and GlobalGetAtomName.
            const ATOM name = GlobalAddAtomW(std::wstring(c.name.begin(), c.name.end()).c_str());
            SetPropW(control, kControlNameProperty, reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(name)));
            controls_[c.name] = control;
        }
    }
    place_controls();
}

RECT Form::pixel_rect(const ControlSpec& c) const {
    int left = c.left, top = c.top;
    if (!c.frame.empty()) {
        for (const ControlSpec& frame : spec_.controls) {
            if (frame.name == c.frame) {
                left += frame.left;
                top += frame.top;
            }
        }
    }
    const int x = twips_to_px(left, dpi_), y = twips_to_px(top, dpi_);
    return RECT{x, y, x + twips_to_px(c.width, dpi_), y + twips_to_px(c.height, dpi_)};
}

void Form::place_controls() {
    drop_fonts();
    for (const ControlSpec& c : spec_.controls) {
        HWND control = controls_.at(c.name);
        const RECT r = pixel_rect(c);
        SetWindowPos(control, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font(c.font)), TRUE);
    }
}

HFONT Form::font(const FontSpec& spec) {
    auto found = fonts_.find(spec);
    if (found != fonts_.end()) return found->second;
    LOGFONTW lf{};
    lf.lfHeight = -static_cast<LONG>(std::lround(spec.points * dpi_ / 72.0));
    lf.lfWeight = spec.bold ? FW_BOLD : FW_NORMAL;
    lf.lfCharSet = SHIFTJIS_CHARSET;
    lf.lfQuality = DEFAULT_QUALITY;
    lstrcpynW(lf.lfFaceName, spec.face, LF_FACESIZE);
    HFONT made = CreateFontIndirectW(&lf);
    fonts_[spec] = made;
    return made;
}

void Form::drop_fonts() {
    for (auto& [spec, font] : fonts_) DeleteObject(font);
    fonts_.clear();
}

HBRUSH Form::brush(COLORREF colour) {
    auto found = brushes_.find(colour);
    if (found != brushes_.end()) return found->second;
    return brushes_[colour] = CreateSolidBrush(colour);
}

HWND Form::control(const std::string& name) const {
    auto found = controls_.find(name);
    return found == controls_.end() ? nullptr : found->second;
}

const ControlSpec* Form::spec_of(HWND control) const {
    return static_cast<const ControlSpec*>(GetPropW(control, kSpecProperty));
}

void Form::set_text(const std::string& name, const std::wstring& text) {
    HWND c = control(name);
    if (!c) return;
    SetWindowTextW(c, text.c_str());
}

std::wstring Form::text(const std::string& name) const {
    HWND c = control(name);
    if (!c) return {};
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(c)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(c, text.data(), static_cast<int>(text.size()))));
    return text;
}

void Form::set_visible(const std::string& name, bool visible) {
    if (HWND c = control(name)) ShowWindow(c, visible ? SW_SHOWNA : SW_HIDE);
}

void Form::set_enabled(const std::string& name, bool enabled) {
    if (HWND c = control(name)) EnableWindow(c, enabled);
}

void Form::set_align(const std::string& name, Align align) {
    HWND c = control(name);
    if (!c) return;
    LONG_PTR style = GetWindowLongPtrW(c, GWL_STYLE) & ~static_cast<LONG_PTR>(ES_CENTER | ES_RIGHT);
    if (align == Align::Centre) style |= ES_CENTER;
    if (align == Align::Right) style |= ES_RIGHT;
    SetWindowLongPtrW(c, GWL_STYLE, style);
    InvalidateRect(c, nullptr, TRUE);
}

HBRUSH Form::control_colours(HDC dc, HWND control) {
    const ControlSpec* c = spec_of(control);
    COLORREF background = spec_.background;
    if (c) {
        // A control that lets its surroundings show through takes the
        // colour of the frame it sits in, or of the window.
        if (c->background != kNoColour) {
            background = c->background;
        } else if (!c->frame.empty()) {
            for (const ControlSpec& frame : spec_.controls)
                if (frame.name == c->frame && frame.background != kNoColour) background = frame.background;
        }
        SetTextColor(dc, c->text_colour);
    }
    SetBkColor(dc, background);
    return brush(background);
}

bool Form::handle(UINT, WPARAM, LPARAM, LRESULT*) { return false; }

LRESULT Form::dispatch(UINT message, WPARAM wparam, LPARAM lparam) {
    LRESULT result = 0;
    if (handle(message, wparam, lparam, &result)) return result;
    switch (message) {
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLOREDIT:
            return reinterpret_cast<LRESULT>(
                control_colours(reinterpret_cast<HDC>(wparam), reinterpret_cast<HWND>(lparam)));
        case WM_ERASEBKGND: {
            HDC dc = reinterpret_cast<HDC>(wparam);
            RECT client;
            GetClientRect(hwnd_, &client);
            FillRect(dc, &client, brush(spec_.background));
            // A frame with a colour of its own fills its inside.
            for (const ControlSpec& c : spec_.controls) {
                if (c.kind != Kind::Frame || c.background == kNoColour) continue;
                const RECT r = pixel_rect(c);
                FillRect(dc, &r, brush(c.background));
            }
            paint_extra(dc);
            return 1;
        }
        case WM_DPICHANGED: {
            dpi_ = HIWORD(wparam);
            const RECT* suggested = reinterpret_cast<const RECT*>(lparam);
            place_controls();
            SetWindowPos(hwnd_, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                         suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
            InvalidateRect(hwnd_, nullptr, TRUE);
            return 0;
        }
        default: break;
    }
    return DefWindowProcW(hwnd_, message, wparam, lparam);
}

LRESULT CALLBACK Form::window_procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_NCCREATE) {
        auto* form = static_cast<Form*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
        form->hwnd_ = hwnd;
        SetPropW(hwnd, kFormProperty, form);
    }
    auto* form = static_cast<Form*>(GetPropW(hwnd, kFormProperty));
    if (!form) return DefWindowProcW(hwnd, message, wparam, lparam);
    if (message == WM_NCDESTROY) {
        RemovePropW(hwnd, kFormProperty);
        form->hwnd_ = nullptr;
        form->controls_.clear();
        return DefWindowProcW(hwnd, message, wparam, lparam);
    }
    return form->dispatch(message, wparam, lparam);
}

}  // namespace parubo::win32
