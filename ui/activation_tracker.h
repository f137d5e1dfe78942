#pragma once
// Decides when one of the program's windows counts as activated.
//
// A window's own activation runs at its first showing and each time it
// becomes the active window coming from another of the program's windows.
// Returning from another program, or the closing of a message box, is no
// activation. Qt sends WindowActivate in all these cases, so the tracker
// remembers which of the program's windows (or message boxes) was active last.
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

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
    enum class Source { None, ProgramWindow, MessageBox };

    void window_activated(QWidget* window);
    void run(QWidget* window);

    struct Watched {
        std::function<void()> on_activation;
        bool activated_once = false;
    };
    QHash<QObject*, Watched> watched_;
    Source last_source_ = Source::None;
    QPointer<QWidget> last_window_;
};

}  // namespace parubo::ui
