// パルボ for Windows: finds the payment business day for a due date.
#include <windows.h>

#include <shellapi.h>

#include <string>
#include <vector>

#include "program.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    int count = 0;
    wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::wstring> arguments;
    for (int i = 1; words && i < count; ++i) arguments.emplace_back(words[i]);
    if (words) LocalFree(words);
    return parubo::win32::run_program(arguments);
}
