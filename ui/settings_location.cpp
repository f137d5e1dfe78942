#include "settings_location.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "settings_store.h"

namespace parubo::ui {

std::filesystem::path to_path(const QString& folder) {
    return std::filesystem::path(QFile::encodeName(folder).toStdString());
}

QString to_qstring(const std::filesystem::path& path) {
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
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

std::filesystem::path settings_folder() {
    return choose_settings_folder(QCoreApplication::applicationDirPath(),
                                  QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation),
                                  QStringLiteral(PARUBO_INSTALLED_BIN_DIR));
}

}  // namespace parubo::ui
