#pragma once
// Reading a small text file the user names (a calendar file), whole and
// bounded: nothing but a regular file is opened, and a file larger than the
// limit is refused rather than cut. The failures have English and Japanese
// sentences for the command line and the window.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace parubo {

enum class TextFileFailure { cannot_open, not_a_regular_file, too_large, read_error };

struct TextFileProblem {
    TextFileFailure failure;
    std::string system_reason;  // the system's words, empty for too_large
};

// The whole file's bytes, or why it cannot be had.
std::variant<std::string, TextFileProblem> read_bounded_text_file(const std::filesystem::path& path,
                                                                  std::size_t limit);

// "cannot open: No such file or directory", "larger than 1 MiB" ...
std::string english_sentence(const TextFileProblem& problem, std::size_t limit);
// "開けません: No such file or directory", "1 MiBを超えています" ...
std::string japanese_sentence(const TextFileProblem& problem, std::size_t limit);

// "1 MiB", "4 MiB": limits are whole mebibytes.
std::string mebibytes_text(std::size_t limit);

// The text after a UTF-8 byte-order mark, if it starts with one.
std::string_view without_utf8_bom(std::string_view text);

// The number (from 1) of the first line holding a byte that is not part of
// well-formed UTF-8; 0 when the whole text is UTF-8.
std::size_t first_line_not_utf8(std::string_view text);

// The lines of `text`, split at LF, each without a CR at its end. A final
// line break ends the last line rather than starting an empty one.
std::vector<std::string_view> split_lines(std::string_view text);

}  // namespace parubo
