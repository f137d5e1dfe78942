#include "cli_app.h"

#include <istream>
#include <ostream>
#include <string_view>

#include "cli_settings.h"
#include "command_line.h"
#include "date_entry.h"
#include "echo_text.h"
#include "month_stepping.h"
#include "reset.h"
#include "result_output.h"

namespace parubo::cli {
namespace {

// Output is gathered here and written in pieces of about this size, or
// sooner when the input waits for a person typing.
constexpr std::size_t kFlushSize = 64 * 1024;

// A line of standard input is kept up to this many bytes. Any text of more
// than 32 bytes has more than eight characters, which the date entry
// rejects whatever they are, so a cut line gets the same answer as the
// whole one; --json quotes the part kept.
constexpr std::size_t kLongestKeptLine = 1024;

class DateChecker {
public:
    DateChecker(Module1& m, const CliOptions& options, std::ostream& out, std::ostream& err)
        : m_(m), options_(options), out_(out), err_(err) {
        out_buffer_.reserve(kFlushSize + 4096);
    }

    // Checks one typed date as Enter in a fresh entry box would, then steps
    // forward month by month as --months asks. `full_size` is the length of
    // the line `input` was cut from. False once the output cannot be written.
    bool check(std::string_view input, std::size_t full_size) {
        reset_engine(m_);
        EnterOutcome outcome = press_enter(m_, input);
        if (outcome.kind != EnterOutcome::Kind::Accepted) {
            // After a reset no date has been typed, so an empty text is
            // PleaseType, never Ignored.
            reject(input, full_size, outcome.message.empty() ? kMsgPleaseType : outcome.message);
            return flush_if_full();
        }
        const ShownDate& accepted = *outcome.accepted;
        if (!emit(input, {m_, accepted.label2, accepted.results})) return false;
        for (int i = 1; i < options_.months; ++i) {
            auto stepped = step_month(m_, StepDirection::Forward);
            if (!stepped) break;  // end of the calendar's range
            if (!emit(input, {m_, stepped->label2, stepped->results})) return false;
        }
        return true;
    }
    bool check(std::string_view input) { return check(input, input.size()); }

    // Writes out what is gathered. False when standard output took it not:
    // the one message is then on standard error.
    bool flush() {
        if (!err_buffer_.empty()) {
            err_.write(err_buffer_.data(), static_cast<std::streamsize>(err_buffer_.size()));
            err_.flush();
            err_buffer_.clear();
        }
        if (!out_buffer_.empty()) {
            out_.write(out_buffer_.data(), static_cast<std::streamsize>(out_buffer_.size()));
            out_buffer_.clear();
        }
        out_.flush();
        if (!out_) {
            err_ << kProgramName << ": cannot write the output\n";
            err_.flush();
            return false;
        }
        return true;
    }

    bool any_rejected() const { return any_rejected_; }

private:
    bool flush_if_full() { return out_buffer_.size() < kFlushSize && err_buffer_.size() < kFlushSize ? true : flush(); }

    bool emit(std::string_view input, const ResolvedDate& resolved) {
        if (options_.json) {
            append_json_result(out_buffer_, input, resolved);
        } else {
            if (blocks_written_ > 0) out_buffer_ += '\n';
            append_human_block(out_buffer_, resolved);
        }
        ++blocks_written_;
        return flush_if_full();
    }

    void reject(std::string_view input, std::size_t full_size, std::string_view message) {
        any_rejected_ = true;
        if (options_.json) append_json_error(out_buffer_, input, message);
        err_buffer_ += kProgramName;
        err_buffer_ += ": ";
        err_buffer_ += full_size == 0 ? std::string("(empty)") : echo_text(input, full_size);
        err_buffer_ += ": ";
        err_buffer_ += message;
        err_buffer_ += '\n';
    }

    Module1& m_;
    const CliOptions& options_;
    std::ostream& out_;
    std::ostream& err_;
    std::string out_buffer_;
    std::string err_buffer_;
    long blocks_written_ = 0;
    bool any_rejected_ = false;
};

// One line of `input` into `line`, without its LF, keeping at most
// kLongestKeptLine bytes; the rest of a longer line is read and dropped, so
// memory stays the same whatever the line's length. `full_size` gets the
// whole line's length. False at the end of the input.
bool read_bounded_line(std::streambuf& input, std::string& line, std::size_t& full_size) {
    line.clear();
    full_size = 0;
    for (;;) {
        const auto c = input.sbumpc();
        if (c == std::streambuf::traits_type::eof()) return full_size > 0;
        ++full_size;
        if (c == '\n') {
            --full_size;
            return true;
        }
        if (line.size() < kLongestKeptLine) line += static_cast<char>(c);
    }
}

// One date a line; a trailing CR is dropped. Output is written whenever the
// input has nothing more buffered, so answers appear at once when a person
// types the dates, and in large pieces when they come from a file. Stops at
// the first output that cannot be written.
bool check_lines(std::istream& in, DateChecker& checker) {
    std::streambuf* input = in.rdbuf();
    if (!input) return true;
    std::string line;
    std::size_t full_size = 0;
    while (read_bounded_line(*input, line, full_size)) {
        // A cut line keeps its CR in the dropped part: it is rejected anyway.
        if (!line.empty() && full_size == line.size() && line.back() == '\r') {
            line.pop_back();
            --full_size;
        }
        if (!checker.check(line, full_size)) return false;
        if (input->in_avail() <= 0 && !checker.flush()) return false;
    }
    return true;
}

}  // namespace

int run_cli(std::span<const std::string> args, std::istream& in, std::ostream& out, std::ostream& err,
            const std::function<std::optional<std::string>()>& input_problem) {
    ParsedCommandLine parsed = parse_command_line(args);
    if (!parsed.options) {
        err << kProgramName << ": " << visible_text(parsed.error) << '\n' << short_usage();
        return 2;
    }
    const CliOptions& options = *parsed.options;
    if (options.help) {
        out << full_usage();
        out.flush();
        if (out) return 0;
        err << kProgramName << ": cannot write the output\n";
        return 1;
    }

    Module1 m;
    if (auto error = apply_settings(m, options)) {
        err << kProgramName << ": " << visible_text(*error) << '\n';
        return 2;
    }
    if (options.dates.empty() && input_problem) {
        if (auto problem = input_problem()) {
            err << kProgramName << ": " << *problem << '\n';
            return 2;
        }
    }

    DateChecker checker(m, options, out, err);
    if (options.dates.empty()) {
        if (!check_lines(in, checker)) return 1;
    } else {
        for (const auto& date : options.dates) {
            if (!checker.check(date)) return 1;
        }
    }
    if (!checker.flush()) return 1;
    if (in.bad()) {
        err << kProgramName << ": cannot read standard input\n";
        return 2;
    }
    return checker.any_rejected() ? 1 : 0;
}

}  // namespace parubo::cli
