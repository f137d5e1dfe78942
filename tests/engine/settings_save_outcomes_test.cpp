// What a save does besides writing the record: it replaces an unreadable
// SE.DAT only when asked and keeps the old one beside it, survives a
// file-size limit, tells a folder it could not flush, flushes a folder
// reached through a link, keeps the file's group, does not follow another
// user's link, and never cuts the spare fields.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#ifndef _WIN32
#include <dlfcn.h>
#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#endif

#include "files/private_file.h"
#include "window/module1.h"
#include "window/settings_procedures.h"
#include "test_support.h"

#ifndef _WIN32
namespace {
// The folder flush, seen from outside the program: every fsync of a folder
// is counted, and fails with `folder_fsync_error` when that is set.
int folder_fsyncs = 0;
int folder_fsync_error = 0;
}  // namespace

// Stands in for the C library's fsync in this test program.
extern "C" int fsync(int fd) {
    using Fsync = int (*)(int);
    static const auto real = reinterpret_cast<Fsync>(::dlsym(RTLD_NEXT, "fsync"));
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ++folder_fsyncs;
        if (folder_fsync_error != 0) {
            errno = folder_fsync_error;
            return -1;
        }
    }
    return real(fd);
}
#endif

namespace parubo {
namespace {

namespace fs = std::filesystem;
using parubo::testing::read_bytes;
using parubo::testing::TempFolder;
using parubo::testing::write_bytes;
using Saved = SaveResult::Status;

constexpr std::string_view kDefaultRecord = "1,2,4,8,1,,,\r\n";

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

// --- A file-size limit -----------------------------------------------------

// Runs `body` in a child process under a file-size limit of 0 bytes and
// returns its exit status; a death by signal fails the test.
int under_file_size_limit_zero(const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child == 0) {
        const struct rlimit none {0, 0};
        if (::setrlimit(RLIMIT_FSIZE, &none) != 0) ::_exit(90);
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_FALSE(WIFSIGNALED(status)) << "killed by signal " << WTERMSIG(status);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(SettingsSaveOutcomes, FileSizeLimitFailsTheSaveWithAReasonAndNeverKills) {
    TempFolder folder;
    const fs::path file = folder.path() / kSettingsFileName;
    // First start: no SE.DAT, none can be written; the defaults go on.
    EXPECT_EQ(under_file_size_limit_zero([&] {
                  Module1 m;
                  const LoadResult load = YOMIKOMI(m, folder.path());
                  if (load.status != LoadResult::Status::CannotCreate) return 1;
                  if (value_of(m.SHOGATSU) != kNewYearBit) return 2;
                  return 0;
              }),
              0);
    EXPECT_EQ(entry_count(folder.path()), 0u) << "a temporary file was left";

    write_bytes(file, kDefaultRecord);
    EXPECT_EQ(under_file_size_limit_zero([&] {
                  const SaveResult save = save_settings(user_choice(), folder.path());
                  if (save.status != Saved::Failed || !save.error) return 1;
                  return save.error->reason.find("too large") != std::string::npos ? 0 : 3;
              }),
              0);
    EXPECT_EQ(read_bytes(file), kDefaultRecord);
    EXPECT_EQ(entry_count(folder.path()), 1u) << "a temporary file was left";
}

// --- The folder flush ------------------------------------------------------

TEST(SettingsSaveOutcomes, FolderFlushFailingAfterTheRenameSaysTheRecordIsInPlace) {
    TempFolder folder;
    folder_fsync_error = EIO;
    const SaveResult save = save_settings(user_choice(), folder.path());
    folder_fsync_error = 0;
    EXPECT_EQ(save.status, Saved::SavedNotFlushed);
    EXPECT_TRUE(save.saved());
    ASSERT_TRUE(save.error.has_value());
    EXPECT_FALSE(save.error->reason.empty());
    EXPECT_NE(save_status_text(save.status), save_status_text(Saved::Failed));
    EXPECT_EQ(read_bytes(folder.path() / kSettingsFileName), kUserRecord);
    EXPECT_EQ(entry_count(folder.path()), 1u);
}

TEST(SettingsSaveOutcomes, FolderReachedThroughALinkIsFlushed) {
    TempFolder home;
    const fs::path dotfiles = home.path() / "dotfiles";
    const fs::path linked = home.path() / "parubo";
    fs::create_directory(dotfiles);
    fs::create_directory_symlink(dotfiles, linked);
    folder_fsyncs = 0;
    const SaveResult save = save_settings(user_choice(), linked);
    EXPECT_EQ(save.status, Saved::Saved);
    EXPECT_GE(folder_fsyncs, 1);
    EXPECT_EQ(read_bytes(dotfiles / kSettingsFileName), kUserRecord);
    EXPECT_TRUE(fs::is_symlink(linked));
}

// --- Owner, group and permission bits ----------------------------------------

TEST(SettingsSaveOutcomes, SaveKeepsTheFilesGroup) {
    // A group the file may be given: any as root, else one of the user's
    // other groups.
    gid_t other = 0;
    if (::geteuid() == 0) {
        other = 4242;
    } else {
        std::vector<gid_t> groups(static_cast<std::size_t>(::getgroups(0, nullptr)));
        ::getgroups(static_cast<int>(groups.size()), groups.data());
        for (const gid_t g : groups) {
            if (g != ::getegid()) other = g;
        }
        if (other == 0) GTEST_SKIP() << "the user is in no second group";
    }
    // A sound file is written over; a damaged one is moved aside and
    // replaced: the new file keeps the old one's bits and group either way.
    struct Case {
        const char* name;
        std::string bytes;
        UnreadableFile unreadable;
    };
    for (const Case& c : {Case{"sound", std::string(kDefaultRecord), UnreadableFile::Keep},
                          Case{"damaged", "0,2,4,8,1\r\n", UnreadableFile::Replace}}) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const fs::path file = folder.path() / kSettingsFileName;
        write_bytes(file, c.bytes);
        ASSERT_EQ(::chown(file.c_str(), static_cast<uid_t>(-1), other), 0);
        ASSERT_EQ(::chmod(file.c_str(), 0640), 0);
        ASSERT_TRUE(save_settings(user_choice(), folder.path(), c.unreadable).saved());
        struct stat st {};
        ASSERT_EQ(::lstat(file.c_str(), &st), 0);
        EXPECT_EQ(st.st_gid, other);
        EXPECT_EQ(st.st_mode & 07777, 0640u);
        EXPECT_EQ(read_bytes(file), kUserRecord);
    }
}

// Two windows replace a damaged SE.DAT at once. The second one read the
// damaged file; before it moves that file aside, the first has already put
// its fresh SE.DAT there. The move is refused and the fresh file stays.
TEST(SettingsSaveOutcomes, ReplaceNeverMovesAsideAFileOtherThanTheOneRead) {
    TempFolder folder;
    const fs::path file = folder.path() / kSettingsFileName;
    write_bytes(file, "0,2,4,8,1\r\n");
    const auto read_by_second = os::identity_of(file);
    ASSERT_TRUE(read_by_second.has_value());

    const SaveResult first = save_settings(user_choice(), folder.path(), UnreadableFile::Replace);
    ASSERT_TRUE(first.saved());
    ASSERT_TRUE(first.old_file_kept.has_value());

    fs::path aside;
    const auto refused = os::move_aside(file, folder.path(), "SE.DAT.", ".parubo-old", aside, read_by_second);
    ASSERT_TRUE(refused.has_value());
    EXPECT_FALSE(refused->japanese.empty());
    EXPECT_EQ(read_bytes(file), kUserRecord);
    EXPECT_EQ(read_bytes(*first.old_file_kept), "0,2,4,8,1\r\n");
    EXPECT_EQ(entry_count(folder.path()), 2u);

    // The file that was read is still moved when it is the one there.
    const auto fresh = os::identity_of(file);
    ASSERT_FALSE(os::move_aside(file, folder.path(), "SE.DAT.", ".parubo-old", aside, fresh).has_value());
    EXPECT_EQ(read_bytes(aside), kUserRecord);
    EXPECT_FALSE(fs::exists(fs::symlink_status(file)));
}

TEST(SettingsSaveOutcomes, AnotherUsersLinkIsNotFollowedIntoAFileItsOwnerCannotRead) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root, to plant a link owned by another user";
    constexpr uid_t kNobody = 65534;
    TempFolder folder, secret;
    const fs::path target = secret.path() / "root-only";
    write_bytes(target, "1,2,4,8,1,,\"secret\",\"more\"\r\n");
    ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
    const fs::path file = folder.path() / kSettingsFileName;
    fs::create_symlink(target, file);
    ASSERT_EQ(::lchown(file.c_str(), kNobody, kNobody), 0);

    const LoadResult load = read_settings_file(file);
    EXPECT_EQ(load.status, LoadResult::Status::Failed);
    EXPECT_EQ(load.problem, LoadProblem::NotARegularFile);
    EXPECT_FALSE(load.settings.has_value());
    EXPECT_EQ(save_settings(user_choice(), folder.path()).status, Saved::Unreadable);
    EXPECT_TRUE(fs::is_symlink(file));

    // A link to a file of the link's own owner is followed as before.
    ASSERT_EQ(::chown(target.c_str(), kNobody, kNobody), 0);
    EXPECT_EQ(read_settings_file(file).status, LoadResult::Status::Loaded);
}

TEST(SettingsSaveOutcomes, ReplacedLinkDoesNotWidenWhoMayRead) {
    TempFolder folder, elsewhere;
    const fs::path target = elsewhere.path() / "settings";
    write_bytes(target, kDefaultRecord);
    ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
    const fs::path file = folder.path() / kSettingsFileName;
    fs::create_symlink(target, file);
    const mode_t mask = ::umask(022);
    const SaveResult save = save_settings(user_choice(), folder.path());
    ::umask(mask);
    ASSERT_EQ(save.status, Saved::Saved);
    struct stat st {};
    ASSERT_EQ(::lstat(file.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(read_bytes(target), kDefaultRecord);
}

#endif  // _WIN32

// --- Long spare fields -----------------------------------------------------

TEST(SettingsSaveOutcomes, LongSpareFieldsAreKeptWholeOrTheSaveIsRefused) {
    TempFolder folder;
    const fs::path file = folder.path() / kSettingsFileName;
    const std::string record = "0,2,4,8,2,,\"" + std::string(40000, 'a') + "\",9\r\n";
    write_bytes(file, record);
    Module1 m;
    ASSERT_EQ(YOMIKOMI(m, folder.path()).status, LoadResult::Status::Loaded);
    ASSERT_TRUE(KAKIKOMI(m, folder.path()).saved());
    EXPECT_EQ(read_bytes(file), record);

    // Two such fields make a record longer than a load reads: refused, the
    // file left as it was.
    m.YOBI2 = std::string(40000, 'b');
    const SaveResult refused = KAKIKOMI(m, folder.path());
    EXPECT_EQ(refused.status, Saved::SpareTooLong);
    EXPECT_FALSE(refused.saved());
    EXPECT_FALSE(save_status_text(refused.status).empty());
    EXPECT_EQ(read_bytes(file), record);
}

}  // namespace
}  // namespace parubo
