// The program as app/main.cpp starts it, but it quits at the end of the main
// window's first activation, for the start-up benchmark.
#include <QApplication>

#include "first_activation.h"
#include "program_start.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    parubo::bench::FirstActivation report;
    return parubo::ui::run_program();
}
