// ＯＫ and ｷｬﾝｾﾙ of the settings dialog pressed through the accessibility
// interface (as a screen reader or an automation tool can, while the mouse
// cannot) while a message box from ＯＫ is up over the dialog: nothing
// happens, and the program goes on when the box is answered.
#include <QAccessible>
#include <QAbstractButton>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <filesystem>

#include "replace_question.h"
#include "ui_test_support.h"

using namespace parubo::ui;
using namespace parubo::ui::testing;

namespace {

// Presses a button through its accessible interface's press action.
void press_accessibly(QWidget* button) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
    QVERIFY(face && face->actionInterface());
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

}  // namespace

class ButtonsUnderAMessageBoxTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepare_application(); }
    void dialog_ignores_its_buttons_while_a_box_is_up_data();
    void dialog_ignores_its_buttons_while_a_box_is_up();
};

void ButtonsUnderAMessageBoxTest::dialog_ignores_its_buttons_while_a_box_is_up_data() {
    QTest::addColumn<bool>("replace");
    QTest::newRow("the replace question") << false;
    QTest::newRow("the message that the old file was kept") << true;
}

void ButtonsUnderAMessageBoxTest::dialog_ignores_its_buttons_while_a_box_is_up() {
    QFETCH(bool, replace);
    ProgramRun run;
    run.write_settings_file("0,2,4,8,1\r\n");  // unreadable: five fields
    messages_during([&] { run.start(); });
    JOGAI* dialog = run.open_settings_dialog();
    QVERIFY(dialog);
    QPointer<JOGAI> alive(dialog);

    int boxes = 0;
    with_modals([&] { button(dialog, "Command1")->click(); },
                [&](QWidget* modal) {
                    auto* box = qobject_cast<QMessageBox*>(modal);
                    if (!box) {
                        modal->close();
                        return;
                    }
                    ++boxes;
                    // Both of the dialog's buttons, pressed twice, under the box.
                    for (int round = 0; round < 2 && alive; ++round) {
                        press_accessibly(button(dialog, "Command1"));
                        press_accessibly(button(dialog, "Command2"));
                        dialog->close();
                    }
                    QVERIFY(alive && dialog->isVisible());
                    QVERIFY(box->isVisible());
                    QAbstractButton* answer = box->button(QMessageBox::Ok);
                    for (QAbstractButton* b : box->buttons())
                        if (b->text() == (replace ? kReplaceButtonText : kKeepButtonText)) answer = b;
                    answer->click();
                });

    if (replace) {
        // Replaced, then told where the old file is; the dialog then closes.
        QCOMPARE(boxes, 2);
        QVERIFY(run.main() && wait_until_active(run.main()));
        QVERIFY(!run.windows->settings_dialog());
        QCOMPARE(run.settings_file(), QByteArray("1,2,4,8,1,,,\r\n"));
    } else {
        // Kept: the dialog stays, to cancel or to mend the file.
        QCOMPARE(boxes, 1);
        QVERIFY(alive && dialog->isVisible());
        QCOMPARE(run.module.MODORI, parubo::Modori::Nothing);
        QCOMPARE(run.settings_file(), QByteArray("0,2,4,8,1\r\n"));
        QVERIFY(run.leave_settings_dialog("Command2"));
    }
}

QTEST_MAIN(ButtonsUnderAMessageBoxTest)
#include "buttons_under_a_message_box_test.moc"
