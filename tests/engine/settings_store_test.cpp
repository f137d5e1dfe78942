// The settings file SE.DAT byte by byte: the default record, what a load
// takes from hand-edited lines, what a save writes back, and the failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <string>
#include <variant>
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

constexpr std::string_view kDefaultRecord = "1,2,4,8,1,,,\r\n";

std::vector<std::string> files_in(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    return names;
}

// A module whose values all differ from anything the files below hold, so a
// value a load does not touch is recognisable.
Module1 module_with_earlier_values() {
    Module1 m;
    m.DOYOU = 11;
    m.NICHIYOU = 12;
    m.SHUKUJITSU = 13;
    m.SHOGATSU = 14;
    m.NENHYOJI = 15;
    m.YOBI1 = std::string("earlier");
    m.YOBI2 = SpareNumber{"99"};
    m.HYOJIFMT = DisplayPattern::Slashed;
    return m;
}

// Runs the load and fails the test, instead of hanging it, when the load
// never returns.
LoadResult load_within_deadline(Module1& m, const fs::path& folder) {
    auto load = std::async(std::launch::async, [&] { return YOMIKOMI(m, folder); });
    if (load.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        ADD_FAILURE() << "YOMIKOMI did not return";
        std::_Exit(1);  // the load still runs; waiting for it would hang
    }
    return load.get();
}

TEST(YOMIKOMI, MissingFileIsCreatedWithTheDefaultRecord) {
    TempFolder folder;
    Module1 m;
    const LoadResult result = YOMIKOMI(m, folder.path());
    EXPECT_EQ(result.status, Status::Loaded);
    EXPECT_FALSE(result.error.has_value());
    const std::string bytes = read_bytes(folder.path() / "SE.DAT");
    EXPECT_EQ(bytes, kDefaultRecord);
    EXPECT_EQ(bytes.size(), 14u);
    EXPECT_EQ(m.DOYOU, 1);
    EXPECT_EQ(m.NICHIYOU, 2);
    EXPECT_EQ(m.SHUKUJITSU, 4);
    EXPECT_EQ(m.SHOGATSU, 8);
    EXPECT_EQ(m.NENHYOJI, 1);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(m.YOBI1));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(m.YOBI2));
    EXPECT_EQ(m.HYOJIFMT, DisplayPattern::Kanji);
    // The save leaves no temporary file behind.
    EXPECT_EQ(files_in(folder.path()), std::vector<std::string>{"SE.DAT"});
}

struct LoadCase {
    const char* name;
    std::string_view file;
    SettingValue doyou, nichiyou, shukujitsu, shogatsu, nenhyoji;
    DisplayPattern pattern;  // the earlier pattern is Slashed
    std::string_view saved;  // the record a save writes afterwards
};

constexpr auto kEmpty = std::nullopt;

TEST(YOMIKOMI, LinesThatLoad) {
    const LoadCase cases[] = {
        {"defaults", "1,2,4,8,1,,,\r\n", 1, 2, 4, 8, 1, DisplayPattern::Kanji, kDefaultRecord},
        {"Saturday and holidays off, era", "0,2,0,8,2,,,\r\n", 0, 2, 0, 8, 2, DisplayPattern::Era, "0,2,0,8,2,,,\r\n"},
        {"field 6 dropped, numbers kept", "1,2,4,8,1,7,5,9\r\n", 1, 2, 4, 8, 1, DisplayPattern::Kanji,
         "1,2,4,8,1,,5,9\r\n"},
        {"texts kept byte for byte", "1,2,4,8,1,,\"abc\",\"メモ\"\r\n", 1, 2, 4, 8, 1, DisplayPattern::Kanji,
         "1,2,4,8,1,,\"abc\",\"メモ\"\r\n"},
        {"numbers kept as written", "1,2,4,8,1,,007,42\r\n", 1, 2, 4, 8, 1, DisplayPattern::Kanji,
         "1,2,4,8,1,,007,42\r\n"},
        {"empty first field", ",2,4,8,1,,,\r\n", kEmpty, 2, 4, 8, 1, DisplayPattern::Kanji, ",2,4,8,1,,,\r\n"},
        {"NENHYOJI 3 keeps the pattern", "1,2,4,8,3,,,\r\n", 1, 2, 4, 8, 3, DisplayPattern::Slashed,
         "1,2,4,8,3,,,\r\n"},
        {"neither 0 nor the bit value", "5,2,4,8,1,,,\r\n", 5, 2, 4, 8, 1, DisplayPattern::Kanji, "5,2,4,8,1,,,\r\n"},
        {"extra fields and lines dropped", "1,2,4,8,1,,,,9,9\r\n0,0,0,0,2,,,\r\n", 1, 2, 4, 8, 1, DisplayPattern::Kanji,
         kDefaultRecord},
        {"byte-order mark skipped",
         "\xEF\xBB\xBF"
         "0,2,4,8,1,,,\r\n",
         0, 2, 4, 8, 1, DisplayPattern::Kanji, "0,2,4,8,1,,,\r\n"},
        {"CR alone ends the line", "0,2,4,8,2,,,\r1,1,1,1,1,1,1,1\r", 0, 2, 4, 8, 2, DisplayPattern::Era,
         "0,2,4,8,2,,,\r\n"},
        {"LF alone ends the line", "0,2,4,8,1,,,\n", 0, 2, 4, 8, 1, DisplayPattern::Kanji, "0,2,4,8,1,,,\r\n"},
        {"no line break at the end", "1,0,4,8,1,,,", 1, 0, 4, 8, 1, DisplayPattern::Kanji, "1,0,4,8,1,,,\r\n"},
        // Hand-edited settings: fractions rounded half to even, texts and
        // numbers a 16-bit value cannot hold give that field's default.
        {"fractions", "0.5,2.5,3.5,8.4,1.6,,,\r\n", 0, 2, 4, 8, 2, DisplayPattern::Era, "0,2,4,8,2,,,\r\n"},
        {"unquoted texts", "abc,x,y,z,w,,,\r\n", 1, 2, 4, 8, 1, DisplayPattern::Kanji, kDefaultRecord},
        {"quoted texts", "\"a\",\"b\",4,8,\"c\",,,\r\n", 1, 2, 4, 8, 1, DisplayPattern::Kanji, kDefaultRecord},
        {"16-bit limits", "32767,-32768,32768,-32769,1,,,\r\n", 32767, -32768, 4, 8, 1, DisplayPattern::Kanji,
         "32767,-32768,4,8,1,,,\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        write_bytes(folder.path() / "SE.DAT", c.file);
        Module1 m = module_with_earlier_values();
        EXPECT_EQ(YOMIKOMI(m, folder.path()).status, Status::Loaded);
        EXPECT_EQ(m.DOYOU, c.doyou);
        EXPECT_EQ(m.NICHIYOU, c.nichiyou);
        EXPECT_EQ(m.SHUKUJITSU, c.shukujitsu);
        EXPECT_EQ(m.SHOGATSU, c.shogatsu);
        EXPECT_EQ(m.NENHYOJI, c.nenhyoji);
        EXPECT_EQ(m.HYOJIFMT, c.pattern);
        // A load rewrites nothing; the save writes the record of the loaded values.
        EXPECT_EQ(read_bytes(folder.path() / "SE.DAT"), c.file);
        EXPECT_TRUE(KAKIKOMI(m, folder.path()).saved());
        EXPECT_EQ(read_bytes(folder.path() / "SE.DAT"), c.saved);
    }
}

TEST(YOMIKOMI, SpareFieldsKeepTheirKind) {
    TempFolder folder;
    write_bytes(folder.path() / "SE.DAT", "1,2,4,8,1,,007,\"メモ\"\r\n");
    Module1 m = module_with_earlier_values();
    ASSERT_EQ(YOMIKOMI(m, folder.path()).status, Status::Loaded);
    EXPECT_EQ(m.YOBI1, SpareValue(SpareNumber{"007"}));
    EXPECT_EQ(m.YOBI2, SpareValue(std::string("メモ")));

    write_bytes(folder.path() / "SE.DAT", "1,2,4,8,1,,,\r\n");
    ASSERT_EQ(YOMIKOMI(m, folder.path()).status, Status::Loaded);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(m.YOBI1));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(m.YOBI2));
}

struct FailureCase {
    const char* name;
    std::string_view file;
    SettingValue doyou, nichiyou, shukujitsu, shogatsu, nenhyoji;  // after the failed load
    LoadProblem problem;
};

// A file that ends before the eighth field fails; values read until then
// keep their new values, the pattern and the file stay as they were.
TEST(YOMIKOMI, LinesThatFail) {
    const FailureCase cases[] = {
        {"empty file", "", 11, 12, 13, 14, 15, LoadProblem::Empty},
        // A failed load assigns nothing, also of the fields it could read.
        {"five fields", "0,0,0,0,2", 11, 12, 13, 14, 15, LoadProblem::TooFewFields},
        {"five fields and a line end", "0,0,0,0,2\r\n", 11, 12, 13, 14, 15, LoadProblem::TooFewFields},
        {"seven fields", "0,0,0,0,2,,\r\n", 11, 12, 13, 14, 15, LoadProblem::TooFewFields},
        {"record broken over two lines", "0,0,0\r\n8,2,,,\r\n", 11, 12, 13, 14, 15, LoadProblem::TooFewFields},
        {"empty first line", "\r\n1,2,4,8,1,,,\r\n", 11, 12, 13, 14, 15, LoadProblem::TooFewFields},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        write_bytes(folder.path() / "SE.DAT", c.file);
        Module1 m = module_with_earlier_values();
        const LoadResult result = YOMIKOMI(m, folder.path());
        EXPECT_EQ(result.status, Status::Failed);
        EXPECT_EQ(result.problem, c.problem);
        // The problem names the file, and the window has a sentence for it.
        ASSERT_TRUE(result.error.has_value());
        EXPECT_EQ(result.error->path, folder.path() / "SE.DAT");
        EXPECT_FALSE(load_problem_text(result.problem).empty());
        EXPECT_EQ(m.DOYOU, c.doyou);
        EXPECT_EQ(m.NICHIYOU, c.nichiyou);
        EXPECT_EQ(m.SHUKUJITSU, c.shukujitsu);
        EXPECT_EQ(m.SHOGATSU, c.shogatsu);
        EXPECT_EQ(m.NENHYOJI, c.nenhyoji);
        EXPECT_EQ(m.HYOJIFMT, DisplayPattern::Slashed);
        EXPECT_EQ(read_bytes(folder.path() / "SE.DAT"), c.file);

        // The next activation tries again and fails again: nothing was recreated.
        EXPECT_EQ(YOMIKOMI(m, folder.path()).status, Status::Failed);
        EXPECT_EQ(read_bytes(folder.path() / "SE.DAT"), c.file);
    }
}

// A folder where no file can be made (here: one that does not exist, which
// holds even for a user who may write anywhere): at the first start the
// defaults are used in memory and the load reports the path and the reason,
// without retrying.
TEST(YOMIKOMI, CannotCreateTheFile) {
    TempFolder parent;
    const fs::path folder = parent.path() / "missing";
    Module1 m;
    const LoadResult result = load_within_deadline(m, folder);
    EXPECT_EQ(result.status, Status::CannotCreate);
    EXPECT_EQ(result.problem, LoadProblem::CannotCreate);
    ASSERT_TRUE(result.error.has_value());
    EXPECT_EQ(result.error->path.filename(), "SE.DAT");
    EXPECT_FALSE(result.error->reason.empty());
    EXPECT_EQ(m.DOYOU, 1);
    EXPECT_EQ(m.NICHIYOU, 2);
    EXPECT_EQ(m.SHUKUJITSU, 4);
    EXPECT_EQ(m.SHOGATSU, 8);
    EXPECT_EQ(m.NENHYOJI, 1);
    EXPECT_EQ(m.HYOJIFMT, DisplayPattern::Kanji);
    EXPECT_FALSE(fs::exists(folder));
}

// With no file and no way to make one, settings already in memory (chosen in
// the settings dialog, whose save failed) last for the rest of the run: a
// later activation does not put the defaults back over them.
TEST(YOMIKOMI, CannotCreateTheFileKeepsSettingsInMemory) {
    TempFolder parent;
    const fs::path folder = parent.path() / "missing";
    Module1 m;
    ASSERT_EQ(load_within_deadline(m, folder).status, Status::CannotCreate);
    m.DOYOU = 0;
    m.NENHYOJI = 2;
    EXPECT_EQ(load_within_deadline(m, folder).status, Status::CannotCreate);
    EXPECT_EQ(m.DOYOU, 0);
    EXPECT_EQ(m.NICHIYOU, 2);
    EXPECT_EQ(m.NENHYOJI, 2);
    EXPECT_EQ(m.HYOJIFMT, DisplayPattern::Era);

    // A value still empty takes its default; the others stay as they were.
    Module1 partly;
    partly.SHUKUJITSU = 0;
    ASSERT_EQ(load_within_deadline(partly, folder).status, Status::CannotCreate);
    EXPECT_EQ(partly.DOYOU, 1);
    EXPECT_EQ(partly.SHUKUJITSU, 0);
    EXPECT_EQ(partly.SHOGATSU, 8);
}

// Each cause has its own sentence, so the user learns what is wrong.
TEST(YOMIKOMI, EachLoadProblemHasItsOwnSentence) {
    EXPECT_TRUE(load_problem_text(LoadProblem::None).empty());
    const LoadProblem problems[] = {LoadProblem::CannotOpen, LoadProblem::NotARegularFile, LoadProblem::ReadError,
                                    LoadProblem::Empty,      LoadProblem::TooFewFields,    LoadProblem::CannotCreate};
    std::vector<std::string_view> seen;
    for (LoadProblem problem : problems) {
        const std::string_view text = load_problem_text(problem);
        EXPECT_TRUE(text.starts_with("設定ファイル")) << text;
        EXPECT_TRUE(text.ends_with("。")) << text;
        EXPECT_EQ(std::count(seen.begin(), seen.end(), text), 0) << text;
        seen.push_back(text);
    }
    EXPECT_NE(load_problem_text(LoadProblem::TooFewFields).find("8"), std::string_view::npos);
}

TEST(KAKIKOMI, RecordOfTheValuesInMemory) {
    Module1 never_loaded;
    EXPECT_EQ(settings_record(never_loaded), ",,,,,,,\r\n");

    Module1 m;
    m.DOYOU = 0;
    m.NICHIYOU = 2;
    m.SHUKUJITSU = 0;
    m.SHOGATSU = 8;
    m.NENHYOJI = 2;
    m.YOBI1 = std::string("メモ");
    m.YOBI2 = SpareNumber{"42"};
    EXPECT_EQ(settings_record(m), "0,2,0,8,2,,\"メモ\",42\r\n");
}

// A save replaces the whole file, however long it was, and leaves only SE.DAT.
TEST(KAKIKOMI, ReplacesTheWholeFile) {
    TempFolder folder;
    write_bytes(folder.path() / "SE.DAT", "1,2,4,8,1,,\"" + std::string(200, 'x') + "\",9\r\nmore\r\n");
    Module1 m;
    m.DOYOU = 0;
    m.NICHIYOU = 2;
    m.SHUKUJITSU = 4;
    m.SHOGATSU = 8;
    m.NENHYOJI = 1;
    EXPECT_TRUE(KAKIKOMI(m, folder.path()).saved());
    EXPECT_EQ(read_bytes(folder.path() / "SE.DAT"), "0,2,4,8,1,,,\r\n");
    EXPECT_EQ(files_in(folder.path()), std::vector<std::string>{"SE.DAT"});

    // Loaded again, the values come back as saved.
    Module1 reloaded;
    ASSERT_EQ(YOMIKOMI(reloaded, folder.path()).status, Status::Loaded);
    EXPECT_EQ(settings_record(reloaded), "0,2,4,8,1,,,\r\n");
}

TEST(KAKIKOMI, ReportsAFolderThatTakesNoFile) {
    TempFolder parent;
    const auto error = KAKIKOMI(testing::default_module(), parent.path() / "missing").error;
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->path.filename(), "SE.DAT");
    EXPECT_FALSE(error->reason.empty());
}

}  // namespace
}  // namespace parubo
