// SE.DAT under faults: a folder that takes no file, a folder where the file
// should be, huge, garbled and hand-edited files, a save cut short by a
// killed process, and attacks: links, pipes and look-alike names planted
// where the save writes. In each case the load and the save return (quickly), the
// program goes on with sensible values, at most one error comes back to be
// shown, and the last record the user saved is never lost.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

// Read-only folders (permission bits, the immutable flag), killed saves
// (fork) and the attacks (links, pipes, owners) are made with POSIX calls;
// on Windows those cases are left out.
#ifndef _WIN32
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "window/settings_procedures.h"
#include "test_support.h"

namespace parubo {

void PrintTo(LoadResult::Status status, std::ostream* os) {
    switch (status) {
        case LoadResult::Status::Loaded: *os << "Loaded"; return;
        case LoadResult::Status::Failed: *os << "Failed"; return;
        case LoadResult::Status::CannotCreate: *os << "CannotCreate"; return;
    }
}

namespace {

namespace fs = std::filesystem;
using parubo::testing::read_bytes;
using parubo::testing::TempFolder;
using parubo::testing::write_bytes;
using Status = LoadResult::Status;

// Everything in the folder but SE.DAT: a save must not leave temporary files.
std::vector<std::string> other_entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename() != kSettingsFileName) names.push_back(entry.path().filename().string());
    }
    return names;
}

struct ChosenSettings {
    int doyou, nichiyou, shukujitsu, shogatsu, nenhyoji;
};

Module1 module_holding(ChosenSettings s) {
    Module1 m;
    m.DOYOU = s.doyou;
    m.NICHIYOU = s.nichiyou;
    m.SHUKUJITSU = s.shukujitsu;
    m.SHOGATSU = s.shogatsu;
    m.NENHYOJI = s.nenhyoji;
    return m;
}

void expect_settings(const Module1& m, ChosenSettings s) {
    EXPECT_EQ(value_of(m.DOYOU), s.doyou);
    EXPECT_EQ(value_of(m.NICHIYOU), s.nichiyou);
    EXPECT_EQ(value_of(m.SHUKUJITSU), s.shukujitsu);
    EXPECT_EQ(value_of(m.SHOGATSU), s.shogatsu);
    EXPECT_EQ(value_of(m.NENHYOJI), s.nenhyoji);
}

constexpr ChosenSettings kDefaults{1, 2, 4, 8, 1};
constexpr ChosenSettings kUserChoice{0, 2, 0, 8, 2};
constexpr std::string_view kUserRecord = "0,2,0,8,2,,,\r\n";

#ifndef _WIN32
// Makes a folder refuse new files for as long as it lives. Permission bits
// do not stop root, so as root the folder (and, when asked, the file) is
// made immutable instead, which binds root too.
class WriteProtection {
public:
    explicit WriteProtection(fs::path path) : path_(std::move(path)) {
        fs::permissions(path_,
                        fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::others_read,
                        fs::perm_options::replace);
        if (fs::is_directory(path_) && !takes_new_file()) return;
        if (!fs::is_directory(path_) && ::access(path_.c_str(), W_OK) != 0) return;
        immutable_ = set_immutable(true);
    }
    ~WriteProtection() {
        if (immutable_) set_immutable(false);
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::replace);
    }
    WriteProtection(const WriteProtection&) = delete;
    WriteProtection& operator=(const WriteProtection&) = delete;

    // False when neither trick worked (root on a file system without the
    // immutable flag): the test then has nothing to test.
    bool effective() const {
        if (fs::is_directory(path_)) return !takes_new_file();
        const int fd = ::open(path_.c_str(), O_WRONLY | O_APPEND);
        if (fd >= 0) ::close(fd);
        return fd < 0;
    }

private:
    bool takes_new_file() const {
        const fs::path probe = path_ / "write-probe";
        const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        if (fd < 0) return false;
        ::close(fd);
        ::unlink(probe.c_str());
        return true;
    }

    bool set_immutable(bool on) {
        const int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK);
        if (fd < 0) return false;
        int flags = 0;
        bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (ok) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return ok;
    }

    fs::path path_;
    bool immutable_ = false;
};

#define SKIP_UNLESS_EFFECTIVE(protection)                         \
    if (!(protection).effective())                                \
    GTEST_SKIP() << "cannot make " #protection                    \
                    " read-only here: running as root on a file " \
                    "system without the immutable flag"

// --- A folder that takes no new file -------------------------------------

TEST(SettingsFaultsTest, ReadOnlyFolderWithoutFileGoesOnWithDefaultsAndOneError) {
    TempFolder folder;
    WriteProtection protection(folder.path());
    SKIP_UNLESS_EFFECTIVE(protection);

    Module1 m;
    const LoadResult first = YOMIKOMI(m, folder.path());
    ASSERT_EQ(first.status, Status::CannotCreate);
    ASSERT_TRUE(first.error.has_value());
    EXPECT_EQ(first.error->path, folder.path() / kSettingsFileName);
    EXPECT_FALSE(first.error->reason.empty());
    expect_settings(m, kDefaults);
    EXPECT_EQ(m.HYOJIFMT, DisplayPattern::Kanji);

    // Every later activation tries again and stops again: no endless retry.
    const LoadResult again = YOMIKOMI(m, folder.path());
    EXPECT_EQ(again.status, Status::CannotCreate);
    EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST(SettingsFaultsTest, ReadOnlyFolderStillLoadsAndSavesTheUsersFile) {
    TempFolder folder;
    write_bytes(folder.path() / kSettingsFileName, kUserRecord);
    WriteProtection protection(folder.path());
    SKIP_UNLESS_EFFECTIVE(protection);

    Module1 m;
    ASSERT_EQ(YOMIKOMI(m, folder.path()).status, Status::Loaded);
    expect_settings(m, kUserChoice);

    // The file itself is writable, so the save goes through in place.
    m.DOYOU = 1;
    EXPECT_TRUE(KAKIKOMI(m, folder.path()).saved());
    EXPECT_EQ(read_bytes(folder.path() / kSettingsFileName), "1,2,0,8,2,,,\r\n");
    EXPECT_TRUE(other_entries(folder.path()).empty());
}

TEST(SettingsFaultsTest, ReadOnlyFolderAndFileKeepTheOldRecordAndReportTheSave) {
    TempFolder folder;
    const fs::path file = folder.path() / kSettingsFileName;
    write_bytes(file, kUserRecord);
    WriteProtection file_protection(file);
    WriteProtection folder_protection(folder.path());
    SKIP_UNLESS_EFFECTIVE(file_protection);
    SKIP_UNLESS_EFFECTIVE(folder_protection);

    Module1 m = module_holding(kDefaults);
    const auto error = KAKIKOMI(m, folder.path()).error;
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->path, file);
    EXPECT_EQ(read_bytes(file), kUserRecord);

    Module1 reloaded;
    ASSERT_EQ(YOMIKOMI(reloaded, folder.path()).status, Status::Loaded);
    expect_settings(reloaded, kUserChoice);
}

// In a folder that takes no new file, a save that cannot rewrite SE.DAT in
// place either tells both reasons, each whole in its own Japanese sentence:
// a link it will not write through, or a file that takes no writes.
TEST(SettingsFaultsTest, ReadOnlyFolderSaveTellsBothReasonsWhole) {
    struct Case {
        const char* name;
        bool link;
        const char* in_place;
    };
    for (const Case& c : {Case{"link", true, "元のファイルをその場で書き換えることもしません。理由："
                                             "シンボリックリンクのため、リンク先には書き込みません。"},
                          Case{"read-only file", false, "元のファイルをその場で書き換えることもできません。理由："
                                                        "アクセスが許可されていません。"}}) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        TempFolder elsewhere;
        const fs::path file = folder.path() / kSettingsFileName;
        const fs::path target = elsewhere.path() / "settings";
        write_bytes(c.link ? target : file, kUserRecord);
        if (c.link) fs::create_symlink(target, file);
        std::optional<WriteProtection> file_protection;
        if (!c.link) file_protection.emplace(file);
        WriteProtection folder_protection(folder.path());
        if (file_protection) SKIP_UNLESS_EFFECTIVE(*file_protection);
        SKIP_UNLESS_EFFECTIVE(folder_protection);

        const auto error = KAKIKOMI(module_holding(kDefaults), folder.path()).error;
        ASSERT_TRUE(error.has_value());
        const std::string expected =
            "フォルダーに新しいファイルを作れません。理由：アクセスが許可されていません。\n" + std::string(c.in_place);
        EXPECT_EQ(error->japanese, expected);
        EXPECT_EQ(error->shown_reason(), expected);
        EXPECT_EQ(read_bytes(c.link ? target : file), kUserRecord);
    }
}

#endif  // _WIN32

// --- SE.DAT is a folder ---------------------------------------------------

TEST(SettingsFaultsTest, FolderNamedLikeTheFileFailsTheLoadAndTheSaveWithAReason) {
    TempFolder folder;
    const fs::path in_the_way = folder.path() / kSettingsFileName;
    fs::create_directory(in_the_way);
    write_bytes(in_the_way / "keep.txt", "someone's data");

    Module1 m = module_holding(kUserChoice);
    m.HYOJIFMT = DisplayPattern::Era;
    const LoadResult load = YOMIKOMI(m, folder.path());
    EXPECT_EQ(load.status, Status::Failed);
    EXPECT_EQ(load.problem, LoadProblem::NotARegularFile);
    ASSERT_TRUE(load.error.has_value());
    EXPECT_EQ(load.error->path, in_the_way);
    expect_settings(m, kUserChoice);  // nothing assigned by a failed open
    EXPECT_EQ(m.HYOJIFMT, DisplayPattern::Era);

    const auto save = KAKIKOMI(m, folder.path()).error;
    ASSERT_TRUE(save.has_value());
    EXPECT_EQ(save->path, in_the_way);
    EXPECT_FALSE(save->reason.empty());
    EXPECT_EQ(read_bytes(in_the_way / "keep.txt"), "someone's data");
    EXPECT_TRUE(other_entries(folder.path()).empty());
}

// --- A huge file with no line break --------------------------------------

constexpr std::uintmax_t kHugeSize = 100ull * 1024 * 1024;

// A sparse file: the record's start, then zero bytes up to 100 MB. Written in
// an instant, read back as 100 MB of content with no CR or LF anywhere.
fs::path huge_file(const TempFolder& folder, std::string_view start) {
    const fs::path path = folder.path() / kSettingsFileName;
    write_bytes(path, start);
    fs::resize_file(path, kHugeSize);
    return path;
}

template <typename F>
std::chrono::milliseconds time_of(F&& f) {
    const auto begin = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begin);
}

// Field 8 runs into the read limit: the load takes its start, and a save,
// which would cut the field to that start, is refused with the file left whole.
TEST(SettingsFaultsTest, HugeFileWithoutLineBreakLoadsOnlyItsStartAndIsNotCutBySaving) {
    TempFolder folder;
    const fs::path path = huge_file(folder, "0,2,0,8,2,,5,");
    Module1 m;
    LoadResult load;
    // Reading 100 MB would take far longer than this even from the cache.
    EXPECT_LT(time_of([&] { load = YOMIKOMI(m, folder.path()); }).count(), 500);
    ASSERT_EQ(load.status, Status::Loaded);
    expect_settings(m, kUserChoice);
    EXPECT_EQ(m.YOBI1, SpareValue{SpareNumber{"5"}});
    const auto* rest = std::get_if<std::string>(&m.YOBI2);
    ASSERT_NE(rest, nullptr);
    EXPECT_LE(rest->size(), 64u * 1024u);
    EXPECT_TRUE(m.spare_cut_short);

    const SaveResult save = KAKIKOMI(m, folder.path());
    EXPECT_EQ(save.status, SaveResult::Status::SpareCutShort);
    ASSERT_TRUE(save.error.has_value());
    EXPECT_EQ(save.error->path, path);
    EXPECT_FALSE(save_status_text(save.status).empty());
    EXPECT_EQ(fs::file_size(path), kHugeSize);
    EXPECT_TRUE(other_entries(folder.path()).empty());
}

TEST(SettingsFaultsTest, HugeFileOfOneFieldFailsQuicklyAndStaysUntouched) {
    TempFolder folder;
    const fs::path path = huge_file(folder, "");
    Module1 m = module_holding(kUserChoice);
    LoadResult load;
    EXPECT_LT(time_of([&] { load = YOMIKOMI(m, folder.path()); }).count(), 500);
    EXPECT_EQ(load.status, Status::Failed);
    EXPECT_EQ(fs::file_size(path), kHugeSize);  // a failed load rewrites nothing
}

// --- Garbled and hand-edited files ----------------------------------------

struct FileCase {
    const char* name;
    std::string bytes;
    Status status;
    ChosenSettings settings;  // after the load, starting from kUserChoice in memory
};

void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

class SettingsFileContentTest : public ::testing::TestWithParam<FileCase> {};

// Loads the file, then saves and reloads: the second load must give back
// exactly what the first one kept, and a failed load must leave the file
// as it was.
TEST_P(SettingsFileContentTest, LoadsAsExpectedAndRoundTrips) {
    const FileCase& c = GetParam();
    TempFolder folder;
    const fs::path path = folder.path() / kSettingsFileName;
    write_bytes(path, c.bytes);

    Module1 m = module_holding(kUserChoice);
    const LoadResult load = YOMIKOMI(m, folder.path());
    ASSERT_EQ(load.status, c.status);
    EXPECT_EQ(load.error.has_value(), c.status != Status::Loaded);
    expect_settings(m, c.settings);
    if (c.status != Status::Loaded) {
        EXPECT_EQ(read_bytes(path), c.bytes);
        return;
    }

    ASSERT_TRUE(KAKIKOMI(m, folder.path()).saved());
    Module1 reloaded;
    ASSERT_EQ(YOMIKOMI(reloaded, folder.path()).status, Status::Loaded);
    expect_settings(reloaded, c.settings);
    EXPECT_EQ(reloaded.YOBI1, m.YOBI1);
    EXPECT_EQ(reloaded.YOBI2, m.YOBI2);
    EXPECT_EQ(settings_record(reloaded), settings_record(m));
}

std::string garbage(unsigned seed, std::size_t size) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(random() & 0xFF);
    return bytes;
}

std::string garbage_without(unsigned seed, std::size_t size, std::string_view excluded) {
    std::string bytes = garbage(seed, size);
    for (char& c : bytes) {
        if (excluded.find(c) != std::string_view::npos) c = 'x';
    }
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, SettingsFileContentTest,
    ::testing::Values(
        // Byte-order mark, as an editor saving "UTF-8 with BOM" leaves it.
        FileCase{"utf8_bom",
                 "\xEF\xBB\xBF"
                 "0,2,0,8,2,,,\r\n",
                 Status::Loaded, kUserChoice},
        FileCase{"utf8_bom_only", "\xEF\xBB\xBF", Status::Failed, kUserChoice},
        // Old Mac line ends: the record still ends at the CR.
        FileCase{"cr_without_lf", "1,2,4,8,1,,,\r0,0,0,0,2,,,\r", Status::Loaded, kDefaults},
        FileCase{"lf_only", "1,2,4,8,1,,,\n", Status::Loaded, kDefaults},
        // A quote left open runs to the end of the line.
        FileCase{"open_quote_in_last_field", "1,2,4,8,1,,,\"abc,def\r\n", Status::Loaded, kDefaults},
        FileCase{"open_quote_swallows_last_field", "1,2,4,8,1,,\"abc,def\r\n", Status::Failed, kUserChoice},
        FileCase{"open_quote_in_first_field", "\"1,2,4,8,1,,,\r\n", Status::Failed, kUserChoice},
        FileCase{"quote_inside_a_number", "1,7\"3,4,8,1,,,\r\n", Status::Loaded, {1, 2, 4, 8, 1}},
        // A 16-bit setting cannot hold these: the field's default instead.
        FileCase{"beyond_16_bits", "32768,-32769,70000,99999999999999999999999,1,,,\r\n", Status::Loaded, kDefaults},
        FileCase{"16_bit_limits_kept", "32767,-32768,0,8,1,,,\r\n", Status::Loaded, {32767, -32768, 0, 8, 1}},
        FileCase{"hundreds_of_digits", std::string(400, '9') + ",2,4,8,1,,,\r\n", Status::Loaded, kDefaults},
        // Fractions are rounded half to even; texts give the default.
        FileCase{"fractions", "0.4,2.5,3.5,7.6,1.0,,,\r\n", Status::Loaded, {0, 2, 4, 8, 1}},
        FileCase{"texts", "yes,\"2\",abc,8x,西暦,,,\r\n", Status::Loaded, {1, 2, 4, 8, 1}},
        // No number, a full-width digit, a number with a tail, a number
        // beyond 16 bits: each the field's default; 1.4 rounds to 1, which
        // in field 2 is not Sunday's value.
        FileCase{"not_numbers", "abc,1.4,\xEF\xBC\x90,1x,99999,,,\r\n", Status::Loaded, {1, 1, 4, 8, 1}},
        FileCase{"blanks_and_signs", " 0 ,+2,\t4\t,-0,1,,,\r\n", Status::Loaded, {0, 2, 4, 0, 1}},
        FileCase{"empty_fields", ",,,,,,,\r\n", Status::Loaded, {0, 0, 0, 0, 0}},
        // Binary content: NUL bytes, control bytes, high bytes.
        FileCase{"nul_bytes", std::string("0,2,0,8,2,,\0\0,\0x", 16), Status::Loaded, kUserChoice},
        FileCase{"garbage_of_one_field", garbage_without(7, 4096, ",\r\n"), Status::Failed, kUserChoice},
        FileCase{"garbage_after_record", "0,2,0,8,2,,5,9" + garbage(11, 4096), Status::Loaded, kUserChoice}),
    [](const ::testing::TestParamInfo<FileCase>& info) { return std::string(info.param.name); });

// Garbage of many seeds: whatever the bytes, load, save and reload agree.
TEST(SettingsFaultsTest, RandomBytesNeverBreakTheRoundTrip) {
    for (unsigned seed = 0; seed < 200; ++seed) {
        SCOPED_TRACE(seed);
        TempFolder folder;
        std::string bytes = garbage(seed, 1 + seed * 7 % 300);
        // Every third file gets commas enough for eight fields.
        if (seed % 3 == 0) bytes = "1,2,4,8,1,,," + bytes;
        write_bytes(folder.path() / kSettingsFileName, bytes);
        Module1 m;
        if (YOMIKOMI(m, folder.path()).status != Status::Loaded) continue;
        ASSERT_TRUE(KAKIKOMI(m, folder.path()).saved());
        Module1 reloaded;
        ASSERT_EQ(YOMIKOMI(reloaded, folder.path()).status, Status::Loaded);
        EXPECT_EQ(settings_record(reloaded), settings_record(m));
    }
}

// Killed saves (fork), links, pipes, owners and permission bits are POSIX
// matters; what Windows does instead is in settings_windows_test.cpp.
#ifndef _WIN32
// --- A save cut short -----------------------------------------------------

// A child process saves two records in turn as fast as it can and is killed
// at a random moment, forty times over. Whatever the moment, SE.DAT then
// loads as one of the two records; `exact` also asks for its bytes to be
// exactly one record.
void expect_saves_survive_kills(const fs::path& folder, bool exact) {
    const fs::path path = folder / kSettingsFileName;
    const Module1 shorter = module_holding(kDefaults);
    Module1 longer = module_holding(kUserChoice);
    longer.YOBI1 = std::string(3000, 'x');  // long enough to be cut by a kill
    const std::string records[] = {settings_record(shorter), settings_record(longer)};

    std::mt19937 random(20190501);
    std::uniform_int_distribution<int> pause_us(0, 20000);
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (unsigned i = 0;; ++i) KAKIKOMI(i % 2 == 0 ? longer : shorter, folder);
        }
        ::usleep(static_cast<useconds_t>(pause_us(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        const std::string content = read_bytes(path);
        if (exact) {
            ASSERT_TRUE(content == records[0] || content == records[1])
                << "SE.DAT holds " << content.size() << " bytes that are neither record";
        }
        Module1 loaded;
        ASSERT_EQ(YOMIKOMI(loaded, folder).status, Status::Loaded);
        const std::string reloaded = settings_record(loaded);
        ASSERT_TRUE(reloaded == records[0] || reloaded == records[1]) << "loaded " << reloaded.substr(0, 40);
    }
}

TEST(SettingsFaultsTest, SaveKilledAtAnyMomentLeavesTheOldOrTheNewRecord) {
    TempFolder folder;
    ASSERT_TRUE(KAKIKOMI(module_holding(kDefaults), folder.path()).saved());
    expect_saves_survive_kills(folder.path(), true);
}

// In a folder that takes no new file the record is rewritten in place; a
// kill may then leave the old record's tail after the new line, never an
// empty or half-written first line.
TEST(SettingsFaultsTest, SaveInPlaceKilledAtAnyMomentStillLoadsOneRecord) {
    TempFolder folder;
    ASSERT_TRUE(KAKIKOMI(module_holding(kDefaults), folder.path()).saved());
    WriteProtection protection(folder.path());
    SKIP_UNLESS_EFFECTIVE(protection);
    expect_saves_survive_kills(folder.path(), false);
}

// --- Attacks on the save -----------------------------------------------------

// What a name in a folder is, as a text to compare: kind, permission bits
// and content, or the target of a link. Never followed through a link.
std::string describe_entry(const fs::path& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return "missing";
    const std::string bits = std::to_string(st.st_mode & 07777);
    if (S_ISLNK(st.st_mode)) return "link to " + fs::read_symlink(path).string();
    if (S_ISDIR(st.st_mode)) return "folder " + bits;
    if (S_ISFIFO(st.st_mode)) return "pipe " + bits;
    if (!S_ISREG(st.st_mode)) return "other " + bits;
    return "file " + bits + " uid " + std::to_string(st.st_uid) + " links " + std::to_string(st.st_nlink) + ": " +
           read_bytes(path);
}

std::map<std::string, std::string> snapshot(const fs::path& folder) {
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::directory_iterator(folder)) {
        entries[entry.path().filename().string()] = describe_entry(entry.path());
    }
    return entries;
}

// A name of the form the save gives its own temporary files.
std::string own_temporary_name(std::string_view letters) { return "SE.DAT." + std::string(letters) + ".parubo-save"; }

void make_old(const fs::path& path, std::chrono::hours age) {
    const struct timespec times[2] = {{std::time(nullptr) - age.count() * 3600, 0},
                                      {std::time(nullptr) - age.count() * 3600, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

constexpr auto kTwoDays = std::chrono::hours(48);
const std::string kDocument = "the user's own document\n" + std::string(18000, 'd');

struct SaveAttack {
    const char* name;
    // Plants the attack: `folder` holds SE.DAT, `outside` is another folder
    // of the user's on the same file system.
    std::function<void(const fs::path& folder, const fs::path& outside)> plant;
    bool folder_takes_no_file;
    bool saves;                        // the save succeeds (by its own new file)
    std::vector<std::string> removed;  // names the save may remove: its own abandoned temporaries
};

void PrintTo(const SaveAttack& a, std::ostream* os) { *os << a.name; }

class SaveAttackTest : public ::testing::TestWithParam<SaveAttack> {};

// Whatever is planted, the save writes only its own new file: every other
// name in the folder and everything outside it stays exactly as it was, and
// SE.DAT is either the new record in a regular file or untouched, with the
// reason reported.
TEST_P(SaveAttackTest, LeavesEveryFileButItsOwnUntouched) {
    const SaveAttack& attack = GetParam();
    TempFolder folder, outside;
    attack.plant(folder.path(), outside.path());
    const fs::path file = folder.path() / kSettingsFileName;
    auto before = snapshot(folder.path());
    const auto outside_before = snapshot(outside.path());
    std::optional<WriteProtection> protection;
    if (attack.folder_takes_no_file) {
        protection.emplace(folder.path());
        SKIP_UNLESS_EFFECTIVE(*protection);
    }

    const Module1 m = module_holding(kUserChoice);
    std::optional<FileError> error;
    EXPECT_LT(time_of([&] { error = KAKIKOMI(m, folder.path()).error; }).count(), 2000);
    protection.reset();

    EXPECT_EQ(snapshot(outside.path()), outside_before);
    auto after = snapshot(folder.path());
    if (attack.saves) {
        EXPECT_FALSE(error.has_value()) << error->reason;
        EXPECT_EQ(describe_entry(file).substr(0, 5), "file ");
        EXPECT_EQ(read_bytes(file), kUserRecord);
        before.erase(std::string(kSettingsFileName));
        after.erase(std::string(kSettingsFileName));
    } else {
        ASSERT_TRUE(error.has_value());
        EXPECT_EQ(error->path, file);
        EXPECT_FALSE(error->reason.empty());
    }
    for (const auto& name : attack.removed) {
        EXPECT_EQ(after.count(name), 0u) << name << " was left";
        before.erase(name);
    }
    EXPECT_EQ(after, before);
}

INSTANTIATE_TEST_SUITE_P(
    Attacks, SaveAttackTest,
    ::testing::Values(
        // SE.DAT a link to a writable document: never written through.
        SaveAttack{"symlink_to_document_folder_takes_no_file",
                   [](const fs::path& folder, const fs::path& outside) {
                       write_bytes(outside / "doc.txt", kDocument);
                       fs::create_symlink(outside / "doc.txt", folder / kSettingsFileName);
                   },
                   true,
                   false,
                   {}},
        // A document is no settings record: the save refuses to replace it.
        SaveAttack{"symlink_to_document_folder_writable",
                   [](const fs::path& folder, const fs::path& outside) {
                       write_bytes(outside / "doc.txt", kDocument);
                       fs::create_symlink(outside / "doc.txt", folder / kSettingsFileName);
                   },
                   false,
                   false,
                   {}},
        // A link to a settings record is replaced by the new file, the
        // record it pointed to left as it was.
        SaveAttack{"symlink_to_record_folder_writable",
                   [](const fs::path& folder, const fs::path& outside) {
                       write_bytes(outside / "record.txt", "1,2,4,8,1,,,\r\n");
                       fs::create_symlink(outside / "record.txt", folder / kSettingsFileName);
                   },
                   false,
                   true,
                   {}},
        SaveAttack{"dangling_symlink_folder_takes_no_file",
                   [](const fs::path& folder, const fs::path& outside) {
                       fs::create_symlink(outside / "not-yet.txt", folder / kSettingsFileName);
                   },
                   true,
                   false,
                   {}},
        // A second name of a document: rewriting it in place would change the document.
        SaveAttack{"hard_link_to_document_folder_takes_no_file",
                   [](const fs::path& folder, const fs::path& outside) {
                       write_bytes(outside / "doc.txt", kDocument);
                       fs::create_hard_link(outside / "doc.txt", folder / kSettingsFileName);
                   },
                   true,
                   false,
                   {}},
        SaveAttack{"link_to_dev_zero_folder_takes_no_file",
                   [](const fs::path& folder, const fs::path&) {
                       fs::create_symlink("/dev/zero", folder / kSettingsFileName);
                   },
                   true,
                   false,
                   {}},
        SaveAttack{"pipe_without_reader_folder_takes_no_file",
                   [](const fs::path& folder, const fs::path&) {
                       ASSERT_EQ(::mkfifo((folder / kSettingsFileName).c_str(), 0600), 0);
                   },
                   true,
                   false,
                   {}},
        // Someone else's file in the program's folder is not rewritten in place.
        SaveAttack{"file_of_another_user_folder_takes_no_file",
                   [](const fs::path& folder, const fs::path&) {
                       const fs::path file = folder / kSettingsFileName;
                       write_bytes(file, kUserRecord);
                       if (::geteuid() == 0) {
                           ASSERT_EQ(::chown(file.c_str(), 65534, 65534), 0);
                       }
                   },
                   true,
                   ::geteuid() != 0,
                   {}},
        // Links planted at names of the temporary files' form, and at the
        // names an earlier version used: none is written through or removed.
        SaveAttack{"links_planted_at_temporary_names",
                   [](const fs::path& folder, const fs::path& outside) {
                       write_bytes(outside / "doc.txt", kDocument);
                       write_bytes(folder / kSettingsFileName, kUserRecord);
                       for (int i = 0; i < 100; ++i) {
                           const std::string digits = std::to_string(100000 + i);
                           fs::create_symlink(outside / "doc.txt", folder / ("SE.DAT.tmp" + digits));
                           fs::create_symlink(outside / "doc.txt", folder / own_temporary_name("abcdef" + digits));
                           make_old(folder / own_temporary_name("abcdef" + digits), kTwoDays);
                       }
                   },
                   false,
                   true,
                   {}},
        // The user's own files that share the start of the name, all old.
        SaveAttack{"user_files_sharing_the_prefix",
                   [](const fs::path& folder, const fs::path& outside) {
                       write_bytes(outside / "doc.txt", kDocument);
                       for (const char* name : {"SE.DAT.tmp-backup-2023", "SE.DAT.tmpl", "SE.DAT.tmp123456",
                                                "SE.DAT.bak", "SE.DAT.abcdefghijkl.parubo-save.old",
                                                "SE.DAT.ABCDEFGHIJKL.parubo-save", "SE.DAT.abcdefghijk.parubo-save"}) {
                           write_bytes(folder / name, "keep me");
                           make_old(folder / name, kTwoDays);
                       }
                       fs::create_symlink(outside / "doc.txt", folder / "SE.DAT.tmp_link");
                       make_old(folder / "SE.DAT.tmp_link", kTwoDays);
                       fs::create_directory(folder / own_temporary_name("folder000000"));
                       make_old(folder / own_temporary_name("folder000000"), kTwoDays);
                       ASSERT_EQ(::mkfifo((folder / own_temporary_name("pipe00000000")).c_str(), 0600), 0);
                       make_old(folder / own_temporary_name("pipe00000000"), kTwoDays);
                   },
                   false,
                   true,
                   {}},
        // Its own abandoned temporary files go; a fresh one, or one dated in
        // the future (a clock put back), may belong to a running save.
        SaveAttack{"own_abandoned_temporaries",
                   [](const fs::path& folder, const fs::path&) {
                       write_bytes(folder / own_temporary_name("abandoned000"), "1,2,");
                       make_old(folder / own_temporary_name("abandoned000"), kTwoDays);
                       write_bytes(folder / own_temporary_name("fresh0000000"), "1,2,");
                       write_bytes(folder / own_temporary_name("future000000"), "1,2,");
                       make_old(folder / own_temporary_name("future000000"), -kTwoDays);
                   },
                   false,
                   true,
                   {own_temporary_name("abandoned000")}}),
    [](const ::testing::TestParamInfo<SaveAttack>& info) { return std::string(info.param.name); });

// A running save holds its temporary file locked. With the clock a day or
// more ahead its file looks old, yet the clean-up of another save leaves it.
TEST(SettingsFaultsTest, CleanUpLeavesATemporaryFileARunningSaveHoldsWhateverItsAge) {
    TempFolder folder;
    const fs::path running = folder.path() / own_temporary_name("running0save");
    write_bytes(running, "1,2,4,8,1,,,\r\n");
    make_old(running, kTwoDays);
    const int fd = ::open(running.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX), 0);

    ASSERT_TRUE(KAKIKOMI(module_holding(kUserChoice), folder.path()).saved());
    EXPECT_TRUE(fs::exists(running));
    ::close(fd);

    // Once the save holding it is gone, the file is abandoned and goes.
    ASSERT_TRUE(KAKIKOMI(module_holding(kUserChoice), folder.path()).saved());
    EXPECT_FALSE(fs::exists(running));
}

// A replaced SE.DAT keeps its permission bits; the temporary file before the
// rename is readable by its owner alone.
TEST(SettingsFaultsTest, SaveKeepsThePermissionBits) {
    for (const fs::perms bits : {fs::perms(0600), fs::perms(0640), fs::perms(0604), fs::perms(0644)}) {
        SCOPED_TRACE(static_cast<int>(bits));
        TempFolder folder;
        const fs::path file = folder.path() / kSettingsFileName;
        write_bytes(file, kUserRecord);
        fs::permissions(file, bits, fs::perm_options::replace);
        ASSERT_TRUE(KAKIKOMI(module_holding(kDefaults), folder.path()).saved());
        EXPECT_EQ(fs::symlink_status(file).permissions(), bits);
        EXPECT_EQ(read_bytes(file), "1,2,4,8,1,,,\r\n");
    }
}

// Two copies of the program saving in place at the same moment: the second
// waits for the first, so SE.DAT ends as one whole record, never the longer
// record cut short or padded.
TEST(SettingsFaultsTest, TwoSavesInPlaceAtOnceLeaveOneWholeRecord) {
    TempFolder folder;
    ASSERT_TRUE(KAKIKOMI(module_holding(kDefaults), folder.path()).saved());
    WriteProtection protection(folder.path());
    SKIP_UNLESS_EFFECTIVE(protection);
    const Module1 shorter = module_holding(kDefaults);
    Module1 longer = module_holding(kUserChoice);
    longer.YOBI1 = std::string(3000, 'x');
    const std::string records[] = {settings_record(shorter), settings_record(longer)};
    const fs::path path = folder.path() / kSettingsFileName;

    int broken = 0;
    for (int round = 0; round < 200; ++round) {
        int start[2];
        ASSERT_EQ(::pipe(start), 0);
        pid_t children[2];
        for (int i = 0; i < 2; ++i) {
            children[i] = ::fork();
            ASSERT_GE(children[i], 0);
            if (children[i] == 0) {
                char go;
                ::close(start[1]);
                // Both are released by the same close of the pipe.
                if (::read(start[0], &go, 1) < 0) ::_exit(2);
                ::_exit(KAKIKOMI(i == 0 ? longer : shorter, folder.path()).saved() ? 0 : 1);
            }
        }
        ::close(start[0]);
        ::close(start[1]);
        for (const pid_t child : children) {
            int status = 0;
            ::waitpid(child, &status, 0);
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        const std::string content = read_bytes(path);
        if (content != records[0] && content != records[1]) ++broken;
    }
    EXPECT_EQ(broken, 0) << "rounds that left SE.DAT neither record";
}

#endif  // _WIN32

}  // namespace
}  // namespace parubo
