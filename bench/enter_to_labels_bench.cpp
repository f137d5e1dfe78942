// Enter to labels in the real main window: the time from the Enter key event
// in the entry box to the result labels holding their new texts. Each round
// clicks the date label for a new entry, types a date (not timed), then
// times the Enter key alone; the labels are set before the key event
// returns, and each round checks that they hold the expected payment day.
//
// Prints the median and the 99th percentile over the rounds, and QtTest's
// own QBENCHMARK figure for the same Enter.
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>

#include "appearance.h"
#include "hongamen.h"
#include "window/module1.h"
#include "program_windows.h"

namespace {

using namespace parubo;
using namespace parubo::ui;

struct Case {
    const char* typed;
    const char* label3;  // payment day as Label3 shows it
};

// Western display, all classes excluded. The first entry after an
// activation differs only in Label1, so the rounds start after one entry.
constexpr Case kCases[] = {
    {"20191102", "　2019/11/05"},  // Saturday, Sunday holiday, substitute holiday
    {"20190503", "　2019/05/07"},  // Golden Week: three holidays and a substitute
    {"20200101", "　2020/01/06"},  // New Year holidays and a weekend
    {"20190905", "　2019/09/05"},  // a business day
};

class EnterToLabels : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(folder_.isValid());
        install_fonts();
        windows_ = std::make_unique<ProgramWindows>(module_, folder_.path().toStdString());
        window_ = windows_->show_main_window();
        QVERIFY(QTest::qWaitForWindowActive(window_));
        QTRY_VERIFY(box()->isVisible());
        type_date("20190901");
        press_enter();
    }

    void cleanupTestCase() { windows_.reset(); }

    // Median and 99th percentile of the Enter alone, over many rounds.
    void enterToLabels() {
        constexpr int kRounds = 4000;
        std::vector<double> micros;
        micros.reserve(kRounds);
        for (int round = 0; round < kRounds; ++round) {
            const Case& c = kCases[round % std::size(kCases)];
            type_date(c.typed);
            const auto start = std::chrono::steady_clock::now();
            press_enter();
            const auto stop = std::chrono::steady_clock::now();
            QCOMPARE(label(3)->text(), QString::fromUtf8(c.label3));
            micros.push_back(std::chrono::duration<double, std::micro>(stop - start).count());
        }
        std::sort(micros.begin(), micros.end());
        std::printf("enter_to_labels_median_us %.1f\n", micros[micros.size() / 2]);
        std::printf("enter_to_labels_p99_us %.1f\n", micros[micros.size() * 99 / 100]);
        std::printf("enter_to_labels_rounds %d\n", kRounds);
        std::fflush(stdout);
    }

    // The same Enter under QBENCHMARK; typing the date is part of each
    // iteration here, so this figure is an upper bound.
    void enterWithTypingQBenchmark() {
        QBENCHMARK {
            type_date(kCases[0].typed);
            press_enter();
        }
        QCOMPARE(label(3)->text(), QString::fromUtf8(kCases[0].label3));
    }

private:
    QLineEdit* box() const { return window_->findChild<QLineEdit*>(QStringLiteral("Text1")); }
    QLabel* label(int n) const { return window_->findChild<QLabel*>(QStringLiteral("Label%1").arg(n)); }

    // A click on the date label brings back the empty box; then the date.
    void type_date(const char* typed) {
        QLabel* date_label = label(1);
        QTest::mouseClick(date_label, Qt::LeftButton, {}, date_label->rect().center());
        QTest::keyClicks(box(), QString::fromLatin1(typed));
    }

    void press_enter() { QTest::keyClick(box(), Qt::Key_Return); }

    QTemporaryDir folder_;
    Module1 module_;
    std::unique_ptr<ProgramWindows> windows_;
    HONGAMEN* window_ = nullptr;
};

}  // namespace

QTEST_MAIN(EnterToLabels)
#include "enter_to_labels_bench.moc"
