// SE.DAT where Windows differs from POSIX: a file name cannot be renamed over
// while another program has it open or while it is read-only, and folder
// names reach the engine as UTF-16 (a user's folder may well be Japanese).
// Built for Windows only.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "settings_store.h"
#include "test_support.h"

namespace parubo {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;
using Status = LoadResult::Status;

constexpr std::string_view kOldRecord = "0,2,0,8,2,,,\r\n";
constexpr std::string_view kNewRecord = "1,2,4,8,1,,,\r\n";

void write_bytes(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string read_bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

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
        error = KAKIKOMI(testing::default_module(), folder.path());
    }
    if (c.read_only) fs::permissions(file, kWrite, fs::perm_options::add);  // so the folder can be removed

    if (error) {
        EXPECT_EQ(error->path, file);
        EXPECT_FALSE(error->reason.empty());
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
    const auto error = KAKIKOMI(m, folder);
    ASSERT_FALSE(error.has_value()) << error->reason;
    EXPECT_EQ(read_bytes(folder / kSettingsFileName), kOldRecord);
    EXPECT_EQ(files_in(folder), std::vector<fs::path>{kSettingsFileName});

    Module1 reloaded;
    ASSERT_EQ(YOMIKOMI(reloaded, folder).status, Status::Loaded);
    EXPECT_EQ(settings_record(reloaded), kOldRecord);
}

}  // namespace
}  // namespace parubo
