// What the window says about SE.DAT: each reason a whole Japanese sentence
// (the system's English words stay for parubo-cli), said once, and a folder
// called a folder.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "files/private_file.h"
#include "files/windows_error_words.h"
#include "settings_file/settings_store.h"
#include "window_behaviour/texts.h"
#include "test_support.h"

namespace parubo {
namespace {

namespace fs = std::filesystem;
using parubo::testing::TempFolder;
using parubo::testing::write_bytes;

bool has_ascii_letter(const std::string& text) {
    for (const char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
    }
    return false;
}

std::size_t count_of(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

// The errno values a settings file meets are said in Japanese; any other
// keeps the system's words inside a Japanese sentence.
TEST(SettingsMessages, SystemErrorsAreSaidInJapanese) {
    for (const int error : {EACCES, EPERM, ENOENT, EISDIR, ELOOP, ENOSPC, EROFS, EIO}) {
        SCOPED_TRACE(error);
        const std::string text = os::errno_japanese(error);
        EXPECT_FALSE(has_ascii_letter(text)) << text;
        EXPECT_TRUE(text.ends_with("。")) << text;
    }
    EXPECT_EQ(os::errno_japanese(EACCES), os::errno_japanese(EPERM));
    const std::string other = os::errno_japanese(EXDEV);
    EXPECT_TRUE(other.starts_with("システムのエラーが起きました（")) << other;
    EXPECT_NE(other.find(std::error_code(EXDEV, std::generic_category()).message()), std::string::npos) << other;
}

// Files a load refuses: the English reason stays as it was, the window's
// question says the problem once, in Japanese, and names what is there.
TEST(SettingsMessages, ReplaceQuestionSaysTheProblemOnceInJapanese) {
    struct Case {
        const char* name;
        const char* bytes;  // nullptr: a folder stands at the name
        const char* english;
        const char* japanese;
        const char* asked;
    };
    const Case cases[] = {
        {"folder", nullptr, "is a folder", "ファイルではなくフォルダーです。", "このフォルダーを今の設定で置き換えますか？"},
        {"empty", "", "0 bytes", "大きさが0バイトです。", "このファイルを今の設定で置き換えますか？"},
        {"five fields", "1,2,4,8,1\r\n", "the first line holds 5 of 8 fields", "1行目にある項目は8個のうち5個だけです。",
         "このファイルを今の設定で置き換えますか？"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const fs::path file = folder.path() / kSettingsFileName;
        if (c.bytes)
            write_bytes(file, c.bytes);
        else
            fs::create_directory(file);

        const SaveResult refused = save_settings(default_settings(), folder.path());
        ASSERT_EQ(refused.status, SaveResult::Status::Unreadable);
        ASSERT_TRUE(refused.error.has_value());
        EXPECT_EQ(refused.error->reason, c.english);
        EXPECT_EQ(refused.error->japanese, c.japanese);

        const std::string question = behaviour::replace_question_text(refused);
        EXPECT_EQ(count_of(question, "読み込めません"), c.bytes ? 0u : 1u) << question;
        EXPECT_EQ(count_of(question, c.japanese), 1u) << question;
        EXPECT_NE(question.find(c.asked), std::string::npos) << question;
        EXPECT_EQ(question.find(c.english), std::string::npos) << question;
        EXPECT_EQ(question.find(c.bytes ? "フォルダーを今" : "このファイル"), std::string::npos) << question;
    }
}

// A folder standing at the settings file's name is moved aside whole, its
// contents kept, a fresh file is written, and the message calls it a folder.
TEST(SettingsMessages, FolderMovedAsideIsCalledAFolder) {
    TempFolder folder;
    const fs::path taken = folder.path() / kSettingsFileName;
    fs::create_directory(taken);
    write_bytes(taken / "kept.txt", "x");
    const SaveResult replaced = save_settings(default_settings(), folder.path(), UnreadableFile::Replace);
    ASSERT_TRUE(replaced.saved());
    ASSERT_TRUE(replaced.old_file_kept.has_value());
    EXPECT_TRUE(fs::is_regular_file(*replaced.old_file_kept / "kept.txt"));
    EXPECT_EQ(testing::read_bytes(taken), "1,2,4,8,1,,,\r\n");
    const std::string told = behaviour::save_failure_text(replaced);
    EXPECT_TRUE(told.starts_with("設定ファイルの場所にあったフォルダーは、次の名前で残しました。")) << told;
}

// Windows error codes a load or a save meets: in POSIX's words where the
// fault is the same, so one translation serves both, and in Japanese; any
// other code by its number.
TEST(SettingsMessages, WindowsErrorsAreSaidInJapanese) {
    struct Case {
        unsigned long code;
        const char* english;
        int same_as_errno;  // 0: a fault of Windows' own
    };
    const Case cases[] = {
        {5, "Permission denied", EACCES},
        {2, "No such file or directory", ENOENT},
        {3, "No such file or directory", ENOENT},
        {112, "No space left on device", ENOSPC},
        {19, "Read-only file system", EROFS},
        {183, "File exists", EEXIST},
        {145, "Directory not empty", ENOTEMPTY},
        {32, "the file is in use by another program", 0},
        {33, "part of the file is locked by another program", 0},
        {123, "the name is not a valid file name", 0},
        {21, "the drive is not ready", 0},
        {53, "the network path was not found", 0},
        {64, "the network connection was lost", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const os::SystemWords words = os::windows_error_words(c.code);
        EXPECT_EQ(words.english, c.english);
        EXPECT_FALSE(has_ascii_letter(words.japanese)) << words.japanese;
        EXPECT_TRUE(words.japanese.ends_with("。")) << words.japanese;
        if (c.same_as_errno) {
            EXPECT_EQ(words.japanese, os::errno_japanese(c.same_as_errno));
#ifndef _WIN32
            // Word for word what this system says for the same fault.
            EXPECT_EQ(words.english, std::generic_category().message(c.same_as_errno));
#endif
        }
    }
    for (const unsigned long code : {4242ul, 0xFFFFFFFFul}) {
        const os::SystemWords words = os::windows_error_words(code);
        EXPECT_EQ(words.english, "Windows error " + std::to_string(code));
        EXPECT_EQ(words.japanese, "システムのエラーが起きました（" + words.english + "）。");
    }
}

}  // namespace
}  // namespace parubo
