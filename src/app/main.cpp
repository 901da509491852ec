#include <cstdio>
#include <iostream>

#include "app/CommandLine.h"

int main(int argc, char** argv) {
    const app::ParseResult parsed = app::ParseCommandLine(argc, argv);
    if (!parsed.error.empty()) {
        std::cerr << "glimmerfold: " << parsed.error << "\n" << "Try 'glimmerfold --help'.\n";
        return 2;
    }
    if (parsed.options.help) {
        std::cout << app::UsageText();
        return 0;
    }
    // The frame driver and the game start here once the engine layer stands.
    std::cout << R"({"frames":0,"gameSeconds":0,"wallSeconds":0})" << std::endl;
    return 0;
}
