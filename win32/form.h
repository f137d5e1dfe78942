#pragma once
// A window built from a layout in twips: standard controls (STATIC, BUTTON,
// EDIT) placed, coloured and given fonts at the window's own DPI, and placed
// again when the window moves to a monitor of another DPI.
#include <windows.h>

#include <map>
#include <string>
#include <vector>

namespace parubo::win32 {

// Twips to pixels at `dpi`, rounded to the nearest pixel: 15 twips make one
// pixel at 96 dpi.
constexpr int twips_to_px(int twips, int dpi) { return (twips * dpi + 720) / 1440; }

enum class Kind { Label, Button, Edit, Frame, CheckBox, OptionButton, Picture };
enum class Align { Left, Centre, Right };

struct FontSpec {
    const wchar_t* face = L"ＭＳ Ｐゴシック";
    double points = 9;
    bool bold = false;
    bool operator<(const FontSpec& other) const;
};

// The window property that holds a control's name as a global atom.
inline constexpr wchar_t kControlNameProperty[] = L"parubo.name";

inline constexpr COLORREF kNoColour = 0xFFFFFFFF;

// One control. The rectangle is in twips; inside a frame, relative to the
// frame (`frame` names it), else to the window's client area.
struct ControlSpec {
    std::string name;  // the control's name (ASCII), kept as its window property kControlNameProperty
    Kind kind = Kind::Label;
    std::wstring caption;
    int left = 0, top = 0, width = 0, height = 0;
    FontSpec font;
    COLORREF background = kNoColour;  // kNoColour: the window's (or frame's) colour shows through
    COLORREF text_colour = RGB(0, 0, 0);
    Align align = Align::Left;
    bool border = false;
    bool visible = true;
    bool tab_stop = false;
    bool group = false;  // starts a group of option buttons
    std::string frame;   // name of the enclosing frame, "" for none
    int id = 0;          // the control's command id
};

struct FormSpec {
    const wchar_t* window_class;
    std::wstring caption;
    int client_width = 0, client_height = 0;  // twips
    COLORREF background = RGB(255, 255, 255);
    FontSpec font;  // the window's default font
    std::vector<ControlSpec> controls;
};

class Form {
public:
    explicit Form(FormSpec spec) : spec_(std::move(spec)) {}
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // Creates the window and its controls, sized for the DPI of the monitor
    // it opens on. `owner`: the window it stays above, or none.
    HWND create(HWND owner, DWORD style, DWORD ex_style = 0, HMENU menu = nullptr);
    HWND hwnd() const { return hwnd_; }
    HWND control(const std::string& name) const;
    int dpi() const { return dpi_; }
    const FormSpec& spec() const { return spec_; }

    void set_text(const std::string& name, const std::wstring& text);
    std::wstring text(const std::string& name) const;
    void set_visible(const std::string& name, bool visible);
    void set_enabled(const std::string& name, bool enabled);
    void set_align(const std::string& name, Align align);

    // The window procedure shared by every form; forwards to handle().
    static LRESULT CALLBACK window_procedure(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
    static void register_class(const wchar_t* name, HICON icon);

protected:
    // A form's own handling; returns true with *result set when handled.
    virtual bool handle(UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result);
    // A control's colours: the brush it is drawn on.
    HBRUSH control_colours(HDC dc, HWND control);
    virtual void paint_extra(HDC) {}

private:
    void create_controls();
    void place_controls();
    RECT pixel_rect(const ControlSpec& control) const;
    HFONT font(const FontSpec& spec);
    HBRUSH brush(COLORREF colour);
    const ControlSpec* spec_of(HWND control) const;
    void drop_fonts();
    LRESULT dispatch(UINT message, WPARAM wparam, LPARAM lparam);

    FormSpec spec_;
    HWND hwnd_ = nullptr;
    int dpi_ = 96;
    std::map<std::string, HWND> controls_;
    std::map<FontSpec, HFONT> fonts_;
    std::map<COLORREF, HBRUSH> brushes_;
};

// The DPI of a window's monitor (96 where the system cannot say).
int window_dpi(HWND hwnd);

}  // namespace parubo::win32
