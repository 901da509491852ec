/*
 * Parses the command line, then reports a parse error with exit code 2, prints the usage text, or
 * runs the application and returns its result.
 */
#include <iostream>

#include "app/Application.h"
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
    app::Application application(parsed.options);
    return application.Run();
}
