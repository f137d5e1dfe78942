#pragma once
#include <cstdio>

namespace parubo {

// Flushes a written file through to the disk, so a rename that follows it
// never exposes a file whose content is still only in memory. The one place
// that calls the operating system directly.
bool flush_to_disk(std::FILE* file);

}  // namespace parubo
