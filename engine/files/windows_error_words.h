#pragma once
// The words for a Windows system error code (what GetLastError gives), in
// English and Japanese. A pure function of the code, so that it is the same
// on every system and can be checked anywhere.
#include <string>

namespace parubo::os {

struct SystemWords {
    std::string english;   // a reason, as the system's words stand in a message
    std::string japanese;  // one whole Japanese sentence
};

// For the codes a load or a save meets (access denied, a file in use, a full
// or write-protected disk, a lost network drive, ...): where POSIX has an
// error of the same meaning, its English words ("Permission denied"), so
// that one translation serves both systems, and its Japanese sentence. Any
// other code: "Windows error" and its number.
SystemWords windows_error_words(unsigned long code);

}  // namespace parubo::os
