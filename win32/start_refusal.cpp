#include "start_refusal.h"

#include <variant>

#include "calendar/calendar_stack.h"
#include "japanese_messages.h"

namespace parubo::win32 {

std::string start_refusal_text(const ui::StartOptions* options, const ui::StartOptionsError& refusal) {
    // A file's message comes in the language of Windows; read again, the
    // file gives its error, whose Japanese text is the engine's. A refusal
    // is rare and the files are small.
    if (options && (options->closed_file || options->holidays_csv)) {
        const auto read = read_calendar_files({options->closed_file, options->holidays_csv});
        if (const auto* error = std::get_if<CalendarFileError>(&read)) return japanese_message(*error);
    }
    return messages::japanese_text(refusal.message);
}

}  // namespace parubo::win32
