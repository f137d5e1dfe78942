#pragma once
// Ends a start-up benchmark run at the end of the first activation of a
// top-level window: prints the steady-clock time of that moment in
// nanoseconds ("activated_ns N") and quits the event loop.
//
// Install it before the program builds its windows. Application event
// filters run newest first, so a filter installed earlier than the one that
// runs the program's own activation sees WindowActivate after that
// activation has finished.
#include <QApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QWidget>
#include <chrono>
#include <cstdio>

namespace parubo::bench {

class FirstActivation : public QObject {
public:
    FirstActivation() { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!reported_ && event->type() == QEvent::WindowActivate && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow() && watched == QApplication::activeWindow()) {
            reported_ = true;
            const auto now = std::chrono::steady_clock::now().time_since_epoch();
            std::printf("activated_ns %lld\n",
                        static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
            std::fflush(stdout);
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool reported_ = false;
};

}  // namespace parubo::bench
