#include "program_start.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "appearance.h"
#include "check_message.h"
#include "dates/utf8.h"
#include "japanese_messages.h"
#include "message_language.h"
#include "window/module1.h"
#include "program_icon.h"
#include "program_windows.h"
#include "settings_location.h"
#include "start_options.h"

namespace parubo::ui {

namespace {

QtMessageHandler outer_handler = nullptr;
std::vector<std::pair<QtMsgType, QString>> held_messages;
// The arguments as given, for the one case where the window system cannot
// be reached before Qt has taken out its own options.
std::vector<std::string> given_arguments;

// A start-up message as the user reads it: "parubo: " and the text, in
// Japanese for a user whose messages are Japanese.
std::string start_message_line(std::string_view english) {
    return "parubo: " + messages::in_user_language(english, messages::user_reads_japanese()) + "\n";
}

// A refused option or file as the user reads it.
std::string refusal_line(const StartOptionsError& error) {
    return "parubo: " + visible_text(messages::user_reads_japanese() ? error.japanese : error.message) + "\n";
}

// The options Qt takes for itself from any Qt program's command line, and
// whether each takes a value: they are not the program's to refuse.
bool is_qt_option(std::string_view argument, bool& takes_value) {
    constexpr std::string_view kWithValue[] = {"-platform", "-platformpluginpath", "-platformtheme", "-plugin",
                                               "-qwindowgeometry", "-qwindowicon", "-qwindowtitle", "-session",
                                               "-display", "-geometry", "-style", "-stylesheet", "-name", "-title",
                                               "-visual", "-qmljsdebugger", "-fn", "-font", "-bg", "-fg", "-btn",
                                               "-im", "-inputstyle"};
    constexpr std::string_view kAlone[] = {"-reverse", "-widgetcount", "-nograb", "-dograb", "-sync", "-ncols", "-cmap"};
    if (argument.starts_with("--") && argument.size() > 2) argument.remove_prefix(1);
    const std::string_view name = argument.substr(0, argument.find('='));
    for (std::string_view option : kWithValue) {
        if (name != option) continue;
        takes_value = name.size() == argument.size();
        return true;
    }
    takes_value = false;
    for (std::string_view option : kAlone)
        if (argument == option) return true;
    return false;
}

// Why the arguments would be refused, were the window system there: the
// program's own options read and their files opened, Qt's left out.
std::optional<StartOptionsError> refusal_of(const std::vector<std::string>& arguments) {
    std::vector<std::string> own;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        bool takes_value = false;
        if (is_qt_option(arguments[i], takes_value)) {
            if (takes_value) ++i;
            continue;
        }
        own.push_back(arguments[i]);
    }
    auto request = read_start_request(own);
    if (auto* error = std::get_if<StartOptionsError>(&request)) return std::move(*error);
    return std::nullopt;
}

// --help in the user's language.
std::string help_line() {
    if (messages::user_reads_japanese()) return std::string(messages::parubo_help_japanese());
    return start_options_help();
}

std::string no_display_line() {
    const QByteArray x11 = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    if (x11.isEmpty() && wayland.isEmpty() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return start_message_line("cannot open a window: no display is set (DISPLAY or WAYLAND_DISPLAY)");
    const QByteArray named = !x11.isEmpty() ? "DISPLAY=" + x11 : "WAYLAND_DISPLAY=" + wayland;
    return start_message_line("cannot open a window: the display cannot be reached (" + named.toStdString() + ")");
}

// While the application connects to the window system: Qt's own lines are
// held back, and its fatal error (no platform could be started) becomes one
// line and an exit status instead of an abort.
void platform_start_handler(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtFatalMsg) {
        held_messages.emplace_back(type, message);
        return;
    }
    // A refused option or file is what the user must mend first: it is
    // said as it would be with a display, not as the missing display.
    if (const auto refusal = refusal_of(given_arguments)) {
        std::fputs(refusal_line(*refusal).c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(kBadArgumentsExit);
    }
    std::fputs(no_display_line().c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(kNoDisplayExit);
}

}  // namespace

std::unique_ptr<QApplication> open_application(int& argc, char** argv) {
    given_arguments.assign(argv + 1, argv + argc);
    outer_handler = qInstallMessageHandler(platform_start_handler);
    auto app = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(outer_handler);
    // The window system answered: what Qt said meanwhile is said now.
    for (const auto& [type, message] : held_messages) {
        if (type == QtDebugMsg) qDebug().noquote() << message;
        if (type == QtInfoMsg) qInfo().noquote() << message;
        if (type == QtWarningMsg) qWarning().noquote() << message;
        if (type == QtCriticalMsg) qCritical().noquote() << message;
    }
    held_messages.clear();
    given_arguments.clear();
    return app;
}

bool print_help_if_asked(int argc, char** argv) {
    if (!asks_for_help(std::vector<std::string>(argv + 1, argv + argc))) return false;
    std::fputs(help_line().c_str(), stdout);
    return true;
}

int refuse_start(const StartOptionsError& error) {
    std::fputs(refusal_line(error).c_str(), stderr);
    std::fflush(stderr);
    install_fonts();
    install_program_icon();
    show_check_message(nullptr, QString::fromStdString(visible_text(error.japanese)));
    return kBadArgumentsExit;
}

int run_program_with_arguments(int argc, char** argv) {
    auto request = read_start_request(std::vector<std::string>(argv + 1, argv + argc));
    if (auto* error = std::get_if<StartOptionsError>(&request)) return refuse_start(*error);
    const StartRequest& start = std::get<StartRequest>(request);
    if (start.help) {
        std::fputs(help_line().c_str(), stdout);
        return 0;
    }
    return run_program(start.calendar.get());
}

int run_program(ChosenCalendar* chosen) {
    QApplication::setApplicationName(QStringLiteral("parubo"));
    // Lets the desktop match the windows to the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("parubo"));
    install_fonts();
    install_program_icon();

    Module1 module;
    module.chosen_calendar = chosen;
    ProgramWindows windows(module, settings_folder());
    windows.show_main_window();
    return QApplication::exec();
}

}  // namespace parubo::ui
