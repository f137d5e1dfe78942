#pragma once
// Decides when one of the program's windows counts as activated, by the
// engine's activation rule (window_behaviour/activation_rule.h): a window's
// own activation runs at its first showing and each time it becomes the
// active window coming from another of the program's windows; returning from
// another program, or the closing of a message box, is no activation. Qt
// sends WindowActivate in all these cases; the tracker hands them to the rule.
#include <QHash>
#include <QObject>
#include <QWidget>
#include <functional>

#include "window_behaviour/activation_rule.h"

namespace parubo::ui {

class ActivationTracker : public QObject {
    Q_OBJECT
public:
    explicit ActivationTracker(QObject* parent = nullptr);
    ~ActivationTracker() override;

    // Watches a top-level window of the program; `on_activation` (may be
    // empty) runs when the window is activated as described above.
    void watch(QWidget* window, std::function<void()> on_activation = {});

    // The program has returned to `window` from another of its windows: runs
    // its activation now, whatever came in between (a message box closed on
    // the way is no activation to Qt's eyes), and records the window as the
    // active one, so the WindowActivate that follows does not run it again.
    void returned_to(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void window_activated(QWidget* window);
    void run(QWidget* window);

    QHash<QObject*, std::function<void()>> watched_;
    behaviour::ActivationRule rule_;
};

}  // namespace parubo::ui
