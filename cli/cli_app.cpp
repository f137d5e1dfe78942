#include "cli_app.h"

#include <istream>
#include <ostream>
#include <string_view>

#include "cli_settings.h"
#include "command_line.h"
#include "date_entry.h"
#include "month_stepping.h"
#include "reset.h"
#include "result_output.h"

namespace parubo::cli {
namespace {

// Output is gathered here and written in large pieces.
constexpr std::size_t kFlushSize = 64 * 1024;

class DateChecker {
public:
    DateChecker(Module1& m, const CliOptions& options, std::ostream& out, std::ostream& err)
        : m_(m), options_(options), out_(out), err_(err) {
        out_buffer_.reserve(kFlushSize + 4096);
    }

    // Checks one typed date as Enter in a fresh entry box would, then steps
    // forward month by month as --months asks.
    void check(std::string_view input) {
        reset_engine(m_);
        EnterOutcome outcome = press_enter(m_, input);
        if (outcome.kind != EnterOutcome::Kind::Accepted) {
            // After a reset no date has been typed, so an empty text is
            // PleaseType, never Ignored.
            reject(input, outcome.message.empty() ? kMsgPleaseType : outcome.message);
            return;
        }
        const ShownDate& accepted = *outcome.accepted;
        emit(input, {m_, accepted.label2, accepted.results});
        for (int i = 1; i < options_.months; ++i) {
            auto stepped = step_month(m_, StepDirection::Forward);
            if (!stepped) break;  // end of the calendar's range
            emit(input, {m_, stepped->label2, stepped->results});
        }
    }

    void flush() {
        if (!err_buffer_.empty()) {
            err_.write(err_buffer_.data(), static_cast<std::streamsize>(err_buffer_.size()));
            err_buffer_.clear();
        }
        if (!out_buffer_.empty()) {
            out_.write(out_buffer_.data(), static_cast<std::streamsize>(out_buffer_.size()));
            out_buffer_.clear();
        }
        out_.flush();
        err_.flush();
    }

    bool any_rejected() const { return any_rejected_; }

private:
    void emit(std::string_view input, const ResolvedDate& resolved) {
        if (options_.json) {
            append_json_result(out_buffer_, input, resolved);
        } else {
            if (blocks_written_ > 0) out_buffer_ += '\n';
            append_human_block(out_buffer_, resolved);
        }
        ++blocks_written_;
        if (out_buffer_.size() >= kFlushSize) flush();
    }

    void reject(std::string_view input, std::string_view message) {
        any_rejected_ = true;
        if (options_.json) append_json_error(out_buffer_, input, message);
        err_buffer_ += kProgramName;
        err_buffer_ += ": ";
        err_buffer_ += input.empty() ? std::string_view("(empty)") : input;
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

// One date a line; a trailing CR is dropped. Output is written whenever the
// input has nothing more buffered, so answers appear at once when a person
// types the dates, and in large pieces when they come from a file.
void check_lines(std::istream& in, DateChecker& checker) {
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        checker.check(line);
        if (in.rdbuf()->in_avail() <= 0) checker.flush();
    }
}

}  // namespace

int run_cli(std::span<const std::string> args, std::istream& in, std::ostream& out, std::ostream& err) {
    ParsedCommandLine parsed = parse_command_line(args);
    if (!parsed.options) {
        err << kProgramName << ": " << parsed.error << '\n' << short_usage();
        return 2;
    }
    const CliOptions& options = *parsed.options;
    if (options.help) {
        out << full_usage();
        out.flush();
        return out ? 0 : 1;
    }

    Module1 m;
    if (auto error = apply_settings(m, options)) {
        err << kProgramName << ": " << *error << '\n';
        return 2;
    }

    DateChecker checker(m, options, out, err);
    if (options.dates.empty()) {
        check_lines(in, checker);
    } else {
        for (const auto& date : options.dates) checker.check(date);
    }
    checker.flush();
    if (!out) {
        err << kProgramName << ": cannot write the output\n";
        return 1;
    }
    return checker.any_rejected() ? 1 : 0;
}

}  // namespace parubo::cli
