// パルボ: finds the payment business day for a due date.
#include <QApplication>

#include "program_start.h"

int main(int argc, char* argv[]) {
    if (argc > 1 && parubo::ui::print_help_if_asked(argc, argv)) return 0;
    const auto app = parubo::ui::open_application(argc, argv);
    // Started plainly, nothing is read or built beyond the window's own start.
    if (argc <= 1) return parubo::ui::run_program();
    return parubo::ui::run_program_with_arguments(argc, argv);
}
