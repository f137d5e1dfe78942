#include <iostream>
#include <string>
#include <vector>

#include "cli_app.h"
#include "standard_input.h"

int main(int argc, char** argv) {
    // Output is built in large buffers; C stdio is never mixed in.
    std::ios::sync_with_stdio(false);
    std::vector<std::string> args(argv + 1, argv + argc);
    return parubo::cli::run_cli(args, std::cin, std::cout, std::cerr, parubo::cli::standard_input_problem);
}
