#include "bounded_text_file.h"

#include "private_file.h"
#include "utf8.h"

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
            case os::FileFailure::Kind::ReadError:
            case os::FileFailure::Kind::WriteError:
                return TextFileProblem{TextFileFailure::read_error, failure->reason};
        }
    }
    if (bytes.size() > limit) return TextFileProblem{TextFileFailure::too_large, {}};
    return bytes;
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
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::string mebibytes_text(std::size_t limit) { return std::to_string(limit / (1024 * 1024)) + " MiB"; }

namespace {

std::string with_reason(std::string sentence, const std::string& reason) {
    if (!reason.empty()) sentence += ": " + reason;
    return sentence;
}

}  // namespace

std::string english_sentence(const TextFileProblem& problem, std::size_t limit) {
    switch (problem.failure) {
        case TextFileFailure::cannot_open: return with_reason("cannot open", problem.system_reason);
        case TextFileFailure::not_a_regular_file: return with_reason("not a regular file", problem.system_reason);
        case TextFileFailure::too_large: return "larger than " + mebibytes_text(limit);
        case TextFileFailure::read_error: return with_reason("cannot read", problem.system_reason);
    }
    return {};
}

std::string japanese_sentence(const TextFileProblem& problem, std::size_t limit) {
    switch (problem.failure) {
        case TextFileFailure::cannot_open: return with_reason("開けません", problem.system_reason);
        case TextFileFailure::not_a_regular_file: return with_reason("通常のファイルではありません", problem.system_reason);
        case TextFileFailure::too_large: return mebibytes_text(limit) + "を超えています";
        case TextFileFailure::read_error: return with_reason("読み込めません", problem.system_reason);
    }
    return {};
}

}  // namespace parubo
