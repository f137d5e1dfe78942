#include "files/private_file.h"

#include <cerrno>
#include <random>
#include <utility>

#include "files/private_file_platform.h"

namespace parubo::os {

using platform::errno_failure;
using Kind = FileFailure::Kind;

std::string errno_japanese(int error) {
    switch (error) {
        case EACCES:
        case EPERM: return "アクセスが許可されていません。";
        case ENOENT: return "ファイルまたはフォルダーが見つかりません。";
        case EISDIR: return "フォルダーです。";
        case ENOTDIR: return "途中にフォルダーでないものがあります。";
        case ELOOP: return "シンボリックリンクのため、またはリンクが多すぎるため、開けません。";
        case ENOSPC: return "ディスクの空きが足りません。";
#ifdef EDQUOT
        case EDQUOT: return "ディスクの使用量の上限に達しています。";
#endif
        case EROFS: return "読み取り専用のディスクです。";
        case EIO: return "ディスクの読み書きでエラーが起きました。";
        case EFBIG: return "ファイルが大きすぎます。";
        case EEXIST: return "同じ名前のファイルがすでにあります。";
        case ENOTEMPTY: return "フォルダーが空ではありません。";
        case ENAMETOOLONG: return "名前が長すぎます。";
        case EBUSY: return "ほかのプログラムが使用中です。";
        default: break;
    }
    return unnamed_error_japanese(platform::errno_reason(error));
}

std::string unnamed_error_japanese(std::string_view system_words) {
    return "システムのエラーが起きました（" + std::string(system_words) + "）。";
}

std::optional<FileFailure> read_file_start(const std::filesystem::path& path, std::size_t limit, std::string& bytes,
                                           std::optional<FileIdentity>* opened) {
    bytes.clear();
    // Looked at before it is opened, so that nothing but a regular file is
    // ever opened (opening some devices has effects of its own) ...
    if (auto refused = platform::check_regular(path)) return refused;
    const int fd = platform::open_for_reading(path);
    if (fd < 0) return errno_failure(Kind::CannotOpen, errno);
    struct Closer {
        int fd;
        ~Closer() { platform::close_descriptor(fd); }
    } closer{fd};
    // ... and again once open, in case the name was swapped in between.
    if (auto refused = platform::check_regular(fd)) return refused;
    if (opened) *opened = platform::identity_of(fd);

    bytes.resize(limit);
    std::size_t filled = 0;
    while (filled < limit) {
        const long got = platform::read_some(fd, bytes.data() + filled, limit - filled);
        if (got < 0) {
            const int error = errno;
            bytes.clear();
            return errno_failure(Kind::ReadError, error);
        }
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    return std::nullopt;
}

namespace {

constexpr std::string_view kNameLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kRandomLetters = 12;
constexpr int kNameAttempts = 100;

// Twelve letters and digits from the system's random source: 36^12 names,
// so a name planted in advance is met by chance only. Safety does not rest
// on it: the file is created only when its name is new.
std::string random_letters() {
    std::random_device random;
    std::uniform_int_distribution<std::size_t> pick(0, kNameLetters.size() - 1);
    std::string letters;
    for (std::size_t i = 0; i < kRandomLetters; ++i) letters += kNameLetters[pick(random)];
    return letters;
}

// Moves the folder at `path` to a new name: tries names until one is free.
std::optional<FileFailure> move_folder_to_new_name(const std::filesystem::path& path,
                                                   const std::filesystem::path& folder, std::string_view prefix,
                                                   std::string_view suffix, std::filesystem::path& moved_to) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        moved_to = folder / (std::string(prefix) + random_letters() + std::string(suffix));
        bool taken = false;
        auto failure = platform::move_folder_to_new_name(path, moved_to, taken);
        if (!failure || !taken) return failure;
    }
    return errno_failure(Kind::CannotOpen, EEXIST);
}

}  // namespace

WritableFile::~WritableFile() { close(); }

WritableFile::WritableFile(WritableFile&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

WritableFile& WritableFile::operator=(WritableFile&& other) noexcept {
    if (this != &other) {
        close();
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

std::optional<FileFailure> WritableFile::close() {
    if (fd_ < 0) return std::nullopt;
    if (!platform::close_descriptor(std::exchange(fd_, -1))) return errno_failure(Kind::WriteError, errno);
    return std::nullopt;
}

std::optional<WritableFile> create_exclusive(const std::filesystem::path& folder, std::string_view prefix,
                                             std::string_view suffix, std::filesystem::path& created,
                                             FileFailure& failure) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const std::filesystem::path path = folder / (std::string(prefix) + random_letters() + std::string(suffix));
        int error = 0;
        const int fd = platform::create_new(path, error);
        if (fd >= 0) {
            created = path;
            return WritableFile(fd);
        }
        if (error == EEXIST || error == EINTR) continue;
        failure = errno_failure(Kind::CannotOpen, error);
        return std::nullopt;
    }
    failure = errno_failure(Kind::CannotOpen, EEXIST);
    return std::nullopt;
}

namespace {

// Moves the file (or link) at `path` over an empty file first made for it,
// only when its name was new.
std::optional<FileFailure> move_file_to_new_name(const std::filesystem::path& path,
                                                 const std::filesystem::path& folder, std::string_view prefix,
                                                 std::string_view suffix, std::filesystem::path& moved_to) {
    FileFailure failure{};
    auto placeholder = create_exclusive(folder, prefix, suffix, moved_to, failure);
    if (!placeholder) return failure;
    placeholder->close();
    auto moved = move_over_own_file(path, moved_to);
    if (moved) remove_own_file(moved_to);
    return moved;
}

}  // namespace

std::optional<FileFailure> move_aside(const std::filesystem::path& path, const std::filesystem::path& folder,
                                      std::string_view prefix, std::string_view suffix,
                                      std::filesystem::path& moved_to, const std::optional<FileIdentity>& expected) {
    const FileFailure replaced{Kind::CannotOpen, "was replaced by another save since it was read",
                               "読み込んだ後に、ほかのウィンドウなどの保存で新しいファイルに置き換えられました。"
                               "そのファイルはそのまま残します。"};
    std::error_code ec;
    const bool is_folder = std::filesystem::symlink_status(path, ec).type() == std::filesystem::file_type::directory;
    // Checked at the last moment: another save may have put a sound file at
    // the name since this one read the unreadable one.
    if (expected && identity_of(path) != expected) return replaced;
    if (auto failure = is_folder ? move_folder_to_new_name(path, folder, prefix, suffix, moved_to)
                                 : move_file_to_new_name(path, folder, prefix, suffix, moved_to))
        return failure;
    // Lost the race in the instant between the check and the move: the
    // other save's file goes back to its name, unless a third file has
    // taken that name, in which case it stays at `moved_to`, a name of the
    // program's own, and the message says so.
    if (expected && identity_of(moved_to) != expected) {
        if (is_folder || put_back(moved_to, path)) {
            FileFailure kept = replaced;
            kept.reason += "; it is now at " + moved_to.string();
            kept.japanese = "読み込んだ後に、ほかのウィンドウなどの保存で新しいファイルに置き換えられました。"
                            "そのファイルは次の名前にあります：" + moved_to.string();
            return kept;
        }
        return replaced;
    }
    return std::nullopt;
}

}  // namespace parubo::os
