// The activation tracker alone: which WindowActivate counts as an activation,
// and a return the program reports itself running the activation only once.
#include <QMessageBox>
#include <QTest>
#include <QWidget>

#include "activation_tracker.h"
#include "ui_test_support.h"

using namespace parubo::ui;
using namespace parubo::ui::testing;

class ActivationTrackerTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { prepare_application(); }

    void moving_between_program_windows_counts();
    void reported_return_runs_once_data();
    void reported_return_runs_once();
};

void ActivationTrackerTest::moving_between_program_windows_counts() {
    ActivationTracker tracker;
    QWidget first, second;
    int first_runs = 0;
    tracker.watch(&first, [&] { ++first_runs; });
    tracker.watch(&second);
    first.show();
    QVERIFY(activate(&first));
    QCOMPARE(first_runs, 1);  // first showing
    second.show();
    QVERIFY(activate(&second));
    QVERIFY(activate(&first));
    QCOMPARE(first_runs, 2);  // back from another program window
}

void ActivationTrackerTest::reported_return_runs_once_data() {
    QTest::addColumn<bool>("message_box_between");
    QTest::newRow("straight back") << false;
    QTest::newRow("after a message box") << true;
}

void ActivationTrackerTest::reported_return_runs_once() {
    QFETCH(bool, message_box_between);

    ActivationTracker tracker;
    QWidget main_window, dialog;
    int runs = 0;
    tracker.watch(&main_window, [&] { ++runs; });
    tracker.watch(&dialog);
    main_window.show();
    QVERIFY(activate(&main_window));
    dialog.show();
    QVERIFY(activate(&dialog));
    runs = 0;

    if (message_box_between)
        messages_during([&] { QMessageBox::warning(&dialog, QStringLiteral("Check"), QStringLiteral("x")); });
    tracker.returned_to(&main_window);
    QCOMPARE(runs, 1);
    dialog.hide();
    QVERIFY(activate(&main_window));
    QVERIFY(settle());
    QCOMPARE(runs, 1);  // the WindowActivate that follows is not a second activation
}

QTEST_MAIN(ActivationTrackerTest)
#include "activation_tracker_test.moc"
