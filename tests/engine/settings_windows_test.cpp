// SE.DAT where Windows differs from POSIX: a file name cannot be renamed over
// while another program has it open or while it is read-only, and folder
// names reach the engine as UTF-16 (a user's folder may well be Japanese).
// Built for Windows only.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "window/settings_procedures.h"
#include "test_support.h"

namespace parubo {
namespace {

namespace fs = std::filesystem;
using testing::read_bytes;
using testing::TempFolder;
using testing::write_bytes;
using Status = LoadResult::Status;

constexpr std::string_view kOldRecord = "0,2,0,8,2,,,\r\n";
constexpr std::string_view kNewRecord = "1,2,4,8,1,,,\r\n";

std::vector<fs::path> files_in(const fs::path& folder) {
    std::vector<fs::path> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    return names;
}

// Two things make Windows refuse to replace SE.DAT: another program holding
// it open (a second パルボ loading it, an editor, a virus scanner; the C
// runtime opens files without sharing them for deletion), and the read-only
// attribute set in Explorer. Whether the save then goes through or reports
// the error, the file holds one whole record and no temporary file is left.
struct RefusedReplacement {
    const char* name;
    bool reader_open;
    bool read_only;
};

class KAKIKOMIOnWindows : public ::testing::TestWithParam<RefusedReplacement> {};

TEST_P(KAKIKOMIOnWindows, LeavesOneWholeRecordAndNoTemporaryFile) {
    const RefusedReplacement& c = GetParam();
    TempFolder folder;
    const fs::path file = folder.path() / kSettingsFileName;
    write_bytes(file, kOldRecord);
    constexpr auto kWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    if (c.read_only) fs::permissions(file, kWrite, fs::perm_options::remove);

    std::optional<FileError> error;
    {
        std::ifstream reader;
        if (c.reader_open) reader.open(file, std::ios::binary);
        ASSERT_EQ(reader.is_open(), c.reader_open);
        error = KAKIKOMI(testing::default_module(), folder.path()).error;
    }
    if (c.read_only) fs::permissions(file, kWrite, fs::perm_options::add);  // so the folder can be removed

    if (error) {
        EXPECT_EQ(error->path, file);
        EXPECT_FALSE(error->reason.empty());
        // The system's refusal is one the table knows, said in Japanese too.
        EXPECT_EQ(error->reason.find("Windows error"), std::string::npos) << error->reason;
        EXPECT_TRUE(error->japanese.ends_with("。")) << error->reason;
        EXPECT_EQ(read_bytes(file), kOldRecord);
    } else {
        EXPECT_EQ(read_bytes(file), kNewRecord);
    }
    EXPECT_EQ(files_in(folder.path()), std::vector<fs::path>{kSettingsFileName});
}

INSTANTIATE_TEST_SUITE_P(Windows, KAKIKOMIOnWindows,
                         ::testing::Values(RefusedReplacement{"reader_open", true, false},
                                           RefusedReplacement{"read_only", false, true},
                                           RefusedReplacement{"read_only_and_open", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A folder named in Japanese, as the window hands it over (UTF-16): the
// first load creates SE.DAT there, a save replaces it, a reload reads it.
TEST(SettingsOnWindows, FolderWithJapaneseName) {
    TempFolder parent;
    const fs::path folder = parent.path() / fs::path(u8"設定テスト");
    ASSERT_TRUE(fs::create_directory(folder));

    Module1 m;
    ASSERT_EQ(YOMIKOMI(m, folder).status, Status::Loaded);
    EXPECT_EQ(read_bytes(folder / kSettingsFileName), kNewRecord);

    m.DOYOU = 0;
    m.SHUKUJITSU = 0;
    m.NENHYOJI = 2;
    const auto error = KAKIKOMI(m, folder).error;
    ASSERT_FALSE(error.has_value()) << error->reason;
    EXPECT_EQ(read_bytes(folder / kSettingsFileName), kOldRecord);
    EXPECT_EQ(files_in(folder), std::vector<fs::path>{kSettingsFileName});

    Module1 reloaded;
    ASSERT_EQ(YOMIKOMI(reloaded, folder).status, Status::Loaded);
    EXPECT_EQ(settings_record(reloaded), kOldRecord);
}

// A save leaves its temporary file when it is killed; the next save removes
// such files once they are a day old, and only files of exactly its own
// name form. A running save holds its file open without sharing, so its
// file stays, whatever its date says, and goes once it is closed.
TEST(SettingsOnWindows, SaveRemovesOnlyItsOwnAbandonedTemporaries) {
    TempFolder folder;
    auto own = [&](std::string_view letters) {
        return folder.path() / ("SE.DAT." + std::string(letters) + ".parubo-save");
    };
    const fs::path abandoned = own("abandoned000");
    const fs::path running = own("running0save");
    const fs::path fresh = own("fresh0000000");
    const std::vector<fs::path> kept = {fresh, own("ABCDEFGHIJKL"), own("abcdefghijk"),
                                        folder.path() / "SE.DAT.tmp123456", folder.path() / "SE.DAT.bak"};
    const auto two_days_ago = fs::file_time_type::clock::now() - std::chrono::hours(48);
    for (const fs::path& path : kept) write_bytes(path, "1,2,");
    for (const fs::path& path : {abandoned, running}) write_bytes(path, "1,2,");
    for (const fs::path& path : kept) {
        if (path != fresh) fs::last_write_time(path, two_days_ago);
    }
    fs::last_write_time(abandoned, two_days_ago);
    fs::last_write_time(running, two_days_ago);

    int held = -1;
    ASSERT_EQ(::_wsopen_s(&held, running.c_str(), _O_RDWR | _O_BINARY, _SH_DENYRW, _S_IREAD | _S_IWRITE), 0);
    const auto error = KAKIKOMI(testing::default_module(), folder.path()).error;
    ASSERT_FALSE(error.has_value()) << error->reason;
    EXPECT_FALSE(fs::exists(abandoned));
    EXPECT_TRUE(fs::exists(running));
    for (const fs::path& path : kept) EXPECT_TRUE(fs::exists(path)) << path.string();
    EXPECT_EQ(read_bytes(folder.path() / kSettingsFileName), kNewRecord);
    ::_close(held);

    ASSERT_TRUE(KAKIKOMI(testing::default_module(), folder.path()).saved());
    EXPECT_FALSE(fs::exists(running));
}

// A folder that takes no new file: the save rewrites SE.DAT in place, and
// cuts it to the new record's length. Windows has no folder setting for this
// that Wine honours, so scripts/test-windows makes one (immutable on Linux)
// holding the old record and names it in PARUBO_FOLDER_TAKING_NO_FILE.
TEST(SettingsOnWindows, FolderTakingNoFileGetsTheRecordInPlace) {
    const char* named = std::getenv("PARUBO_FOLDER_TAKING_NO_FILE");
    if (named == nullptr) GTEST_SKIP() << "PARUBO_FOLDER_TAKING_NO_FILE names no prepared folder";
    const fs::path folder(named);
    const fs::path file = folder / kSettingsFileName;
    ASSERT_EQ(read_bytes(file), kOldRecord);
    {
        std::ofstream probe(folder / "probe.txt");
        if (probe.is_open()) {
            probe.close();
            fs::remove(folder / "probe.txt");
            GTEST_SKIP() << named << " takes new files";
        }
    }

    Module1 longer = testing::default_module();
    longer.YOBI1 = std::string(100, 'x');
    auto error = KAKIKOMI(longer, folder).error;
    ASSERT_FALSE(error.has_value()) << error->reason;
    EXPECT_EQ(read_bytes(file), settings_record(longer));
    error = KAKIKOMI(testing::default_module(), folder).error;
    ASSERT_FALSE(error.has_value()) << error->reason;
    EXPECT_EQ(read_bytes(file), kNewRecord);
    EXPECT_EQ(files_in(folder), std::vector<fs::path>{kSettingsFileName});
}

}  // namespace
}  // namespace parubo
