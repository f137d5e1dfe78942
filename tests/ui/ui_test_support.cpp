#include "ui_test_support.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "appearance.h"
#include "settings_location.h"
#include "settings_file/settings_store.h"

namespace parubo::ui::testing {

namespace {

QtMessageHandler default_message_handler = nullptr;

// The offscreen platform warns at every raise(); that says nothing here.
void quiet_offscreen_warnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support"))) return;
    default_message_handler(type, context, message);
}

}  // namespace

void prepare_application() {
    install_fonts();
    default_message_handler = qInstallMessageHandler(quiet_offscreen_warnings);
}

ProgramRun::ProgramRun() : folder(to_path(dir.path())) { windows = std::make_unique<ProgramWindows>(module, folder); }

ProgramRun::ProgramRun(std::filesystem::path settings_folder) : folder(std::move(settings_folder)) {
    windows = std::make_unique<ProgramWindows>(module, folder);
}

ProgramRun::~ProgramRun() {
    windows.reset();
    // Windows closed by a test are deleted later; let that happen now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

HONGAMEN* ProgramRun::start() {
    HONGAMEN* window = windows->show_main_window();
    if (!wait_until_active(window)) return nullptr;
    // Showing and the explicit activation each send an activation event;
    // let the second arrive before a test opens another window.
    if (!settle()) return nullptr;
    return window;
}

JOGAI* ProgramRun::open_settings_dialog() {
    if (HONGAMEN* window = main())
        child<QAction>(window, "M1")->trigger();
    else
        windows->open_settings_dialog();
    JOGAI* dialog = windows->settings_dialog();
    if (!dialog || !wait_until_active(dialog)) return nullptr;
    return dialog;
}

bool ProgramRun::leave_settings_dialog(const char* button_name) {
    JOGAI* dialog = windows->settings_dialog();
    if (!dialog) return false;
    messages_during([&] { button(dialog, button_name)->click(); });
    return main() && wait_until_active(main());
}

QByteArray ProgramRun::settings_file() const {
    QFile file(to_qstring(folder / kSettingsFileName));
    if (!file.open(QIODevice::ReadOnly)) return QByteArray("<missing>");
    return file.readAll();
}

void ProgramRun::write_settings_file(const QByteArray& bytes) const {
    QFile file(to_qstring(folder / kSettingsFileName));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(bytes);
}

QLabel* label(const QWidget* window, int number) {
    return child<QLabel>(window, QStringLiteral("Label%1").arg(number).toLatin1().constData());
}

QString label_text(const QWidget* window, int number) {
    const QLabel* found = label(window, number);
    return found ? found->text() : QStringLiteral("<no Label%1>").arg(number);
}

QLineEdit* entry_box(const HONGAMEN* window) { return child<QLineEdit>(window, "Text1"); }

QPushButton* button(const QWidget* window, const char* name) { return child<QPushButton>(window, name); }

void type_and_enter(HONGAMEN* window, const QString& text) {
    QLineEdit* box = entry_box(window);
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

bool wait_until_active(QWidget* window) {
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 3000);
}

bool activate(QWidget* window) {
    window->activateWindow();
    return wait_until_active(window);
}

bool settle() {
    // Queued from a queued call, so what the first round of events posts is
    // handled too.
    auto done = std::make_shared<bool>(false);
    QMetaObject::invokeMethod(
        qApp,
        [done] {
            QMetaObject::invokeMethod(
                qApp, [done] { *done = true; }, Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    return QTest::qWaitFor([done] { return *done; }, 3000);
}

QStringList with_modals(const std::function<void()>& action, const std::function<void(QWidget*)>& on_modal) {
    QStringList seen;
    // Every window handed over stays handled, also when it is active again
    // after a window it opened has closed.
    QList<QPointer<QWidget>> handled;
    auto handler = std::make_shared<std::function<void(QWidget*)>>(on_modal);

    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || handled.contains(modal) || !modal->isVisible()) return;
        handled << modal;
        seen << (qobject_cast<QMessageBox*>(modal) ? QStringLiteral("QMessageBox") : modal->objectName());
        // Handled from a timer of its own, so a window the handler opens gets
        // its nested loop while the polling goes on. (A zero delay would post
        // an event, and posted events wait while a nested loop runs inside one.)
        QPointer<QWidget> target(modal);
        QTimer::singleShot(1, [target, handler] {
            if (target) (*handler)(target);
        });
    });
    poll.start();
    action();
    // A message may open just after the action, once an activation is over.
    settle();
    if (!QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, 3000))
        qWarning("a modal window stayed open");
    poll.stop();
    return seen;
}

std::vector<SeenMessage> messages_during(const std::function<void()>& action) {
    std::vector<SeenMessage> messages;
    with_modals(action, [&messages](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) {
            modal->close();
            return;
        }
        SeenMessage seen;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.button_count = box->buttons().size();
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        seen.ok_button = ok != nullptr;
        messages.push_back(seen);
        if (ok)
            ok->click();
        else
            box->close();
    });
    return messages;
}

void close_by_button(QWidget* modal) {
    if (QPushButton* close = button(modal, "Command1")) close->click();
}

}  // namespace parubo::ui::testing
