// parubo-cli for many dates at once, run in-process: a question on each
// line of standard input, the rows of only the values asked, and a count
// that keeps no closed day giving what the listing count gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_test_support.h"

namespace {

using parubo::cli::test::lines_of;
using parubo::cli::test::run;

// Each line asks its own question; a line that asks nothing readable is an
// error on its own line and the lines around it are answered. The answers
// are those of the same question asked by the option.
TEST(CliPerLine, EachLineAsksItsOwnQuestionAndKeepsItsError) {
    const std::string input =
        "20200221 1\r\n"     // CR LF ends are dropped
        "  2020-02-25\t-1 \n"  // blanks around and a tab between
        "2020-02-21 x\n"
        "20200221\n"
        "20200221 1 2\n"
        "20200230 1\n"
        "R020221 100001\n"
        "R020221 0\n";
    const auto r = run({"--calendar", "bank", "--business-days", "per-line", "--format", "csv", "--fields",
                        "input,payday,skipped,error"},
                       input);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(lines_of(r.out), (std::vector<std::string>{
                                   "input,payday,skipped,error\r",
                                   "20200221 1,2020/02/25,3,\r",
                                   "  2020-02-25\xEF\xBF\xBD-1 ,2020/02/21,3,\r",
                                   "2020-02-21 x,,,N needs a whole number from -100000 to 100000\r",
                                   "20200221,,,\"a line of --business-days per-line is DATE N, separated by spaces or a tab\"\r",
                                   "20200221 1 2,,,\"a line of --business-days per-line is DATE N, separated by spaces or a tab\"\r",
                                   "20200230 1,,,月日不正！\r",
                                   "R020221 100001,,,N needs a whole number from -100000 to 100000\r",
                                   "R020221 0,2020/02/21,0,\r",
                               }));
    EXPECT_EQ(lines_of(r.err).size(), 5u) << r.err;  // one message a refused line

    // The same answers as the option asks them, for both questions.
    for (const auto& [line, args] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"2020-02-21 3", {"--business-days", "3", "2020-02-21"}},
             {"2019-12-27 -4", {"--business-days", "-4", "2019-12-27"}},
             {"2020-02-21 2020-02-25", {"--count-to", "2020-02-25", "2020-02-21"}},
             {"20200225 20191201", {"--count-to", "20191201", "20200225"}}}) {
        const bool count = args[0] == "--count-to";
        const auto per_line = run({"--json", count ? "--count-to" : "--business-days", "per-line"}, line + "\n");
        auto by_option_args = args;
        by_option_args.insert(by_option_args.begin(), "--json");
        const auto by_option = run(by_option_args);
        ASSERT_EQ(per_line.status, 0) << per_line.err;
        // Only the input differs: the whole line against the date.
        std::string expected = by_option.out;
        expected.replace(expected.find(args.back()), args.back().size(), line);
        EXPECT_EQ(per_line.out, expected);
    }
}

TEST(CliPerLine, RefusedWithRollAndIcsAndTheOtherQuestions) {
    const std::vector<std::vector<std::string>> refused = {
        {"--business-days", "per-line", "--roll", "previous"},
        {"--count-to", "per-line", "--format", "ics"},
        {"--business-days", "per-line", "--format", "ics"},
        {"--business-days", "per-line", "--count-to", "per-line"},
        {"--business-days", "per-line", "--nth", "1"},
        {"--fields", "payday", "20200221"},                              // text has no fields
        {"--fields", "payday", "--format", "ics", "20200221"},
        {"--fields", "payday,payday", "--json", "20200221"},
        {"--fields", "payday,", "--json", "20200221"},
        {"--fields", "reasons", "--json", "20200221"},
        {"--fields", "payday", "--json", "--skipped-days", "20200221"},
        {"--fields", "date", "--json", "--list-holidays", "2020"},
    };
    for (const auto& args : refused) {
        const auto r = run(args, "20200221 1\n");
        EXPECT_EQ(r.status, 2) << testing::PrintToString(args);
        EXPECT_EQ(r.out, "") << testing::PrintToString(args);
    }
    // The later of --business-days N and --business-days per-line counts.
    EXPECT_EQ(run({"--business-days", "per-line", "--business-days", "1", "20200221"}).status, 0);
    EXPECT_EQ(run({"--business-days", "1", "--business-days", "per-line", "20200221 1"}).status, 0);
}

// JSON has the asked keys on every line, null where a row has no value;
// a schedule keeps each line's question.
TEST(CliFields, JsonKeysInTheOrderAskedNullWhereNoValue) {
    const auto r = run({"--calendar", "bank", "--json", "--fields", "payday,input,count_to,business_days,error,projected",
                        "--months", "2", "--business-days", "per-line"},
                       "20200221 1\n2020022 1\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(lines_of(r.out),
              (std::vector<std::string>{
                  R"({"payday": "2020/02/25", "input": "20200221 1", "count_to": null, "business_days": null, "error": null, "projected": false})",
                  R"({"payday": "2020/03/23", "input": "20200221 1", "count_to": null, "business_days": null, "error": null, "projected": false})",
                  R"({"payday": null, "input": "2020022 1", "count_to": null, "business_days": null, "error": "月日不正！", "projected": null})",
              }));
    const auto count = run({"--calendar", "bank", "--format", "csv", "--fields", "date,count_to,business_days,skipped",
                            "--count-to", "2020-02-25", "2020-02-21"});
    EXPECT_EQ(count.out, "date,count_to,business_days,skipped\r\n2020/02/21,2020-02-25,2,3\r\n");
}

// The count that keeps no closed day agrees with the one that lists them,
// both ways over two centuries and on a single day: its business days
// and its number of closed days are those of the listing's.
TEST(CliFields, CountWithoutTheListAgreesWithTheListing) {
    for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
             {"1950-01-01", "2150-12-31"}, {"2030-06-15", "1990-01-01"}, {"2020-02-23", "2020-02-23"}}) {
        const auto tally = run({"--calendar", "bank", "--format", "csv", "--fields", "business_days,skipped", "--count-to",
                                to, from});
        const auto listed = run({"--calendar", "bank", "--format", "csv", "--count-to", to, from});
        ASSERT_EQ(tally.status, 0) << tally.err;
        const auto listed_row = lines_of(listed.out).at(1);
        const auto tally_row = lines_of(tally.out).at(1);
        const std::string business_days = tally_row.substr(0, tally_row.find(','));
        const std::string skipped = tally_row.substr(tally_row.find(',') + 1, tally_row.size() - tally_row.find(',') - 2);
        // The listing's row: ...,skipped,"reasons",...,count_to,business_days,"closed_by_kind"
        EXPECT_NE(listed_row.find("," + skipped + ","), std::string::npos) << from << " " << to;
        EXPECT_NE(listed.out.find("," + business_days + ",\""), std::string::npos) << from << " " << to;
    }
}

}  // namespace
