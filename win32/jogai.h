#pragma once
// JOGAI, the settings dialog: four day classes and the year display, changed
// in memory at once, saved by ＯＫ. It does not block the main window.
#include "form.h"

namespace parubo::win32 {

class Program;

class JOGAI : public Form {
public:
    explicit JOGAI(Program& program);
    HWND open(HWND near_window);

protected:
    bool handle(UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) override;

private:
    void run_activation();
    void box_changed(int id);
    void ok_clicked();
    void cancel_clicked();
    void leave(bool by_button);

    Program& program_;
    bool classes_fixed_ = false;
    bool left_by_button_ = false;
    bool activated_once_ = false;
    HWND focus_before_leaving_ = nullptr;
};

}  // namespace parubo::win32
