#include "windows_console.h"

namespace parubo::cli {

// Other systems' streams carry the bytes as they are.
Utf8Console::Utf8Console() = default;
Utf8Console::~Utf8Console() = default;

}  // namespace parubo::cli
