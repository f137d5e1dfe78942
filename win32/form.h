#pragma once
// One window of the program made from its layout data (forms/form.h):
// standard controls (STATIC, BUTTON, EDIT) placed, coloured and given
// fonts at the window's own DPI, placed again when it moves to a monitor of
// another DPI, and drawn from the state the window behaviour keeps.
#include <windows.h>

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "forms/form.h"
#include "window_behaviour/answer.h"

namespace parubo::win32 {

// The window property that holds a control's name as a global atom, so that
// another program (a test, an automation tool) reads it with GetProp and
// GlobalGetAtomName.
inline constexpr wchar_t kControlNameProperty[] = L"parubo.name";

// The control id of the n-th control of a form, and of its n-th menu entry.
inline constexpr int kFirstControlId = 100;
inline constexpr int kFirstMenuId = 1000;

class FormWindow {
public:
    // What the window tells its owner: a message it received, before the
    // window's own handling; true with *result set when it is handled.
    using Listener = std::function<bool(FormWindow&, UINT, WPARAM, LPARAM, LRESULT*)>;

    FormWindow(const forms::Form& form, Listener listener);
    ~FormWindow();
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    // Creates the window hidden, sized for the DPI of its monitor and placed
    // beside `owner` (none: where Windows puts new windows). `state` says
    // which text panels scroll.
    HWND create(HWND owner, const behaviour::WindowState& state);
    HWND hwnd() const { return hwnd_; }
    const forms::Form& form() const { return form_; }
    int dpi() const { return dpi_; }

    HWND control(std::string_view name) const;
    // The control's name for a control id or a child window; empty for none.
    std::string_view name_of_id(int id) const;
    std::string_view name_of(HWND child) const;
    std::string_view menu_name_of_id(int id) const;

    // Shows every control as `state` has it: text, visibility, enabled, tick.
    void draw(const behaviour::WindowState& state);
    // Whether draw() is setting the controls (the changes are not the user's).
    bool drawing() const { return drawing_; }

    // The accessible name and description each control was given last.
    std::map<std::string, std::pair<std::string, std::string>> described;

    static void register_class(HICON icon);
    static LRESULT CALLBACK window_procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

private:
    struct Made {
        const forms::Control* spec;
        HWND hwnd;
    };

    void create_controls(const behaviour::WindowState& state);
    HMENU create_menu();
    void place_controls();
    // The window's outer rectangle for the layout's client area at dpi_.
    RECT frame_rect(DWORD style) const;
    // Sizes the window to the layout's client area, where it is not already.
    void fit_frame();
    RECT pixel_rect(const forms::Control& control) const;
    HFONT font(const forms::Font& font);
    HBRUSH brush(forms::Colour colour);
    const forms::Control* spec_of(HWND control) const;
    forms::Colour background_of(const forms::Control& control) const;
    HBRUSH control_colours(HDC dc, HWND control);
    void paint_background(HDC dc);
    void draw_picture(const DRAWITEMSTRUCT& item);
    void draw_panel(const DRAWITEMSTRUCT& item);
    void drop_fonts();
    LRESULT dispatch(UINT message, WPARAM wparam, LPARAM lparam);

    const forms::Form& form_;
    Listener listener_;
    HWND hwnd_ = nullptr;
    HMENU menu_ = nullptr;
    int dpi_ = 96;
    bool drawing_ = false;
    std::vector<Made> controls_;  // in the layout data's order
    std::map<std::tuple<int, double, bool>, HFONT> fonts_;
    std::map<COLORREF, HBRUSH> brushes_;
    std::vector<ATOM> atoms_;  // the controls' names, given back when the window goes
};

COLORREF to_colorref(forms::Colour colour);

}  // namespace parubo::win32
