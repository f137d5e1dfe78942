// Any bytes as SE.DAT. The load must return; when it loads, a save and a
// second load must give back exactly what the program kept, and saving that
// again must write the same bytes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include <unistd.h>

#include "window/module1.h"
#include "window/settings_procedures.h"

namespace {

namespace fs = std::filesystem;
using namespace parubo;

// One folder for the whole run, in memory when the system has /dev/shm, so
// that the save's flush to disk costs nothing.
const fs::path& work_folder() {
    static const fs::path folder = [] {
        std::error_code ec;
        fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        fs::path path = base / ("parubo-fuzz-" + std::to_string(::getpid()));
        fs::remove_all(path, ec);
        fs::create_directories(path);
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(work_folder(), ignored);
        });
        return path;
    }();
    return folder;
}

void write_file(const fs::path& path, const std::uint8_t* data, std::size_t size) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) std::abort();
    if (size != 0 && std::fwrite(data, 1, size, file) != size) std::abort();
    std::fclose(file);
}

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The values a load sets and a save writes.
bool same_kept_values(const Module1& a, const Module1& b) {
    return a.DOYOU == b.DOYOU && a.NICHIYOU == b.NICHIYOU && a.SHUKUJITSU == b.SHUKUJITSU && a.SHOGATSU == b.SHOGATSU &&
           a.NENHYOJI == b.NENHYOJI && a.YOBI1 == b.YOBI1 && a.YOBI2 == b.YOBI2 && a.HYOJIFMT == b.HYOJIFMT;
}

void fail(const char* what) {
    std::fprintf(stderr, "settings round trip broken: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path& folder = work_folder();
    const fs::path file = folder / kSettingsFileName;
    write_file(file, data, size);

    Module1 first;
    const LoadResult load = YOMIKOMI(first, folder);
    if (load.status == LoadResult::Status::CannotCreate) fail("a present file was taken as missing");
    if (load.status != LoadResult::Status::Loaded) {
        // A failed load rewrites nothing.
        if (read_file(file).size() != size) fail("a failed load changed the file");
        return 0;
    }

    const SaveResult save = KAKIKOMI(first, folder);
    if (first.spare_cut_short || settings_record(first).size() > 64 * 1024) {
        // A spare field the save would cut: refused, the file left alone.
        if (save.saved() || read_file(file).size() != size) fail("a save cut a spare field");
        return 0;
    }
    if (!save.saved()) fail("the save failed");
    const std::string saved = read_file(file);
    if (saved != settings_record(first)) fail("the file does not hold the record");

    Module1 second;
    if (YOMIKOMI(second, folder).status != LoadResult::Status::Loaded) fail("the saved file does not load");
    if (!same_kept_values(first, second)) fail("the reload differs from the first load");

    if (!KAKIKOMI(second, folder).saved()) fail("the second save failed");
    if (read_file(file) != saved) fail("a second save wrote different bytes");
    return 0;
}
