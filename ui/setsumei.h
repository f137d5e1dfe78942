#pragma once
// SETSUMEI, the explanation window: what the program is for, an example and
// its features, and a button that opens the holiday list.
#include "reference_window.h"

namespace parubo::ui {

class ActivationTracker;

class SETSUMEI : public ReferenceWindow {
    Q_OBJECT
public:
    // `holiday_list`: the list the holiday list window shows instead of its
    // fixed text, for a calendar other than the window's own.
    SETSUMEI(ActivationTracker& activation, QWidget* opener, QString holiday_list = {});

private:
    void open_holiday_list();

    ActivationTracker& activation_;
    QString holiday_list_;
    QLabel* Label1 = nullptr;
};

}  // namespace parubo::ui
