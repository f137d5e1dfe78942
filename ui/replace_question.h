#pragma once
// The question ＯＫ asks before it replaces an SE.DAT it cannot read.
#include <QString>

class QWidget;

namespace parubo::ui {

inline const QString kReplaceButtonText = QStringLiteral("置き換える");
inline const QString kKeepButtonText = QStringLiteral("置き換えない");

// Asks `question` (the behaviour's text) in a Check box whether to replace
// the unreadable file, keeping the old one beside it; true for 置き換える.
// The safe answer, 置き換えない, is the default and what Esc or closing the
// box gives.
bool ask_to_replace_unreadable_file(QWidget* parent, const QString& question);

}  // namespace parubo::ui
