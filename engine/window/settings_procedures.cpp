/*
 * Loads and saves the settings part of the window's state, and picks the date pattern that follows
 * a load.
 */
#include "window/settings_procedures.h"

namespace parubo {

namespace fs = std::filesystem;

void set_pattern_after_load(Module1& m) {
    const int display = value_of(m.NENHYOJI);
    if (display == kWesternYears) m.HYOJIFMT = DisplayPattern::Kanji;
    if (display == kEraYears) m.HYOJIFMT = DisplayPattern::Era;
}

LoadResult YOMIKOMI(Module1& m, const fs::path& folder) {
    LoadResult result = load_settings(folder, m);
    if (result.settings) {
        // Assigns the Settings base alone, so the current date, holiday table and last resolution
        // survive a load. The pattern is set afterwards because it depends on the loaded NENHYOJI.
        static_cast<Settings&>(m) = *result.settings;
        set_pattern_after_load(m);
    }
    return result;
}

SaveResult KAKIKOMI(const Module1& m, const fs::path& folder, UnreadableFile unreadable) {
    return save_settings(m, folder, unreadable);
}

}  // namespace parubo
