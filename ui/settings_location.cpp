#include "settings_location.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "settings_file/settings_store.h"

namespace parubo::ui {

// On Windows a path is wide text: a narrow string would be read in the ANSI
// code page and lose every character outside it (a Japanese user name in the
// settings folder). Elsewhere file names are bytes, encoded as Qt encodes them.
std::filesystem::path to_path(const QString& folder) {
#ifdef _WIN32
    return std::filesystem::path(folder.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(folder).toStdString());
#endif
}

QString to_qstring(const std::filesystem::path& path) {
#ifdef _WIN32
    return QString::fromStdWString(path.wstring());
#else
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
#endif
}

std::filesystem::path choose_settings_folder(const QString& program_folder, const QString& config_folder,
                                             const QString& installed_folder) {
    const QDir program_dir(program_folder);
    const QString settings_file =
        QString::fromUtf8(kSettingsFileName.data(), static_cast<qsizetype>(kSettingsFileName.size()));
    const bool installed = !installed_folder.isEmpty() && QFileInfo(program_folder).canonicalFilePath() ==
                                                              QFileInfo(installed_folder).canonicalFilePath();
    if (program_dir.exists(settings_file) || (!installed && QFileInfo(program_folder).isWritable()))
        return to_path(program_folder);
    QDir().mkpath(config_folder);
    return to_path(config_folder);
}

QString user_config_folder() {
    // The XDG rules call a relative XDG_CONFIG_HOME invalid, to be ignored;
    // Qt would take it from the current folder. Dropped for the whole run,
    // Qt falls back to ~/.config by itself.
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!xdg.isEmpty() && QDir::isRelativePath(xdg)) qunsetenv("XDG_CONFIG_HOME");
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

std::filesystem::path settings_folder() {
    return choose_settings_folder(QCoreApplication::applicationDirPath(), user_config_folder(),
                                  QStringLiteral(PARUBO_INSTALLED_BIN_DIR));
}

}  // namespace parubo::ui
