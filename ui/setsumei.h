#pragma once
// SETSUMEI, the explanation window: what the program is for, an example and
// its features, and a button that opens the holiday list.
#include "reference_window.h"

namespace parubo::ui {

class ActivationTracker;

class SETSUMEI : public ReferenceWindow {
    Q_OBJECT
public:
    SETSUMEI(ActivationTracker& activation, QWidget* opener);

private:
    void open_holiday_list();

    ActivationTracker& activation_;
    QLabel* Label1 = nullptr;
};

}  // namespace parubo::ui
