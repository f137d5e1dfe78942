#pragma once
// Where SE.DAT lives: beside the executable, as a portable copy expects.
// An installed copy cannot write there, so when that folder holds no SE.DAT
// and cannot be written, or is the folder the program is installed into, the
// user's configuration folder takes its place.
#include <QString>
#include <filesystem>

namespace parubo::ui {

// The choice itself, for any two folders. The configuration folder is
// created when it is chosen; if that fails, loading SE.DAT reports why.
// `installed_folder` is where an install puts the executable ("" for none):
// even when it is writable (run as root, say) no SE.DAT is created there.
std::filesystem::path choose_settings_folder(const QString& program_folder, const QString& config_folder,
                                             const QString& installed_folder = {});

// The user's configuration folder for the program
// (QStandardPaths::AppConfigLocation); a relative XDG_CONFIG_HOME is ignored,
// as the XDG rules ask. Needs a QApplication.
QString user_config_folder();

// The folder for this run: the executable's folder or
// QStandardPaths::AppConfigLocation. Needs a QApplication.
std::filesystem::path settings_folder();

std::filesystem::path to_path(const QString& folder);
QString to_qstring(const std::filesystem::path& path);

}  // namespace parubo::ui
