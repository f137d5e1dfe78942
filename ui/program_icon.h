#pragma once
// The program's icon (the calendar page of packaging/icons), built into the
// program as a Qt resource.
#include <QIcon>

namespace parubo::ui {

// The icon at every size drawn for it; the small ones are drawn pixel by
// pixel, so no size is scaled from another.
QIcon program_icon();

// Gives the icon to every window of the program: call once after the
// QApplication exists.
void install_program_icon();

}  // namespace parubo::ui
