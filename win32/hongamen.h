#pragma once
// HONGAMEN, the main window: the date box, the results, the settings on
// show, the month buttons, ﾘｾｯﾄ, 終了 and the menu. The engine calculates;
// this window turns Win32 messages into its calls and shows the texts.
#include <string>

#include "dates/month_step.h"
#include "form.h"
#include "window/resolution.h"

namespace parubo::win32 {

class Program;

class HONGAMEN : public Form {
public:
    // Creating the window is its load: MODORI and GETSUMATSU go back to 0.
    explicit HONGAMEN(Program& program);
    HWND open();
    // Loads the settings, shows them, and by MODORI runs Reset or brings
    // back the date box.
    void run_activation();
    void Command1_Click();

protected:
    bool handle(UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) override;

private:
    static LRESULT CALLBACK entry_box_procedure(HWND box, UINT message, WPARAM wparam, LPARAM lparam,
                                                UINT_PTR, DWORD_PTR self);
    bool entry_box_key_down(WPARAM key);
    void start_fresh_entry_if_due();
    void enter_pressed();
    void delete_pressed();
    void label1_clicked();
    void step(StepDirection direction);
    void show_settings_on_display();
    void bring_back_entry_box();
    void disable_month_buttons();
    void show_result_labels(const std::string& label1, const std::string& label2, const ResultLabels& results);
    void open_explanation();
    void draw_arrow(const DRAWITEMSTRUCT& item);

    Program& program_;
    int SAINYURYOKU_ = 1;
    HWND focus_before_leaving_ = nullptr;
};

}  // namespace parubo::win32
