// The date entry box and input methods: it takes no composition (a Japanese
// input method switched on passes the keys through as plain keys), and text
// an input method still commits is handled as typed keys, the first one after
// an activation emptying the box.
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "ui_test_support.h"

using namespace parubo::ui;
using namespace parubo::ui::testing;

namespace {

// What an input method sends: text still being composed, or finished text.
void send_composition(QLineEdit* box, const QString& preedit) {
    QInputMethodEvent event(preedit, {});
    QCoreApplication::sendEvent(box, &event);
}

void send_commit(QLineEdit* box, const QString& committed) {
    QInputMethodEvent event;
    event.setCommitString(committed);
    QCoreApplication::sendEvent(box, &event);
}

// The main window after 20191102 and Enter, then Ctrl+V and closing the
// version window: the box is back with its last text, waiting for a fresh entry.
HONGAMEN* box_brought_back(ProgramRun& run) {
    HONGAMEN* window = run.start();
    if (!window) return nullptr;
    type_and_enter(window, QStringLiteral("20191102"));
    with_modals([&] { QTest::keyClick(button(window, "Command1"), Qt::Key_V, Qt::ControlModifier); }, close_by_button);
    if (!wait_until_active(window) || entry_box(window)->text() != QStringLiteral("20191102")) return nullptr;
    return window;
}

}  // namespace

class EntryBoxInputMethodTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepare_application(); }

    void box_asks_for_no_input_method();
    void committed_text_counts_as_keys_data();
    void committed_text_counts_as_keys();
    void date_mixing_committed_text_and_keys_resolves();
};

void EntryBoxInputMethodTest::box_asks_for_no_input_method() {
    ProgramRun run;
    HONGAMEN* window = run.start();
    QVERIFY(window);
    QLineEdit* box = entry_box(window);
    QVERIFY(box->hasFocus());

    // What the platform's input method asks the focused box before it composes.
    QInputMethodQueryEvent query(Qt::ImEnabled | Qt::ImHints);
    QCoreApplication::sendEvent(box, &query);
    QCOMPARE(query.value(Qt::ImEnabled).toBool(), false);
    const auto hints = Qt::InputMethodHints(query.value(Qt::ImHints).toInt());
    QVERIFY(hints.testFlag(Qt::ImhLatinOnly));
    QVERIFY(hints.testFlag(Qt::ImhNoPredictiveText));
}

void EntryBoxInputMethodTest::committed_text_counts_as_keys_data() {
    QTest::addColumn<QString>("preedit");
    QTest::addColumn<QString>("committed");
    QTest::addColumn<QString>("box_after");
    QTest::addColumn<int>("sainyuryoku_after");

    // Full-width digits are characters like any other: the box keeps them as
    // they came, and Enter reports them as a wrong date.
    QTest::newRow("full-width digits") << QString() << QStringLiteral("２０２０") << QStringLiteral("２０２０") << 0;
    QTest::newRow("Western digits") << QString() << QStringLiteral("2020") << QStringLiteral("2020") << 0;
    QTest::newRow("composition only") << QStringLiteral("にせん") << QString() << QStringLiteral("20191102") << 1;
}

void EntryBoxInputMethodTest::committed_text_counts_as_keys() {
    QFETCH(QString, preedit);
    QFETCH(QString, committed);
    QFETCH(QString, box_after);
    QFETCH(int, sainyuryoku_after);

    ProgramRun run;
    HONGAMEN* window = box_brought_back(run);
    QVERIFY(window);
    QLineEdit* box = entry_box(window);
    QCOMPARE(window->SAINYURYOKU(), 1);

    if (!preedit.isEmpty()) send_composition(box, preedit);
    if (!committed.isEmpty()) send_commit(box, committed);
    QCOMPARE(box->text(), box_after);
    QCOMPARE(box->displayText(), box_after);  // no composition shown either
    QCOMPARE(window->SAINYURYOKU(), sainyuryoku_after);
}

void EntryBoxInputMethodTest::date_mixing_committed_text_and_keys_resolves() {
    ProgramRun run;
    HONGAMEN* window = box_brought_back(run);
    QVERIFY(window);
    QLineEdit* box = entry_box(window);

    send_commit(box, QStringLiteral("2020"));
    QTest::keyClicks(box, QStringLiteral("0101"));
    QCOMPARE(box->text(), QStringLiteral("20200101"));
    const auto messages = messages_during([&] { QTest::keyClick(box, Qt::Key_Return); });
    QVERIFY(messages.empty());
    // 2020/01/01 to 01/03 are New-Year days, 01/04 a Saturday, 01/05 a Sunday.
    QVERIFY2(label_text(window, 3).contains(QStringLiteral("2020/01/06")), qPrintable(label_text(window, 3)));
}

QTEST_MAIN(EntryBoxInputMethodTest)
#include "entry_box_input_method_test.moc"
