#include "cli_app.h"

#include <cstdlib>
#include <istream>
#include <memory>
#include <ostream>
#include <string_view>

#include "business_day_questions.h"
#include "cli_settings.h"
#include "command_line.h"
#include "calendar/holiday_listing.h"
#include "dates/month_step.h"
#include "escaping.h"
#include "help_language.h"
#include "line_questions.h"
#include "japanese_messages.h"
#include "message_language.h"
#include "payment_resolver.h"
#include "window/resolution.h"
#include "cli_dates.h"
#include "typed_dates/typed_date.h"
#include "writer.h"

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

// Gathered output, written out in pieces of about kFlushSize, or at once when
// asked. Standard error is written before standard output, so a message
// comes out before the answers after it.
class OutputBuffers {
public:
    OutputBuffers(std::ostream& out, std::ostream& err, bool japanese) : out_(out), err_(err), japanese_(japanese) {
        out_text.reserve(kFlushSize + 4096);
    }

    std::string out_text;
    std::string err_text;

    // Writes out what is gathered. False when standard output took it not:
    // the one message is then on standard error.
    bool flush() {
        if (!err_text.empty()) {
            err_.write(err_text.data(), static_cast<std::streamsize>(err_text.size()));
            err_.flush();
            err_text.clear();
        }
        if (!out_text.empty()) {
            out_.write(out_text.data(), static_cast<std::streamsize>(out_text.size()));
            out_text.clear();
        }
        out_.flush();
        if (!out_) {
            err_ << kProgramName << ": " << messages::in_user_language("cannot write the output", japanese_) << '\n';
            err_.flush();
            return false;
        }
        return true;
    }
    bool flush_if_full() { return out_text.size() < kFlushSize && err_text.size() < kFlushSize ? true : flush(); }

    bool japanese() const { return japanese_; }

private:
    std::ostream& out_;
    std::ostream& err_;
    bool japanese_;
};

// The names that tell the calendar files of different runs apart.
RunNames run_names(const CliOptions& options) { return {calendar_name(options.calendar), roll_name(options.roll)}; }

// A business-day question names its events instead of the roll, so that
// its days never share a UID with the paydays of a plain run.
std::string question_name(const CliOptions& options) {
    if (options.per_line != PerLineQuestion::None) return "per-line";
    if (options.business_days) return "business-days" + std::to_string(*options.business_days);
    if (options.nth) return "nth" + std::to_string(*options.nth);
    return std::string(roll_name(options.roll));
}

// The date `steps` months from `first`, as --step says: the same day of the
// month as `first` (the last day of a shorter month), or one more press of
// the window's month button from `current`, the date before it.
std::optional<Date> schedule_step(StepRule rule, Date first, Date current, int steps, bool back, bool month_end) {
    if (rule == StepRule::DueDay) return add_months(first, back ? -steps : steps);
    return month_step(current, back ? StepDirection::Back : StepDirection::Forward, month_end);
}

class DateChecker {
public:
    DateChecker(const Module1& m, const CliOptions& options, CalendarData data, OutputBuffers& output)
        : options_(options),
          output_(output),
          question_name_(question_name(options)),
          writer_(make_writer(options.format, RowKind::Payments, output.out_text,
                              {calendar_name(options.calendar), question_name_}, options.skipped_days,
                              options.fields)),
          resolver_(options, m, data) {
        if (asks_business_day_question(options)) questions_.emplace(options, m, std::move(data));
        writer_->begin();
    }

    // Checks one typed date as Enter in a fresh entry box would, then steps
    // month by month as --months or --until asks. `full_size` is the length
    // of the line `input` was cut from. False once the output cannot be
    // written.
    bool check(std::string_view input, std::size_t full_size) {
        std::string_view date_input = input;
        const LineQuestion* line = nullptr;
        if (options_.per_line != PerLineQuestion::None) {
            split_ = split_line_question(input, options_.per_line);
            if (!split_.error.empty()) {
                if (output_.japanese()) split_.error = messages::japanese_text(split_.error);
                reject(input, full_size, split_.error);
                return output_.flush_if_full();
            }
            date_input = split_.date;
            line = &split_.question;
        }
        const TypedDate typed = read_cli_date(date_input);
        if (!typed.date) {
            reject(input, full_size, typed.message);
            return output_.flush_if_full();
        }
        Date current = *typed.date;
        if (!emit(input, current, line)) return false;

        // A month end typed steps from month end to month end.
        const bool month_end = is_month_end(current);
        const bool back = options_.until ? *options_.until < current : options_.months < 0;
        const int steps = options_.until ? kMaxMonths : std::abs(options_.months) - 1;
        const Date first = current;
        for (int i = 0; i < steps; ++i) {
            const auto stepped = schedule_step(options_.step, first, current, i + 1, back, month_end);
            if (!stepped) break;  // end of the calendar's range
            if (options_.until && (back ? *stepped < *options_.until : *stepped > *options_.until)) break;
            current = *stepped;
            if (!emit(input, current, line)) return false;
        }
        return true;
    }
    bool check(std::string_view input) { return check(input, input.size()); }

    // Closes the output of the format (the end of a calendar file).
    void finish() { writer_->end(); }

    bool flush() { return output_.flush(); }
    bool any_rejected() const { return any_rejected_; }

private:
    bool emit(std::string_view input, Date due, const LineQuestion* line) {
        PaymentRow row = questions_ ? questions_->row(input, due, line) : resolver_.row(input, due);
        if (output_.japanese() && !row.error.empty()) {
            error_text_ = messages::japanese_text(row.error);
            row.error = error_text_;
        }
        writer_->row(row);
        if (!row.error.empty()) report(input, input.size(), row.error);
        return output_.flush_if_full();
    }

    void reject(std::string_view input, std::size_t full_size, std::string_view message) {
        writer_->rejected(input, message);
        report(input, full_size, message);
    }

    // The message of a rejected date or an unanswered question.
    void report(std::string_view input, std::size_t full_size, std::string_view message) {
        any_rejected_ = true;
        std::string& err = output_.err_text;
        err += kProgramName;
        err += ": ";
        err += full_size == 0 ? std::string("(empty)") : echo_text(input, full_size);
        err += ": ";
        err += message;
        err += '\n';
    }

    const CliOptions& options_;
    OutputBuffers& output_;
    std::string question_name_;
    std::unique_ptr<OutputWriter> writer_;
    PaymentResolver resolver_;
    std::optional<BusinessDayQuestions> questions_;
    SplitLine split_;  // the line's own question, with --business-days or --count-to per-line
    std::string error_text_;  // a question's error in Japanese
    bool any_rejected_ = false;
};

// The kind of a listed day. The New-Year and year-end days that are no
// holiday are closed by the institution's own rule, and their kind names
// it: bank, or government for the offices' 29 December to 3 January.
std::string_view kind_name(HolidayKind kind, CalendarChoice calendar) {
    switch (kind) {
        case HolidayKind::statutory: break;
        case HolidayKind::substitute: return "substitute";
        case HolidayKind::citizens: return "citizens";
        case HolidayKind::one_off: return "one_off";
        case HolidayKind::new_year:
        case HolidayKind::year_end: return calendar == CalendarChoice::Government ? "government" : "bank";
        case HolidayKind::closed: return "closed";
    }
    return "statutory";
}

// The listed days of a year in the chosen calendar, with what the user's
// files teach it.
std::vector<HolidayRecord> listed_days(const CliOptions& options, const Module1& m, const CalendarStack& stack, int y) {
    std::vector<HolidayRecord> days;
    switch (options.calendar) {
        case CalendarChoice::Window: days = window_holiday_list_with_substitutes(y, closed_day_classes(m)); break;
        case CalendarChoice::Government: days = government_holiday_list(y); break;
        case CalendarChoice::Law:
        case CalendarChoice::Bank: days = enacted_holiday_list(y, options.calendar == CalendarChoice::Bank); break;
    }
    if (const auto* list = stack.official_list()) apply_official_list(days, *list, y);
    if (const auto* closed = stack.closed_days()) apply_closed_days(days, *closed, y);
    return days;
}

// --list-holidays: every listed day of the chosen calendar through the
// writer of the format, dates written as the result lines write them.
int list_holidays_run(const CliOptions& options, const Module1& m, CalendarData data, OutputBuffers& output) {
    const CalendarStack stack(calendar_rules(options, m), std::move(data));
    auto writer = make_writer(options.format, RowKind::Holidays, output.out_text, run_names(options));
    writer->begin();
    const DateStyle style = result_date_style(m);
    std::string date_line, name;
    for (int y = options.list_holidays->first; y <= options.list_holidays->last; ++y) {
        for (const HolidayRecord& d : listed_days(options, m, stack, y)) {
            date_line = date_text(style, d.date);
            name = listed_name(d);
            writer->row({d.date, weekday_name(d.date), date_line, name, kind_name(d.kind, options.calendar),
                         d.date > stack.horizon()});
            if (!output.flush_if_full()) return 1;
        }
    }
    writer->end();
    return output.flush() ? 0 : 1;
}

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
    // Messages, the usage and --help speak the user's language; the output
    // itself (its CSV header, JSON keys) is the same everywhere.
    const bool japanese = messages::user_reads_japanese();
    const auto said = [japanese](std::string_view english) { return messages::in_user_language(english, japanese); };
    ParsedCommandLine parsed = parse_command_line(args);
    if (!parsed.options) {
        err << kProgramName << ": " << visible_text(said(parsed.error)) << '\n' << short_usage(japanese);
        return 2;
    }
    const CliOptions& options = *parsed.options;
    if (options.help || options.version) {
        out << (options.help ? help_text(japanese) : version_line());
        out.flush();
        if (out) return 0;
        err << kProgramName << ": " << said("cannot write the output") << '\n';
        return 1;
    }

    Module1 m;
    if (auto error = apply_settings(m, options)) {
        err << kProgramName << ": " << visible_text(said(*error)) << '\n';
        return 2;
    }
    auto data = load_calendar_data(options, japanese);
    if (auto* error = std::get_if<std::string>(&data)) {
        err << kProgramName << ": " << visible_text(*error) << '\n';
        return 2;
    }
    OutputBuffers output(out, err, japanese);
    // Excel reads a CSV file as UTF-8 only when it starts with a byte-order mark.
    if (options.bom) output.out_text += "\xEF\xBB\xBF";
    if (options.list_holidays) return list_holidays_run(options, m, std::move(std::get<CalendarData>(data)), output);
    if (options.dates.empty() && input_problem) {
        if (auto problem = input_problem()) {
            err << kProgramName << ": " << said(*problem) << '\n';
            return 2;
        }
    }

    DateChecker checker(m, options, std::move(std::get<CalendarData>(data)), output);
    if (options.dates.empty()) {
        if (!check_lines(in, checker)) return 1;
    } else {
        for (const auto& date : options.dates) {
            if (!checker.check(date)) return 1;
        }
    }
    checker.finish();
    if (!checker.flush()) return 1;
    if (in.bad()) {
        err << kProgramName << ": " << said("cannot read standard input") << '\n';
        return 2;
    }
    return checker.any_rejected() ? 1 : 0;
}

}  // namespace parubo::cli
