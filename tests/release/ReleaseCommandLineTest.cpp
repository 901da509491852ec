// The command line compiled as the build without the developer tools has it: the bot cannot be
// reached from there, and asking for it is an error (main turns every parse error into exit 2).
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

TEST(ReleaseCommandLine, RefusesAutoplayNamingTheDeveloperBuild) {
    const char* argv[] = {"glimmerfold", "--headless", "--autoplay", "--seconds", "5"};
    const app::ParseResult parsed = app::ParseCommandLine(5, argv);
    EXPECT_FALSE(parsed.options.autoplay);
    EXPECT_EQ(parsed.error, "--autoplay is only in the developer build (./run --dev)");
}

TEST(ReleaseCommandLine, KeepsTheOtherOptionsAndDoesNotListAutoplay) {
    const char* argv[] = {"glimmerfold", "--headless", "--seconds", "5"};
    const app::ParseResult parsed = app::ParseCommandLine(4, argv);
    EXPECT_TRUE(parsed.error.empty()) << parsed.error;
    EXPECT_TRUE(parsed.options.headless);
    EXPECT_EQ(app::UsageText().find("--autoplay"), std::string::npos);
}

}  // namespace
