#pragma once
// SAIJITSU, the holiday list: the national holiday rules the calendar applies,
// in a fixed-pitch font so that the colons line up.
#include "reference_window.h"

namespace parubo::ui {

class ActivationTracker;

class SAIJITSU : public ReferenceWindow {
    Q_OBJECT
public:
    SAIJITSU(ActivationTracker& activation, QWidget* opener);
};

}  // namespace parubo::ui
