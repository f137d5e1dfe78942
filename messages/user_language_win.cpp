#include "message_language.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace parubo::messages {

// A Windows user chooses the language of menus and messages in the system's
// settings; the C library's locale variables are not part of that.
bool user_reads_japanese() { return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_JAPANESE; }

}  // namespace parubo::messages
