// The language of --help: the locale rule, and the Japanese text kept in
// step with the English one.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "command_line.h"
#include "help_language.h"
#include "message_language.h"

namespace parubo::cli {
namespace {

// The first of LC_ALL, LC_MESSAGES and LANG that is set and not empty decides,
// as POSIX has it for the language of messages.
TEST(HelpLanguage, FirstSetLocaleVariableDecides) {
    struct Case {
        const char* lc_all;
        const char* lc_messages;
        const char* lang;
        bool japanese;
    };
    const Case cases[] = {
        {nullptr, nullptr, "ja_JP.UTF-8", true},
        {nullptr, nullptr, "ja_JP.eucJP", true},
        {nullptr, nullptr, "ja", true},
        {nullptr, "ja_JP.UTF-8", "en_US.UTF-8", true},
        {"ja_JP.UTF-8", "C", "C", true},
        {"C", nullptr, "ja_JP.UTF-8", false},          // LC_ALL=C overrides LANG
        {nullptr, "en_GB.UTF-8", "ja_JP.UTF-8", false},
        {"", "", "ja_JP.UTF-8", true},                  // empty counts as not set
        {"", "C.UTF-8", "ja_JP.UTF-8", false},
        {nullptr, nullptr, nullptr, false},
        {nullptr, nullptr, "", false},
        {nullptr, nullptr, "C.UTF-8", false},
        {nullptr, nullptr, "POSIX", false},
        {nullptr, nullptr, "jv_ID.UTF-8", false},       // Javanese, not Japanese
        {nullptr, nullptr, "en_US.UTF-8", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lc_all ? c.lc_all : "(unset)") + " / " +
                     (c.lc_messages ? c.lc_messages : "(unset)") + " / " + (c.lang ? c.lang : "(unset)"));
        EXPECT_EQ(messages::messages_locale_is_japanese(c.lc_all, c.lc_messages, c.lang), c.japanese);
    }
}

std::set<std::string> option_names(std::string_view text) {
    // An option name as the help writes it; --name=VALUE, the general form,
    // is written in each language's own words.
    static const std::regex option(R"((?:^|[\s(（])(--?[a-z][a-z-]*)(?![a-z=-]))");
    std::set<std::string> names;
    const std::string s(text);
    for (auto it = std::sregex_iterator(s.begin(), s.end(), option); it != std::sregex_iterator(); ++it)
        names.insert((*it)[1]);
    return names;
}

// A user reading either text learns of the same options.
TEST(HelpLanguage, JapaneseHelpNamesTheOptionsTheEnglishOneNames) {
    EXPECT_EQ(option_names(help_text(true)), option_names(help_text(false)));
    EXPECT_TRUE(option_names(help_text(false)).contains("--list-holidays"));
}

// Terminal columns of a UTF-8 line: the Japanese characters used here
// (U+1100 and above, apart from none narrower) take two columns each.
std::size_t columns(const std::string& line) {
    std::size_t width = 0;
    for (std::size_t i = 0; i < line.size();) {
        const auto lead = static_cast<unsigned char>(line[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        width += length >= 3 ? 2 : 1;
        i += length;
    }
    return width;
}

// The Japanese text, like the English one, fits an 80-column terminal and
// keeps the option descriptions in one column.
TEST(HelpLanguage, JapaneseHelpFitsEightyColumns) {
    std::istringstream lines{std::string(help_text(true))};
    std::string line;
    bool description_due = false;  // the option line before stood alone
    while (std::getline(lines, line)) {
        SCOPED_TRACE(line);
        EXPECT_LE(columns(line), 80u);
        if (description_due) {
            // An option too long for the column stands alone, as in English;
            // its description starts the next line, in the column.
            EXPECT_EQ(line.find_first_not_of(' '), 24u);
            description_due = false;
        } else if (line.starts_with("  -")) {
            const std::size_t gap = line.find("  ", 2);
            if (gap == std::string::npos) {
                EXPECT_GT(columns(line), 22u) << "a short option keeps its description on its line";
                description_due = true;
                continue;
            }
            const std::size_t text = line.find_first_not_of(' ', gap);
            EXPECT_EQ(columns(line.substr(0, text)), 24u);
        }
    }
    EXPECT_FALSE(description_due);
    EXPECT_TRUE(help_text(true).ends_with("\n"));
}

}  // namespace
}  // namespace parubo::cli
