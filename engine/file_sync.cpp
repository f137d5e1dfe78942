/*
 * Empties the stdio buffer first, because the system call covers only data already handed to the
 * system.
 */
#include "file_sync.h"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace parubo {

bool flush_to_disk(std::FILE* file) {
    if (std::fflush(file) != 0) return false;
#ifdef _WIN32
    return _commit(_fileno(file)) == 0;
#else
    return fsync(fileno(file)) == 0;
#endif
}

}  // namespace parubo
