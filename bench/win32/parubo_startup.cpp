// parubo.exe's own start, ending once its main window has painted its first
// frame: the program measured against the floor.
#include <windows.h>

#include "program.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) { return parubo::win32::run_program({}, true); }
