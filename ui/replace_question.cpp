#include "replace_question.h"

#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include "check_message.h"

namespace parubo::ui {

bool ask_to_replace_unreadable_file(QWidget* parent, const QString& question) {
    // Made on the heap and guarded: should the dialog under it go while it
    // is up, the box goes with it and is not deleted a second time.
    QPointer<QMessageBox> box = new QMessageBox(QMessageBox::Warning, kMessageTitle, question, QMessageBox::NoButton, parent);
    box->setTextFormat(Qt::PlainText);
    QPushButton* replace = box->addButton(kReplaceButtonText, QMessageBox::AcceptRole);
    QPushButton* keep = box->addButton(kKeepButtonText, QMessageBox::RejectRole);
    box->setDefaultButton(keep);
    box->setEscapeButton(keep);
    box->exec();
    if (!box) return false;
    const bool replaced = box->clickedButton() == replace;
    delete box.data();
    return replaced;
}

}  // namespace parubo::ui
