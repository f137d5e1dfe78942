#pragma once
// Reading a small text file the user names (a calendar file), whole and
// bounded: nothing but a regular file is opened, and a file larger than the
// limit is refused rather than cut. The failures have English and Japanese
// sentences for the command line and the window.
#include <cstddef>
#include <filesystem>
#include <optional>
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
std::variant<std::string, TextFileProblem> read_bounded_text_file(const std::filesystem::path& path, std::size_t limit);

// "1 MiB", "4 MiB": limits are whole mebibytes.
std::string mebibytes_text(std::size_t limit);

// A message about a file for the user: "closed.txt:3: not a date: 2/30" or
// "closed.txt 3行目: 日付として読めません: 2/30"; with line 0 the file alone
// ("closed.txt: larger than 1 MiB"). An empty detail is left out.
enum class MessageLanguage { english, japanese };
std::string located_message(MessageLanguage language, std::string_view file_name, std::size_t line,
                            std::string_view sentence, std::string_view detail);

// The message for a file that could not be had, in the form above:
// "closed.txt: cannot open: No such file or directory", "closed.txt: 1 MiBを超えています".
std::string file_message(MessageLanguage language, std::string_view file_name, const TextFileProblem& problem,
                         std::size_t limit);

// A sentence in both languages.
struct Sentences {
    std::string_view english;
    std::string_view japanese;
};

// An error in a file the user named: why, on which line (from 1; 0 for the
// file as a whole), and the text at fault or the system's words. The first
// four values of R are those of TextFileFailure, in its order.
template <class R>
struct FileError {
    using Reason = R;
    Reason reason;
    std::size_t line = 0;
    std::string detail;

    friend bool operator==(const FileError&, const FileError&) = default;
};

template <class R>
FileError<R> file_read_error(const TextFileProblem& problem) {
    return FileError<R>{static_cast<R>(problem.failure), 0, problem.system_reason};
}

// The message for an error: file_message for the file's failures, else
// located_message with the sentence of `line_sentences`.
std::string file_error_message(MessageLanguage language, std::string_view file_name, int reason, std::size_t line,
                               std::string_view detail, std::size_t limit, Sentences line_sentences);

template <class R>
std::string file_error_message(MessageLanguage language, std::string_view file_name, const FileError<R>& error,
                               std::size_t limit, Sentences line_sentences) {
    return file_error_message(language, file_name, static_cast<int>(error.reason), error.line, error.detail, limit,
                              line_sentences);
}

// The text after a UTF-8 byte-order mark, if it starts with one.
std::string_view without_utf8_bom(std::string_view text);

// The number (from 1) of the first line holding a byte that is not part of
// well-formed UTF-8; 0 when the whole text is UTF-8.
std::size_t first_line_not_utf8(std::string_view text);

// The lines of `text`, split at LF, each without a CR at its end. A final
// line break ends the last line rather than starting an empty one.
std::vector<std::string_view> split_lines(std::string_view text);

}  // namespace parubo
