#include "files/private_file.h"

#include <cerrno>
#include <random>
#include <utility>

#include "files/private_file_platform.h"

namespace parubo::os {

using platform::errno_failure;
using Kind = FileFailure::Kind;

std::optional<FileFailure> read_file_start(const std::filesystem::path& path, std::size_t limit, std::string& bytes) {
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

std::optional<FileFailure> move_aside(const std::filesystem::path& path, const std::filesystem::path& folder,
                                      std::string_view prefix, std::string_view suffix,
                                      std::filesystem::path& moved_to) {
    std::error_code ec;
    const bool is_folder = std::filesystem::symlink_status(path, ec).type() == std::filesystem::file_type::directory;
    FileFailure failure{};
    if (is_folder) {
        // A folder can only be renamed over an empty folder; making one
        // fails on any name that exists, a link included.
        bool made = false;
        for (int attempt = 0; attempt < kNameAttempts && !made; ++attempt) {
            moved_to = folder / (std::string(prefix) + random_letters() + std::string(suffix));
            made = std::filesystem::create_directory(moved_to, ec) && !ec;
            if (ec && ec != std::errc::file_exists) return FileFailure{Kind::CannotOpen, ec.message()};
        }
        if (!made) return errno_failure(Kind::CannotOpen, EEXIST);
    } else {
        auto placeholder = create_exclusive(folder, prefix, suffix, moved_to, failure);
        if (!placeholder) return failure;
        placeholder->close();
    }
    auto moved = move_over_own_file(path, moved_to);
    if (moved) {
        if (is_folder)
            std::filesystem::remove(moved_to, ec);
        else
            remove_own_file(moved_to);
    }
    return moved;
}

}  // namespace parubo::os
