#include "activation_tracker.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>

namespace parubo::ui {

namespace {

behaviour::ActivationRule::WindowKey key_of(const QObject* window) {
    return reinterpret_cast<behaviour::ActivationRule::WindowKey>(window);
}

}  // namespace

ActivationTracker::ActivationTracker(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }

ActivationTracker::~ActivationTracker() { qApp->removeEventFilter(this); }

void ActivationTracker::watch(QWidget* window, std::function<void()> on_activation) {
    watched_.insert(window, std::move(on_activation));
    rule_.forget(key_of(window));
    connect(window, &QObject::destroyed, this, [this](QObject* gone) {
        watched_.remove(gone);
        rule_.forget(key_of(gone));
    });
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
        rule_.message_box_activated();
        return;
    }
    // A window that is not one of ours does not move the activation.
    if (!watched_.contains(window)) return;
    if (rule_.activated(key_of(window))) run(window);
}

void ActivationTracker::returned_to(QWidget* window) {
    if (!watched_.contains(window)) return;
    rule_.returned_to(key_of(window));
    run(window);
}

void ActivationTracker::run(QWidget* window) {
    // Copied: the handler may open windows that change watched_.
    const std::function<void()> on_activation = watched_.value(window);
    if (on_activation) on_activation();
}

}  // namespace parubo::ui
