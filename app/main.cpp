// パルボ: finds the payment business day for a due date.
#include <QApplication>

#include "program_start.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    return parubo::ui::run_program();
}
