#pragma once
// The texts the window behaviour composes: the messages about SE.DAT, and
// what a screen reader is told of the labels.
#include <string>
#include <string_view>
#include <vector>

#include "settings_file/settings_store.h"

namespace parubo::behaviour {

// A message about SE.DAT: the headline, then the file and the reason, one a line.
std::string file_problem_text(std::string_view headline, const FileError& error);

// The question ＯＫ asks before it replaces an SE.DAT it cannot read;
// `from_defaults`: the dialog started from the settings of a new SE.DAT,
// nothing having been loaded, and the question says so.
std::string replace_question_text(const SaveResult& refused, bool from_defaults = false);

// What ＯＫ tells after a save that did not go plainly: not written, written
// but not flushed, and where the unreadable old file was kept.
std::string save_failure_text(const SaveResult& saved);

// Text with white space (ASCII and Unicode, the full-width blank included)
// taken from both ends.
std::string_view trimmed(std::string_view text);

// Text with white space taken from both ends and each run of it inside
// made one ASCII space.
std::string simplified(std::string_view text);

// A main-window value label as a screen reader reads it: the caption a
// sighted user sees beside or above it, then what it shows ("なし" for
// nothing): "パルボ： 2019/05/07". `number` is the label's (1 to 9, 19).
std::string captioned_name(int number, std::string_view shown);

// The result on show, read with the buttons: "パルボ：" and the non-empty
// lines joined with "、"; empty when nothing is on show.
std::string result_summary(const std::vector<std::string>& lines);

}  // namespace parubo::behaviour
