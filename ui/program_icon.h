#pragma once
// The program's icon (the calendar page of packaging/icons), built into the
// program as a Qt resource.
#include <QIcon>

namespace parubo::ui {

// The icon at 16, 32 and 48 px, each drawn for its size (16 and 32 pixel by
// pixel), and at 64 and 128 px for a desktop scaled to 200 %. Larger sizes
// come from the icon theme the package installs; every size given here is
// decoded and sent to the window manager at start.
QIcon program_icon();

// Gives the icon to every window of the program: call once after the
// QApplication exists.
void install_program_icon();

}  // namespace parubo::ui
