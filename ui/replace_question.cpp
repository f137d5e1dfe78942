#include "replace_question.h"

#include <QMessageBox>
#include <QPushButton>

#include "check_message.h"
#include "settings_location.h"

namespace parubo::ui {

bool ask_to_replace_unreadable_file(QWidget* parent, const SaveResult& refused) {
    const std::string_view problem = load_problem_text(refused.unreadable);
    QString text = QStringLiteral("設定ファイルを読み込めません。") +
                   QString::fromUtf8(problem.data(), static_cast<qsizetype>(problem.size()));
    if (refused.error) {
        text += QStringLiteral("\n") + to_qstring(refused.error->path) + QStringLiteral("\n") +
                QString::fromStdString(refused.error->reason);
    }
    text += QStringLiteral("\n\nこのファイルを今の設定で置き換えますか？\n"
                           "元のファイルは削除せず、同じフォルダーに"
                           "「SE.DAT.（英数字12文字）.parubo-old」という名前で残します。");
    QMessageBox box(QMessageBox::Warning, kMessageTitle, text, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    QPushButton* replace = box.addButton(kReplaceButtonText, QMessageBox::AcceptRole);
    QPushButton* keep = box.addButton(kKeepButtonText, QMessageBox::RejectRole);
    box.setDefaultButton(keep);
    box.setEscapeButton(keep);
    box.exec();
    return box.clickedButton() == replace;
}

}  // namespace parubo::ui
