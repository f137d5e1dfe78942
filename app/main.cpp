// パルボ: finds the payment business day for a due date.
#include <QApplication>

#include "program_start.h"

int main(int argc, char* argv[]) {
    const auto app = parubo::ui::open_application(argc, argv);
    return parubo::ui::run_program();
}
