#include "ver.h"

#include "activation_tracker.h"
#include "forms/windows.h"

namespace parubo::ui {

VER::VER(ActivationTracker& activation, QWidget* opener) : ReferenceWindow(opener, forms::VER()) {
    setObjectName(QStringLiteral("VER"));
    // A close box only: no maximize and no minimize button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    activation.watch(this);
}

}  // namespace parubo::ui
