#pragma once
// What the Windows window says when it refuses its command line, or a
// closed-days or holidays file the command line names: in Japanese, as
// every message of the window is, whatever the language of Windows.
#include <string>

#include "start_options.h"

namespace parubo::win32 {

// The Japanese text of `refusal`. `options` are the options read, when the
// refusal came from reading the files they name; null for a command line
// that could not be read.
std::string start_refusal_text(const ui::StartOptions* options, const ui::StartOptionsError& refusal);

}  // namespace parubo::win32
