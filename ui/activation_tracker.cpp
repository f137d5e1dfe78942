#include "activation_tracker.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>

namespace parubo::ui {

ActivationTracker::ActivationTracker(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }

ActivationTracker::~ActivationTracker() { qApp->removeEventFilter(this); }

void ActivationTracker::watch(QWidget* window, std::function<void()> on_activation) {
    watched_.insert(window, Watched{std::move(on_activation), false});
    connect(window, &QObject::destroyed, this, [this](QObject* gone) { watched_.remove(gone); });
}

bool ActivationTracker::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::WindowActivate && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        // Only the window the application now calls active; a style may also
        // send the event to windows that share the activation.
        if (widget->isWindow() && widget == QApplication::activeWindow()) window_activated(widget);
    }
    return QObject::eventFilter(watched, event);
}

void ActivationTracker::window_activated(QWidget* window) {
    if (qobject_cast<QMessageBox*>(window)) {
        last_source_ = Source::MessageBox;
        last_window_ = window;
        return;
    }
    auto found = watched_.find(window);
    if (found == watched_.end()) return;  // a window that is not one of ours does not move the activation

    const bool first_showing = !found->activated_once;
    const bool from_other_program_window = last_source_ == Source::ProgramWindow && last_window_ != window;
    if (first_showing || from_other_program_window) {
        run(window);
        return;
    }
    last_source_ = Source::ProgramWindow;
    last_window_ = window;
}

void ActivationTracker::returned_to(QWidget* window) {
    if (watched_.contains(window)) run(window);
}

void ActivationTracker::run(QWidget* window) {
    Watched& watched = watched_[window];
    watched.activated_once = true;
    last_source_ = Source::ProgramWindow;
    last_window_ = window;
    // Copied: the handler may open windows that change watched_.
    const std::function<void()> on_activation = watched.on_activation;
    if (on_activation) on_activation();
}

}  // namespace parubo::ui
