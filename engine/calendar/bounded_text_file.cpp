/*
 * Reads a user's text file up to a limit, prepares its text and words the errors. The helpers work
 * on the bytes already read: one drops a byte-order mark, one finds the first line that is not
 * UTF-8, one splits lines. The last two return line numbers or views and copy no text, so the
 * bytes must outlive the views. Every message ends in located_message, which fixes the layout for
 * both languages.
 */
#include "calendar/bounded_text_file.h"

#include "files/private_file.h"
#include "dates/utf8.h"

namespace parubo {

std::variant<std::string, TextFileProblem> read_bounded_text_file(const std::filesystem::path& path,
                                                                  std::size_t limit) {
    std::string bytes;
    // One byte more than allowed tells a file of exactly the limit from a
    // larger one.
    if (const auto failure = os::read_file_start(path, limit + 1, bytes)) {
        switch (failure->kind) {
            case os::FileFailure::Kind::NotARegularFile:
                return TextFileProblem{TextFileFailure::not_a_regular_file, failure->reason};
            case os::FileFailure::Kind::CannotOpen:
                return TextFileProblem{TextFileFailure::cannot_open, failure->reason};
            // One sentence covers these kinds for the user; the system's reason still tells them
            // apart.
            case os::FileFailure::Kind::ReadError:
            case os::FileFailure::Kind::WriteError:
            case os::FileFailure::Kind::FolderNotFlushed:
                return TextFileProblem{TextFileFailure::read_error, failure->reason};
        }
    }
    // The extra byte arrived, so the file is over the limit and its partial content is discarded.
    if (bytes.size() > limit) return TextFileProblem{TextFileFailure::too_large, {}};
    return bytes;
}

std::string located_message(MessageLanguage language, std::string_view file_name, std::size_t line,
                            std::string_view sentence, std::string_view detail) {
    std::string out(file_name);
    // Line numbers start at 1, which leaves 0 free to mean the whole file.
    if (line == 0) {
        out += ": ";
    } else if (language == MessageLanguage::english) {
        out += ":" + std::to_string(line) + ": ";
    } else {
        out += " " + std::to_string(line) + "行目: ";
    }
    out += sentence;
    if (!detail.empty()) {
        // The text at fault comes from the file: short and escaped, however
        // long the line.
        out += ": ";
        out += echoed_text(detail);
    }
    return out;
}

std::string file_error_message(MessageLanguage language, std::string_view file_name, int reason, std::size_t line,
                               std::string_view detail, std::size_t limit, Sentences line_sentences) {
    // Relies on every reason enum starting with the four TextFileFailure values in the same order:
    // 0 to 3 are file failures and ignore the line, while 4 and up use the caller's sentence.
    if (reason <= static_cast<int>(TextFileFailure::read_error)) {
        return file_message(language, file_name, {static_cast<TextFileFailure>(reason), std::string(detail)}, limit);
    }
    const bool english = language == MessageLanguage::english;
    return located_message(language, file_name, line, english ? line_sentences.english : line_sentences.japanese,
                           detail);
}

std::string_view without_utf8_bom(std::string_view text) {
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    if (text.starts_with(kBom)) text.remove_prefix(kBom.size());
    return text;
}

std::size_t first_line_not_utf8(std::string_view text) {
    std::size_t line = 1;
    for (std::size_t pos = 0; pos < text.size();) {
        const Utf8Character c = decode_utf8(text, pos);
        if (!c.valid) return line;
        if (c.code_point == U'\n') ++line;
        pos += c.length;
    }
    return 0;
}

std::vector<std::string_view> split_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        // Without a further LF, end is npos and substr takes all that remains. "a\r\n\nb" gives
        // "a", "" and "b"; "a\n" gives only "a".
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// The division drops any remainder, so a limit of 1.5 MiB would read as "1 MiB".
std::string mebibytes_text(std::size_t limit) { return std::to_string(limit / (1024 * 1024)) + " MiB"; }

std::string file_message(MessageLanguage language, std::string_view file_name, const TextFileProblem& problem,
                         std::size_t limit) {
    const bool english = language == MessageLanguage::english;
    std::string sentence;
    switch (problem.failure) {
        case TextFileFailure::cannot_open: sentence = english ? "cannot open" : "開けません"; break;
        case TextFileFailure::not_a_regular_file:
            sentence = english ? "not a regular file" : "通常のファイルではありません";
            break;
        case TextFileFailure::too_large:
            sentence = english ? "larger than " + mebibytes_text(limit) : mebibytes_text(limit) + "を超えています";
            break;
        case TextFileFailure::read_error: sentence = english ? "cannot read" : "読み込めません"; break;
    }
    return located_message(language, file_name, 0, sentence, problem.system_reason);
}

}  // namespace parubo
