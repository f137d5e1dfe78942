#include "reference_texts.h"

namespace parubo::ui {

// Blanks inside the lines are full-width spaces (U+3000), except the two
// ordinary spaces in the line of 昭和の日: with a fixed-pitch font the
// colons line up.
const char* const kHolidayListText =
    "　\r\n"
    "　■■ 祝祭日　　　2019年05月01日　現在\r\n"
    "\r\n"
    "\r\n"
    "　元旦　　　　：　１月１日\r\n"
    "　成人の日　　：　１月の第２月曜日（1999年迄は1月15日）\r\n"
    "　建国記念の日：　２月１１日\r\n"
    "　天皇誕生日　：　２月２３日\r\n"
    "　春分の日　　：　春分日\r\n"
    "　昭和の日　  ：　４月２９日\r\n"
    "　憲法記念日　：　５月３日\r\n"
    "　みどりの日　：　５月４日\r\n"
    "　こどもの日　：　５月５日　　\r\n"
    "　海の日　　　：　７月の第３月曜日（2002年迄は7月20日）\r\n"
    "　山の日　　　：　８月１１日　（2016年以降）\r\n"
    "　敬老の日　　：　９月の第３月曜日（2002年迄は9月15日）\r\n"
    "　秋分の日　　：　秋分日\r\n"
    "　体育の日　　：　１０月の第２月曜日（1999年迄は10月10日）\r\n"
    "　文化の日　　：　１１月３日\r\n"
    "　勤労感謝の日：　１１月２３日\r\n";

// Half-width (｡ ､) and full-width (。 、) punctuation are mixed line by line
// on purpose: the lines are kept as they were written.
const char* const kExplanationText =
    "　\r\n"
    "■■ 金融機関などの実質の支払日を割り出します｡\r\n"
    "\r\n"
    "\r\n"
    "ローンやクレジット等での毎月の支払日は決まっていても､\r\n"
    "実際の支払日は、土曜・日曜・祝日などによりずれ込みます。\r\n"
    "つまり､ローン会社や金融機関の営業日に支払うことになる為､\r\n"
    "実際の支払日はカレンダーを見ながら確認するものです｡\r\n"
    "しかしながら､支払当時のカレンダーを見ながら支払日を特定\r\n"
    "するのも大変な作業となります｡\r\n"
    "\r\n"
    "例えば､銀行へ毎月3日に支払う契約として､\r\n"
    "\r\n"
    "2000年5月分でみると､\r\n"
    "2000年5月3日は祝日\r\n"
    "2000年5月4日は祝日\r\n"
    "2000年5月5日は祝日\r\n"
    "2000年5月6日は土曜日\r\n"
    "2000年5月7日は日曜日\r\n"
    "2000年5月8日 = 営業日\r\n"
    "\r\n"
    "以上で5月3日分は実際には5月8日に支払うことになります｡\r\n"
    "\r\n"
    "このソフトは､カレンダーを見ずしてそのパルボを一発で\r\n"
    "割り出します｡\r\n"
    "\r\n"
    "■特長------------------------------------------------\r\n"
    "1.西暦・元号の両方で入力と表示ができます。\r\n"
    "2.休日としての設定。　土・日・祝祭日\r\n"
    "　正月（1/1～1/3）のそれぞれの休日にリクエスト対応できます。\r\n"
    "3.年月日入力後、▼▲ボタンで前月同日・翌月同日での\r\n"
    "　入力計算がワンタッチでできます｡\r\n"
    "4.月末で入力して▼▲ボタンで毎月月末での入力計算ができます。\r\n"
    "5.支払日がずれ込む場合、その理由（土・日・祝日など）が\r\n"
    "　表示されます｡\r\n"
    "6.独立したアプリケーションソフトですので、これだけを\r\n"
    "　ショートカットなどで呼び出せます｡\r\n";

QStringList text_lines(const char* text_with_crlf) {
    return QString::fromUtf8(text_with_crlf).split(QStringLiteral("\r\n"));
}

QString fixed_height_lines_html(const char* text_with_crlf, int line_height_px) {
    QStringList escaped;
    for (const QString& line : text_lines(text_with_crlf)) escaped << line.toHtmlEscaped();
    return QStringLiteral("<div style=\"white-space:pre; line-height:%1px; -qt-line-height-type:fixed\">%2</div>")
        .arg(line_height_px)
        .arg(escaped.join(QStringLiteral("<br>")));
}

}  // namespace parubo::ui
