#pragma once
// VER, the version window: the program's name, version and makers.
#include "reference_window.h"

namespace parubo::ui {

class ActivationTracker;

class VER : public ReferenceWindow {
    Q_OBJECT
public:
    VER(ActivationTracker& activation, QWidget* opener);
};

}  // namespace parubo::ui
