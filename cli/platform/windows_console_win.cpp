#include "windows_console.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>

namespace parubo::cli {

// The arguments and file names reach the program as UTF-8 through the
// manifest (parubo-cli.manifest, activeCodePage). The console keeps its own
// code pages, so they are set here and given back at the end: the prompt
// the user returns to shows text as before.
Utf8Console::Utf8Console() : input_code_page_(GetConsoleCP()), output_code_page_(GetConsoleOutputCP()) {
    // Zero when there is no console (output to a pipe or a file).
    if (output_code_page_ != 0) SetConsoleOutputCP(CP_UTF8);
    if (input_code_page_ != 0) SetConsoleCP(CP_UTF8);
    // Output is the same bytes as on other systems: LF, never CR LF. Input
    // stays in text mode so Ctrl+Z still ends what is typed at the console;
    // a CR before LF is dropped by the reader either way.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

Utf8Console::~Utf8Console() {
    if (output_code_page_ != 0) SetConsoleOutputCP(output_code_page_);
    if (input_code_page_ != 0) SetConsoleCP(input_code_page_);
}

}  // namespace parubo::cli
