/*
 * Builds the Japanese wording for the windows' message boxes, captioned values and result line,
 * and cleans white space from UTF-8 text. The message functions put a headline, the file's path
 * and the reason on separate lines, and add further paragraphs only when the save result calls for
 * them. Trimming and collapsing share one table of blanks and compare whole byte sequences, so no
 * character is cut in half. Nothing here keeps state between calls.
 */
#include "window_behaviour/texts.h"

#include <algorithm>

namespace parubo::behaviour {

namespace {

// Copies the UTF-8 bytes one by one, since u8string() may hold char8_t, which std::string does not
// take directly. The result does not depend on the platform's narrow encoding.
std::string path_text(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// The white space a trim removes, as UTF-8: the ASCII ones, NEL, the no-break
// space, the Unicode spaces and separators and the full-width blank.
constexpr std::string_view kWhiteSpace[] = {
    " ",      "\t",     "\n",     "\v",     "\f",     "\r",     "\u0085", "\u00A0", "\u1680", "\u2000",
    "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006", "\u2007", "\u2008", "\u2009", "\u200A",
    "\u2028", "\u2029", "\u202F", "\u205F", "\u3000",
};

}  // namespace

std::string file_problem_text(std::string_view headline, const FileError& error) {
    return std::string(headline) + "\n" + path_text(error.path) + "\n" + error.shown_reason();
}

std::string replace_question_text(const SaveResult& refused, bool from_defaults) {
    // The problem's own sentence says what cannot be done with the file.
    std::string text(load_problem_text(refused.unreadable));
    // Without an error the question still stands, only without path and reason.
    if (refused.error) text += "\n" + path_text(refused.error->path) + "\n" + refused.error->shown_reason();
    const std::string_view what = refused.unreadable_is_folder ? "フォルダー" : "ファイル";
    text += "\n\nこの" + std::string(what) + "を今の設定で置き換えますか？\n元の" + std::string(what) +
            "は削除せず、同じフォルダーに「SE.DAT.（英数字12文字）.parubo-old」という名前で残します。";
    if (from_defaults)
        text +=
            "\n\n設定を読み込めなかったため、この画面は初めの設定"
            "（土曜日・日曜日・祝祭日・1/1～1/3 を休日、年は西暦で表示）から始めました。"
            "置き換えると、この画面の設定を書き込みます。";
    return text;
}

// Either part may be absent: a save that succeeded but set the old file aside gives only the
// second, and with neither the text is empty.
std::string save_failure_text(const SaveResult& saved) {
    std::string text;
    if (saved.error) text = file_problem_text(save_status_text(saved.status), *saved.error);
    if (saved.old_file_kept) {
        if (!text.empty()) text += "\n\n";
        text += saved.unreadable_is_folder ? "設定ファイルの場所にあったフォルダーは、次の名前で残しました。\n"
                                           : "読み込めなかった元の設定ファイルは、次の名前で残しました。\n";
        text += path_text(*saved.old_file_kept);
    }
    return text;
}

// Returns a view into the caller's text, which must outlive it. Passes repeat until one cuts
// nothing, because removing one kind of blank can expose another that the table lists earlier.
std::string_view trimmed(std::string_view text) {
    for (bool cut = true; cut && !text.empty();) {
        cut = false;
        for (std::string_view space : kWhiteSpace) {
            if (text.starts_with(space)) {
                text.remove_prefix(space.size());
                cut = true;
            }
            if (text.ends_with(space)) {
                text.remove_suffix(space.size());
                cut = true;
            }
        }
    }
    return text;
}

std::string simplified(std::string_view text) {
    std::string out;
    bool in_space = false;
    text = trimmed(text);
    while (!text.empty()) {
        std::size_t space_size = 0;
        // No entry is the beginning of another, so at most one matches.
        for (std::string_view space : kWhiteSpace)
            if (text.starts_with(space)) space_size = space.size();
        if (space_size > 0) {
            if (!in_space) out += ' ';
            in_space = true;
            text.remove_prefix(space_size);
            continue;
        }
        in_space = false;
        // Copying single bytes is sound: a UTF-8 continuation byte never starts a table entry.
        out += text.front();
        text.remove_prefix(1);
    }
    return out;
}

std::string captioned_name(int number, std::string_view shown) {
    std::string caption;
    switch (number) {
        case 1: caption = "年月日"; break;
        case 2: caption = "年月日の曜日"; break;
        case 3: caption = "パルボ"; break;
        case 4: caption = "パルボの曜日"; break;
        case 19: caption = "年表示"; break;
        // Number 5 gives 休日内容 1, and 18 gives 休日内容 14.
        default: caption = "休日内容 " + std::to_string(number - 4); break;
    }
    const std::string_view value = trimmed(shown);
    return caption + "：" + (value.empty() ? std::string("なし") : std::string(value));
}

std::string result_summary(const std::vector<std::string>& lines) {
    std::string summary;
    for (const std::string& line : lines) {
        if (line.empty()) continue;
        // Testing the summary, not the position, keeps the heading right after skipped lines: "",
        // "A", "B" gives パルボ：A、B.
        summary += summary.empty() ? "パルボ：" : "、";
        summary += line;
    }
    return summary;
}

}  // namespace parubo::behaviour
