#pragma once
// SAIJITSU, the holiday list: the national holiday rules the calendar applies,
// in a fixed-pitch font so that the colons line up.
#include "reference_window.h"

namespace parubo::ui {

class ActivationTracker;

class SAIJITSU : public ReferenceWindow {
    Q_OBJECT
public:
    // With `other_list`, that list (CR LF lines, of the calendar in force)
    // in a panel that scrolls, instead of the fixed text.
    SAIJITSU(ActivationTracker& activation, QWidget* opener, const QString& other_list = {});
};

}  // namespace parubo::ui
