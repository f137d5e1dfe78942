#pragma once
// The window's settings procedures: the settings file's load and save over
// the settings held in Module1.
#include <filesystem>

#include "settings_file/settings_store.h"
#include "window/module1.h"

namespace parubo {

// HYOJIFMT as a settings load leaves it: "yyyy年mm月dd日" for Western years,
// the era pattern for era years; any other year display keeps it.
void set_pattern_after_load(Module1& m);
// Loads as load_settings does; the settings and HYOJIFMT change only when
// the load gives settings, so a failed load leaves Module1 as it was.
LoadResult YOMIKOMI(Module1& m, const std::filesystem::path& folder);
// Saves the settings of Module1.
SaveResult KAKIKOMI(const Module1& m, const std::filesystem::path& folder,
                    UnreadableFile unreadable = UnreadableFile::Keep);

}  // namespace parubo
