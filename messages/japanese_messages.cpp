/*
 * Turns a finished English message into Japanese by finding the catalogue pattern it was made
 * from. japanese_text walks kCatalogue in order, match cuts the values out of the message, and
 * fill sets them into the Japanese template. For a value that is itself an English reason, fill
 * calls japanese_text again, so the lookup nests. The values are views into the caller's message
 * and are used up before the call returns. The catalogue is constant, so one call leaves nothing
 * behind for the next.
 */
#include "japanese_messages.h"

#include <optional>
#include <vector>

namespace parubo::messages {

namespace {

// An English message with "{}" where it holds a value, and its Japanese
// text with "{0}", "{1}" … for the values in the English order, kept as
// they are, or "{r0}", "{r1}" … for a value that is a reason of the system
// in English, given in Japanese when the catalogue knows it.
struct Entry {
    // Compared byte for byte outside the holes. If the wording where a message is made changes and
    // this text does not, the message no longer matches and comes out in English.
    std::string_view english;
    // The numbers let Japanese reorder the values: "no business day 5 business days on from
    // 2020/02/21 within the calendar's range" has 5 as {0} and the date as {1}, and its Japanese
    // text names the date first.
    std::string_view japanese;
};

// clang-format off
constexpr Entry kCatalogue[] = {
    // The command line of parubo-cli.
    {"unknown option {}", "{0} というオプションはありません"},
    {"option {} takes no value", "オプション {0} には値を付けられません"},
    {"option {} needs a value", "オプション {0} には値が必要です"},
    {"--format needs text, json, csv or ics, not {}", "--format には text、json、csv、ics のどれかを指定してください（{0} は使えません）"},
    {"--calendar needs bank, law, government or window, not {}", "--calendar には bank、law、government、window のどれかを指定してください（{0} は使えません）"},
    {"--roll needs next, previous, modified-following or modified-preceding, not {}", "--roll には next、previous、modified-following、modified-preceding のどれかを指定してください（{0} は使えません）"},
    {"--months needs a whole number from 1 to 100000 or -1 to -100000, not {}", "--months には 1 から 100000 まで、または -1 から -100000 までの整数を指定してください（{0} は使えません）"},
    {"--list-holidays needs YEAR or FIRST:LAST, years {} to {}, not {}", "--list-holidays には 年 か 最初の年:最後の年 を、{0}年から{1}年の範囲で指定してください（{2} は使えません）"},
    {"--business-days needs a whole number from -{} to {}, not {}", "--business-days には -{0} から {1} までの整数を指定してください（{2} は使えません）"},
    {"--nth needs a whole number from 1 to 31 or -1 to -31, not {}", "--nth には 1 から 31 まで、または -1 から -31 までの整数を指定してください（{0} は使えません）"},
    {"--step needs due-day or window, not {}", "--step には due-day か window を指定してください（{0} は使えません）"},
    {"{} needs 'on' or 'off', not {}", "{0} には on か off を指定してください（{1} は使えません）"},
    {"{} needs a file name", "{0} にはファイル名を指定してください"},
    {"{} needs a value", "{0} には値が必要です"},
    {"--months and --until cannot both be given", "--months と --until は一緒に指定できません"},
    {"--list-holidays takes no DATE", "--list-holidays には日付を指定できません"},
    {"--list-holidays takes neither --months nor --until", "--list-holidays には --months も --until も指定できません"},
    {"--list-holidays takes none of --business-days, --count-to, --nth, --step and --skipped-days", "--list-holidays には --business-days、--count-to、--nth、--step、--skipped-days を指定できません"},
    {"--business-days, --count-to and --nth ask different questions: give one of them", "--business-days、--count-to、--nth は別々の計算です。どれか1つを指定してください"},
    {"--step needs --months or --until", "--step は --months か --until と一緒に指定してください"},
    {"--roll applies to --business-days 0 only: N business days on are counted from the date itself", "--roll は --business-days 0 のときだけ使えます。N 営業日後（前）は、日付そのものから数えます"},
    {"--roll cannot be given with --count-to or --nth", "--roll は --count-to や --nth と一緒に指定できません"},
    {"--count-to gives counts, not days: use --format text, json or csv", "--count-to は日ではなく日数を求めます。--format には text、json、csv のどれかを指定してください"},
    {"--year-end needs --calendar bank, law or government: the window's calendar has no year-end class", "--year-end には --calendar bank、law、government のどれかが必要です（画面のカレンダーには年末の休日の種類がありません）"},
    {"--holidays-csv needs --calendar bank, law or government: the window's holiday rules are fixed", "--holidays-csv には --calendar bank、law、government のどれかが必要です（画面のカレンダーの祝日の決まりは変えられません）"},
    {"--bom needs --format csv", "--bom は --format csv のときだけ使えます"},
    {"--fields takes names from {}, separated by commas, not {}", "--fields には {0} の名前をカンマで区切って指定してください（{1} は使えません）"},
    {"--fields names {} twice", "--fields に {0} が2回あります"},
    // The settings file of --settings.
    {"settings file {} is not a regular file: it {}", "設定ファイル {0} は通常のファイルではありません（{r1}）"},
    {"settings file {} is empty", "設定ファイル {0} は空です"},
    {"settings file {} ends before its eighth field ({})", "設定ファイル {0} は8つ目の項目の前で終わっています（{r1}）"},
    {"cannot read settings file {}: {}", "設定ファイル {0} を読み込めません（{r1}）"},
    // Standard input and output.
    {"cannot write the output", "出力を書き込めません"},
    {"cannot read standard input", "標準入力を読み込めません"},
    {"cannot read standard input: {}", "標準入力を読み込めません（{r0}）"},
    {"standard input is closed", "標準入力が閉じています"},
    {"standard input is a folder", "標準入力がフォルダーです"},
    {"standard input is not open for reading", "標準入力が読み込み用に開かれていません"},
    // A business-day question without an answer (the error cell too).
    {"no business day {} business days on from {} within the calendar's range", "{1} から {0} 営業日の日は、カレンダーの範囲にありません"},
    // A line of a per-line question that cannot be read.
    {"a line of --count-to per-line is DATE DATE, separated by spaces or a tab", "--count-to per-line の行は「日付 日付」で、空白かタブで区切ります"},
    {"a line of --business-days per-line is DATE N, separated by spaces or a tab", "--business-days per-line の行は「日付 N」で、空白かタブで区切ります"},
    {"the date to count to: {}", "数える先の日付：{0}"},
    {"N needs a whole number from {} to {}", "N には {0} から {1} までの整数を指定してください"},
    // A payday without an answer: every day to the range's end is closed.
    {"no business day on or after {} within the calendar's range", "{0} 以降の営業日は、カレンダーの範囲にありません"},
    {"no business day on or before {} within the calendar's range", "{0} 以前の営業日は、カレンダーの範囲にありません"},
    {"{} has {} business days, fewer than {}", "{0} の営業日は {1} 日で、{2} 日に足りません"},
    // parubo's start.
    {"unknown calendar: {} (window, law, bank or government)", "{0} というカレンダーはありません（window、law、bank、government のどれかです）"},
    {"unknown argument: {} (see --help)", "{0} という引数は使えません（--help を参照）"},
    {"{} cannot be used with --calendar window; use law, bank or government", "{0} は --calendar window と一緒に指定できません。law、bank、government のどれかを指定してください"},
    {"cannot open a window: no display is set (DISPLAY or WAYLAND_DISPLAY)", "画面を開けません。ディスプレイが設定されていません（DISPLAY または WAYLAND_DISPLAY）"},
    {"cannot open a window: the display cannot be reached ({})", "画面を開けません。ディスプレイにつながりません（{0}）"},
    // Reasons that stand inside the messages above.
    {"is a folder", "フォルダーです"},
    {"is a named pipe", "名前付きパイプです"},
    {"is a socket", "ソケットです"},
    {"is a device", "デバイスです"},
    {"is a symbolic link", "シンボリックリンクです"},
    {"is not a regular file", "通常のファイルではありません"},
    {"the first line holds {} of 8 fields", "1行目の項目は8つのうち {0} つです"},
    {"the name is not UTF-8", "ファイル名が UTF-8 ではありません"},
    {"No such file or directory", "ファイルがありません"},
    {"Permission denied", "読み込む権限がありません"},
    {"Bad file descriptor", "ファイル記述子が正しくありません"},
    {"Input/output error", "入出力エラーです"},
    {"Read-only file system", "読み取り専用のディスクです"},
    {"No space left on device", "ディスクの空きが足りません"},
    {"File exists", "同じ名前のファイルがすでにあります"},
    {"Directory not empty", "フォルダーが空ではありません"},
    {"Device or resource busy", "ほかのプログラムが使用中です"},
    {"File name too long", "名前が長すぎます"},
    {"File too large", "ファイルが大きすぎます"},
    {"Not a directory", "途中にフォルダーでないものがあります"},
    {"Too many levels of symbolic links", "シンボリックリンクが多すぎます"},
    // Reasons of Windows that POSIX has no words for.
    {"the drive is not ready", "ドライブの準備ができていません"},
    {"the file is in use by another program", "ほかのプログラムがファイルを使用中です"},
    {"part of the file is locked by another program", "ほかのプログラムがファイルの一部をロックしています"},
    {"the network path was not found", "ネットワーク上の場所が見つかりません"},
    {"an unexpected network error occurred", "ネットワークで予期しないエラーが起きました"},
    {"the network connection was lost", "ネットワークの接続が切れました"},
    {"the name is not a valid file name", "ファイル名として使えない名前です"},
    {"the network cannot be reached", "ネットワークに接続できません"},
    {"Windows error {}", "Windows のエラー {0}"},
};
// clang-format on

// The values of `text` where `pattern` has "{}", when the text is the
// pattern with values in those places; a value runs to the first place the
// pattern's next literal part follows, and the last literal part ends the
// text.
std::optional<std::vector<std::string_view>> match(std::string_view pattern, std::string_view text) {
    // The fixed parts around the holes, one more than there are holes. "option {} needs a value"
    // gives "option " and " needs a value"; a pattern that begins or ends with a hole gives an
    // empty part there, which matches at once.
    std::vector<std::string_view> literals;
    for (std::size_t from = 0;;) {
        const std::size_t hole = pattern.find("{}", from);
        literals.push_back(pattern.substr(from, hole == std::string_view::npos ? std::string_view::npos : hole - from));
        if (hole == std::string_view::npos) break;
        from = hole + 2;
    }
    // An empty optional means "not this pattern"; an optional holding an empty vector means a
    // match without values. Callers must keep the two apart.
    if (!text.starts_with(literals.front())) return std::nullopt;
    if (literals.size() == 1) {
        // Without a hole the text must be the whole pattern. The prefix is already checked, so
        // equal length is enough: "cannot read standard input: x" is turned down by "cannot read
        // standard input" and left for the entry with a value.
        if (text.size() != literals.front().size()) return std::nullopt;
        return std::vector<std::string_view>{};
    }
    // The end is looked for only after the first part, so the two cannot share characters. With a
    // pattern "ab{}ba" the text "aba" is refused here; otherwise end would fall before the start
    // of the value.
    if (!text.substr(literals.front().size()).ends_with(literals.back())) return std::nullopt;
    // Where the last literal starts, counted from the back. So a file named "a is empty.txt" keeps
    // its whole name in "settings file a is empty.txt is empty".
    const std::size_t end = text.size() - literals.back().size();
    std::vector<std::string_view> values;
    std::size_t at = literals.front().size();
    // Only the literals between two holes are searched for; the first and last are already fixed
    // in place. For "2020/02 has 18 business days, fewer than 21" the values come out as
    // "2020/02", "18" and "21".
    for (std::size_t i = 1; i + 1 < literals.size(); ++i) {
        const std::size_t next = text.find(literals[i], at);
        // A part found only inside the closing literal does not count, as it would leave no room
        // for the last value.
        if (next == std::string_view::npos || next > end) return std::nullopt;
        values.push_back(text.substr(at, next - at));
        at = next + literals[i].size();
    }
    // A middle literal can start before end and still run past it. Without this check end - at
    // would wrap round to a huge length.
    if (at > end) return std::nullopt;
    // The last value takes all that is left and may be empty.
    values.push_back(text.substr(at, end - at));
    return values;
}

// The Japanese template with its "{N}" and "{rN}" filled in.
std::string fill(std::string_view japanese, const std::vector<std::string_view>& values) {
    // Copying byte by byte keeps Japanese text whole, since in UTF-8 no byte of a longer character
    // equals '{'. Values go straight to the output and are not scanned again, so a file name
    // containing "{0}" stays as it is.
    std::string out;
    for (std::size_t i = 0; i < japanese.size(); ++i) {
        const bool reason = japanese.substr(i).starts_with("{r");
        // The digit stands one place after '{' in "{0}" and two places after it in "{r0}". Only a
        // single digit is read, so a template can name at most ten values, 0 to 9.
        const std::size_t digit = i + (reason ? 2 : 1);
        // The length is tested before the digit and the brace are read, so a '{' near the end of
        // the template is not read past.
        if (japanese[i] == '{' && digit + 1 < japanese.size() && japanese[digit + 1] == '}' &&
            japanese[digit] >= '0' && japanese[digit] <= '9') {
            const auto n = static_cast<std::size_t>(japanese[digit] - '0');
            // A number with no value behind it is not replaced; the placeholder is copied out as
            // ordinary text.
            if (n < values.size()) {
                // A reason may have values of its own: "the first line holds 3 of 8 fields"
                // becomes "1行目の項目は8つのうち 3 つです". A reason the catalogue lacks comes back in
                // English. The nesting ends because a reason is shorter than the message around
                // it.
                out += reason ? japanese_text(values[n]) : std::string(values[n]);
                // Stops on the closing brace; the loop's own step then moves past it.
                i = digit + 1;
                continue;
            }
        }
        out += japanese[i];
    }
    return out;
}

}  // namespace

std::string japanese_text(std::string_view english) {
    // The first match wins, so a narrower pattern must stand before a wider one. "option --roll
    // needs a value" also fits "{} needs a value", which would take "option --roll" as the value
    // and leave the word "option" in English.
    for (const Entry& entry : kCatalogue) {
        if (auto values = match(entry.english, english)) return fill(entry.japanese, *values);
    }
    return std::string(english);
}

std::string in_user_language(std::string_view english, bool japanese) {
    return japanese ? japanese_text(english) : std::string(english);
}

// The view is of a string literal, so it stays valid for the whole run. The calendar names and
// options listed here also appear in kCatalogue's messages, so a renamed one has to be changed in
// both places.
std::string_view parubo_help_japanese() {
    return "使い方: parubo [--calendar window|law|bank|government] [--closed ファイル]\n"
           "               [--holidays-csv ファイル]\n"
           "\n"
           "引数を付けないと、画面独自のカレンダー（2019年5月1日時点の祝日と、設定 で選んだ\n"
           "休日の種類）で計算します。\n"
           "\n"
           "  --calendar law         法律どおりの祝日。休日の種類は 設定 で選びます\n"
           "  --calendar bank        銀行の休業日：土曜日・日曜日、祝日、1月1日～3日、\n"
           "                         12月31日\n"
           "  --calendar government  官公庁の休日：土曜日・日曜日、祝日、12月29日～1月3日\n"
           "  --closed ファイル      ファイルに書いた休業日と営業日も加えます（--calendar で\n"
           "                         指定しなければ銀行のカレンダーに）\n"
           "  --holidays-csv ファイル\n"
           "                         内閣府の祝日一覧（syukujitsu.csv）の年は、その祝日を使い\n"
           "                         ます（--calendar で指定しなければ銀行のカレンダーに）\n"
           "  --help                 この説明を表示します\n"
           "\n"
           "受け付けない引数やファイルがあると、終了ステータス 2 で終わります。\n";
}

}  // namespace parubo::messages
