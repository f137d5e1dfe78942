// Any text typed into the entry box from any state. The input is lines: the
// first is a settings record as SE.DAT holds it, each further line is typed
// and Enter pressed, except the lines "#+" and "#-" (▲翌月同日 / ▼前月同日),
// "#c" (Delete key: the typed date cleared) and "#r" (ﾘｾｯﾄ).
//
// Checked after every step: a date is accepted only from ASCII digits in one
// of the two typed forms; every answer is one of the four messages or a
// complete set of labels; and the labels are those a fresh window with the
// same settings shows for that date, whatever happened before.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "window/date_entry.h"
#include "window/month_stepping.h"
#include "window/reset.h"
#include "window/settings_procedures.h"

namespace {

using namespace parubo;

constexpr int kMostSteps = 64;

void fail(const char* what, std::string_view input) {
    std::fprintf(stderr, "%s: \"%.*s\"\n", what, static_cast<int>(input.size() > 64 ? 64 : input.size()), input.data());
    std::abort();
}

bool date_shaped(std::string_view text) {
    auto digits_from = [&](std::size_t from) {
        for (std::size_t i = from; i < text.size(); ++i) {
            if (text[i] < '0' || text[i] > '9') return false;
        }
        return true;
    };
    if (text.size() == 8) return digits_from(0);
    return text.size() == 7 && std::string_view("RrHhSs").find(text[0]) != std::string_view::npos && digits_from(1);
}

Module1 with_settings(std::string_view record) {
    Module1 m;
    if (auto settings = settings_from_record(record)) static_cast<Settings&>(m) = *settings;
    set_pattern_after_load(m);
    return m;
}

// The result labels for m's current date, worked out from scratch with
// only m's settings. Equal to m's own results whenever the display pattern
// is decided by the settings (year display 1 or 2).
ResultLabels fresh_results(const Module1& m) {
    Module1 fresh;
    fresh.DOYOU = m.DOYOU;
    fresh.NICHIYOU = m.NICHIYOU;
    fresh.SHUKUJITSU = m.SHUKUJITSU;
    fresh.SHOGATSU = m.SHOGATSU;
    fresh.NENHYOJI = m.NENHYOJI;
    return show_date(fresh, *m.NENGAPPI).results;
}

bool pattern_from_settings(const Module1& m) {
    const int display = value_of(m.NENHYOJI);
    return display == kWesternYears || display == kEraYears;
}

void check_current_date(const Module1& m, const ResultLabels& results, std::string_view input) {
    const auto& date = m.NENGAPPI;
    if (!date) fail("current date is not a date", input);
    if (static_cast<int>(date->year()) != m.TAISHONEN) fail("TAISHONEN is not the current year", input);
    if (!m.KAKUTEIBI || *m.KAKUTEIBI < *date) fail("payment day before the current date", input);
    if (m.ZURENISSU < 0 || m.ZURENISSU >= kWorkDays) fail("skipped days out of range", input);
    if (results.label3.empty() || results.label4.empty()) fail("payment labels empty", input);
    if (pattern_from_settings(m) && results != fresh_results(m)) fail("labels depend on earlier steps", input);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::size_t line_end = input.find('\n');
    Module1 m = with_settings(input.substr(0, line_end));

    for (int step = 0; step < kMostSteps && line_end != std::string_view::npos; ++step) {
        const std::size_t start = line_end + 1;
        line_end = input.find('\n', start);
        const std::string_view line =
            input.substr(start, line_end == std::string_view::npos ? std::string_view::npos : line_end - start);

        if (line == "#+" || line == "#-") {
            const auto stepped = step_month(m, line == "#+" ? StepDirection::Forward : StepDirection::Back);
            if (stepped) check_current_date(m, stepped->results, line);
        } else if (line == "#c") {
            clear_typed_date(m);
        } else if (line == "#r") {
            reset_engine(m);
        } else {
            const long typed_before = m.NYURYOKUCHI;
            const EnterOutcome out = press_enter(m, line);
            switch (out.kind) {
                case EnterOutcome::Kind::Accepted:
                    if (!date_shaped(line)) fail("accepted a text that is no date", line);
                    if (!out.accepted || out.accepted->label1.empty() || out.accepted->label2.empty()) {
                        fail("accepted without date labels", line);
                    }
                    check_current_date(m, out.accepted->results, line);
                    break;
                case EnterOutcome::Kind::Rejected:
                    if (out.message != kMsgBadDate && out.message != kMsgReiwaFrom && out.message != kMsgHeiseiUntil) {
                        fail("unknown message", line);
                    }
                    break;
                case EnterOutcome::Kind::PleaseType:
                    if (!line.empty() || typed_before != 0) fail("asked for a date without cause", line);
                    break;
                case EnterOutcome::Kind::Ignored:
                    if (!line.empty() || typed_before == 0) fail("ignored a typed text", line);
                    break;
            }
        }
    }
    return 0;
}
