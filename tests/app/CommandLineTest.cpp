/*
 * Runs the command line parser on argument lists built in memory and checks the outcome: an empty
 * error with every option filled in, or a non-empty error.
 */
#include <gtest/gtest.h>

#include <vector>

#include "app/CommandLine.h"

namespace {

// Puts a program name in front, since argv[0] is not an option; the list is taken by value, so the
// caller's stays unchanged.
app::ParseResult Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "glimmerfold");
    return app::ParseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(CommandLine, ReadsEveryOption) {
    const auto result = Parse({"--headless", "--seconds", "600", "--data-dir", "/tmp/x", "--seed", "7",
                               "--offline", "--backend", "http://127.0.0.1:9", "--script", "play.txt", "--autoplay"});
    // A parse error ends the test here, before seconds and seed are dereferenced.
    ASSERT_EQ(result.error, "");
    EXPECT_TRUE(result.options.headless);
    EXPECT_DOUBLE_EQ(*result.options.seconds, 600.0);
    EXPECT_EQ(result.options.dataDir, "/tmp/x");
    EXPECT_EQ(*result.options.seed, 7u);
    EXPECT_TRUE(result.options.offline);
    EXPECT_EQ(result.options.backendUrl, "http://127.0.0.1:9");
    EXPECT_EQ(result.options.script, "play.txt");
    EXPECT_TRUE(result.options.autoplay);  // the tests' build has the developer tools
}

TEST(CommandLine, RejectsBadArguments) {
    const std::vector<std::vector<const char*>> cases = {
        {"--seconds"}, {"--seconds", "abc"}, {"--seconds", "-1"}, {"--seed", "x1"},
        {"--data-dir", ""}, {"--frobnicate"}, {"--script"}, {"--script", ""},
    };
    for (const auto& args : cases) {
        // Only the presence of an error is checked, not its wording.
        EXPECT_NE(Parse(args).error, "") << args.front();
    }
}

}  // namespace
