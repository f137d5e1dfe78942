// What a screen reader is told: the names a sighted user reads beside each
// control, the captions tied to what they caption, the result announced when
// it changes (read with the button that has the focus; the change notices
// themselves need a platform with accessibility), and the dialogs exposed as dialogs.
#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "ui_test_support.h"

using namespace parubo::ui;
using namespace parubo::ui::testing;

namespace {

// Qt keeps ownership of the interface, so callers must not delete it. The result is null when the
// object has none.
QAccessibleInterface* accessible(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

// A missing interface becomes a visible text, so a failing comparison says so instead of following
// a null pointer.
QString accessible_name(QObject* object) {
    QAccessibleInterface* found = accessible(object);
    return found ? found->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

}  // namespace

// Each test starts a program of its own with ProgramRun, so a date typed or a dialog opened in one
// does not reach the next.
class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls initTestCase once, before the first test function.
    void initTestCase() { prepare_application(); }

    void controls_are_named_as_seen();
    void value_labels_read_caption_and_value();
    void captions_are_tied_to_what_they_caption();
    void result_is_announced_when_it_changes();
    void dialogs_are_dialogs();
};

void AccessibilityTest::controls_are_named_as_seen() {
    ProgramRun run;
    HONGAMEN* window = run.start();
    QVERIFY(window);

    // The interface is checked before use, because the lines after it follow the pointer.
    QAccessibleInterface* box = accessible(entry_box(window));
    QVERIFY(box);
    QCOMPARE(box->role(), QAccessible::EditableText);
    // The caption beside it reads 年月日：.
    QCOMPARE(box->text(QAccessible::Name) + QStringLiteral("："), label_text(window, 10));
    // The accepted formats are in the description and not in the name, which has to equal the
    // caption.
    QVERIFY2(box->text(QAccessible::Description).contains(QStringLiteral("西暦8桁 OR 元号6桁")),
             qPrintable(box->text(QAccessible::Description)));
    QCOMPARE(accessible_name(button(window, "Command1")), QStringLiteral("ﾘｾｯﾄ"));
    QCOMPARE(accessible_name(label(window, 10)), QStringLiteral("年月日："));
    QVERIFY(!accessible_name(child<QLabel>(window, "Image1")).isEmpty());
}

void AccessibilityTest::value_labels_read_caption_and_value() {
    ProgramRun run;
    HONGAMEN* window = run.start();
    QVERIFY(window);
    // This date skips three days, so Label5 to Label7 are filled while Label8 and Label9 stay
    // empty; the cases below cover both kinds.
    type_and_enter(window, QStringLiteral("20191102"));

    struct Case {
        int label;
        QString caption;
    };
    // Reason lines are numbered for the listener from 1, so Label5 is 休日内容 1 and Label9 is 休日内容 5.
    const Case cases[] = {{1, QStringLiteral("年月日")},     {2, QStringLiteral("年月日の曜日")},
                          {3, QStringLiteral("パルボ")},     {4, QStringLiteral("パルボの曜日")},
                          {5, QStringLiteral("休日内容 1")}, {8, QStringLiteral("休日内容 4")},
                          {9, QStringLiteral("休日内容 5")}, {19, QStringLiteral("年表示")}};
    for (const Case& c : cases) {
        // trimmed() also removes the full-width space that leads the result label, so Label3 is
        // expected as パルボ：2019/11/05.
        const QString shown = label_text(window, c.label).trimmed();
        // An empty label has to say なし, so Label8 is expected as 休日内容 4：なし.
        const QString expected = c.caption + QStringLiteral("：") + (shown.isEmpty() ? QStringLiteral("なし") : shown);
        QCOMPARE(accessible_name(label(window, c.label)), expected);
        QCOMPARE(accessible(label(window, c.label))->role(), QAccessible::StaticText);
    }
    // An empty reason line is not read as the frame around it.
    QVERIFY(label_text(window, 8).isEmpty());
    QVERIFY(accessible_name(label(window, 8)) != QStringLiteral("休日内容"));
}

void AccessibilityTest::captions_are_tied_to_what_they_caption() {
    ProgramRun run;
    HONGAMEN* window = run.start();
    QVERIFY(window);

    // Label10 captions the date box and Label11 the result in Label3.
    const std::pair<int, QObject*> ties[] = {{10, entry_box(window)}, {11, label(window, 3)}};
    for (const auto& [caption, captioned] : ties) {
        bool tied = false;
        // The relations are asked of the captioned object, and the other end has to be exactly the
        // caption's label. One match among several is enough.
        for (const auto& [other, relation] : accessible(captioned)->relations(QAccessible::Label))
            tied = tied || (relation.testFlag(QAccessible::Label) && other->object() == label(window, caption));
        QVERIFY2(tied, qPrintable(QStringLiteral("Label%1").arg(caption)));
    }
}

void AccessibilityTest::result_is_announced_when_it_changes() {
    ProgramRun run;
    HONGAMEN* window = run.start();
    QVERIFY(window);
    type_and_enter(window, QStringLiteral("20191102"));
    // The focus is now on ﾘｾｯﾄ: what is read with it is the result.
    QVERIFY(button(window, "Command1")->hasFocus());
    // The result is carried by the description of the button, as the focus does not move to the
    // labels.
    const QString with_reset = accessible(button(window, "Command1"))->text(QAccessible::Description);
    // Label8 and Label9 are left out: they are empty for this date, and an empty text is contained
    // in any other.
    for (int n : {3, 4, 5, 6, 7})
        QVERIFY2(with_reset.contains(label_text(window, n).trimmed()), qPrintable(with_reset));

    // The month button has to give the new result, so a description set once at the first
    // resolution would not pass.
    QTest::mouseClick(button(window, "Command4"), Qt::LeftButton);
    QVERIFY(
        accessible(button(window, "Command4"))->text(QAccessible::Description).contains(QStringLiteral("2019/12/02")));

    button(window, "Command1")->click();  // ﾘｾｯﾄ: no result any more
    QVERIFY(accessible(button(window, "Command1"))->text(QAccessible::Description).isEmpty());
}

void AccessibilityTest::dialogs_are_dialogs() {
    ProgramRun run;
    HONGAMEN* window = run.start();
    QVERIFY(window);
    JOGAI* dialog = run.open_settings_dialog();
    QVERIFY(dialog);
    QCOMPARE(accessible(dialog)->role(), QAccessible::Dialog);
    QCOMPARE(accessible(dialog)->text(QAccessible::Name), QStringLiteral("設定"));
    // The settings dialog is left before the next part, which opens another dialog from the main
    // window's menu.
    QVERIFY(run.leave_settings_dialog("Command2"));

    QStringList seen;
    with_modals([&] { child<QAction>(window, "M33")->trigger(); },
                [&](QWidget* modal) {
                    // Name and role go into one string, so the comparison also shows that exactly
                    // one dialog came up and which one it was.
                    seen << QStringLiteral("%1:%2").arg(modal->objectName()).arg(int(accessible(modal)->role()));
                    close_by_button(modal);
                });
    QCOMPARE(seen, QStringList{QStringLiteral("VER:%1").arg(int(QAccessible::Dialog))});
}

// The Q_OBJECT class is defined in this source file, so moc's output is included after it.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
