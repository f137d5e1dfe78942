// What a save does besides writing the record: it replaces an unreadable
// SE.DAT only when asked and keeps the old one beside it.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "module1.h"
#include "settings_file/settings_store.h"
#include "test_support.h"

namespace parubo {
namespace {

namespace fs = std::filesystem;
using parubo::testing::read_bytes;
using parubo::testing::TempFolder;
using parubo::testing::write_bytes;
using Saved = SaveResult::Status;

Settings user_choice() {
    Settings s = default_settings();
    s.DOYOU = 0;
    s.NENHYOJI = 2;
    return s;
}
constexpr std::string_view kUserRecord = "0,2,4,8,2,,,\r\n";

// How many names the folder holds: a save leaves no temporary file.
std::size_t entry_count(const fs::path& folder) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator{}));
}

// --- An SE.DAT that cannot be read -----------------------------------------

TEST(SettingsSaveOutcomes, UnreadableFileIsReplacedOnlyWhenAskedAndKeptBeside) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    for (const Case& c : {Case{"five fields", "0,2,4,8,1\r\n"}, Case{"empty", ""}}) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const fs::path file = folder.path() / kSettingsFileName;
        write_bytes(file, c.bytes);

        const SaveResult kept = save_settings(user_choice(), folder.path());
        EXPECT_EQ(kept.status, Saved::Unreadable);
        EXPECT_NE(kept.unreadable, LoadProblem::None);
        ASSERT_TRUE(kept.error.has_value());
        EXPECT_EQ(kept.error->path, file);
        EXPECT_EQ(read_bytes(file), c.bytes);
        EXPECT_EQ(entry_count(folder.path()), 1u);

        const SaveResult replaced = save_settings(user_choice(), folder.path(), UnreadableFile::Replace);
        EXPECT_EQ(replaced.status, Saved::Saved);
        EXPECT_EQ(read_bytes(file), kUserRecord);
        ASSERT_TRUE(replaced.old_file_kept.has_value());
        const std::string name = replaced.old_file_kept->filename().string();
        EXPECT_EQ(replaced.old_file_kept->parent_path(), folder.path());
        EXPECT_TRUE(name.starts_with("SE.DAT.") && name.ends_with(".parubo-old")) << name;
        EXPECT_EQ(read_bytes(*replaced.old_file_kept), c.bytes);
        EXPECT_EQ(entry_count(folder.path()), 2u);
    }
}

#ifndef _WIN32

TEST(SettingsSaveOutcomes, FolderInTheFilesPlaceIsMovedAsideWhole) {
    TempFolder folder;
    const fs::path in_the_way = folder.path() / kSettingsFileName;
    fs::create_directory(in_the_way);
    write_bytes(in_the_way / "keep.txt", "someone's data");
    const SaveResult replaced = save_settings(user_choice(), folder.path(), UnreadableFile::Replace);
    ASSERT_EQ(replaced.status, Saved::Saved);
    ASSERT_TRUE(replaced.old_file_kept.has_value());
    EXPECT_EQ(read_bytes(*replaced.old_file_kept / "keep.txt"), "someone's data");
    EXPECT_EQ(read_bytes(in_the_way), kUserRecord);
}

#endif  // _WIN32

}  // namespace
}  // namespace parubo
