// debt: plans the repayment of personal debts.

#include <cstdio>
#include <cstring>

#include "app/program_start.h"

int main(int argc, char** argv) {
    // Answered before any window, setting or other copy is touched.
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        return std::puts("debt " DEBT_VERSION) < 0 || std::fflush(stdout) != 0 ? 1 : 0;
    }
    return app::RunProgram(argc, argv);
}
