// What a preference store reads when a key holds another kind than the one asked, or a number
// its kind cannot hold: damaged files and hostile cloud copies put such values into the store.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "platform/MemoryPreferenceStore.h"
#include "platform/SqlitePreferenceStore.h"
#include "support/LogCapture.h"
#include "support/RawPreferenceRows.h"
#include "support/TempDir.h"

namespace {

using platform::IPreferenceStore;
using testing_support::LogCapture;
using testing_support::RawPreferenceRow;
using testing_support::TempDir;

// A row writes one value under key K and reads it back as another kind. Where a conversion is
// expected, the default passed to the getter differs from the converted value, so falling back
// cannot pass for converting.
struct KindCase {
    const char* name;
    std::function<void(IPreferenceStore&)> write;  // under "K"
    std::function<bool(const IPreferenceStore&)> readsAsExpected;
    // True where the value is refused and the default comes back; both reads together must then
    // log one line.
    bool warns;
};

// Text converts if its number fits: " -12 " gives -12, while 2147483648 is one past INT_MAX and
// gives the default -7. A float converts to an integer if it is whole, so 3.0 gives 3 but 1.5 is
// refused instead of cut to 1. 1e309 is beyond the largest double, about 1.8e308, and is refused
// as a float just like NaN.
const KindCase kKindCases[] = {
    {"text 1 as integer", [](IPreferenceStore& s) { s.SetString("K", "1"); },
     [](const IPreferenceStore& s) { return s.GetInt("K", -7) == 1; }, false},
    {"text with blanks as integer", [](IPreferenceStore& s) { s.SetString("K", " -12 "); },
     [](const IPreferenceStore& s) { return s.GetInt("K", -7) == -12; }, false},
    {"text beyond int as integer", [](IPreferenceStore& s) { s.SetString("K", "2147483648"); },
     [](const IPreferenceStore& s) { return s.GetInt("K", -7) == -7; }, true},
    {"word as integer", [](IPreferenceStore& s) { s.SetString("K", "True"); },
     [](const IPreferenceStore& s) { return s.GetInt("K", -7) == -7; }, true},
    {"whole float as integer", [](IPreferenceStore& s) { s.SetFloat("K", 3.0f); },
     [](const IPreferenceStore& s) { return s.GetInt("K", -7) == 3; }, false},
    {"fraction as integer", [](IPreferenceStore& s) { s.SetFloat("K", 1.5f); },
     [](const IPreferenceStore& s) { return s.GetInt("K", -7) == -7; }, true},
    {"huge float as integer", [](IPreferenceStore& s) { s.SetFloat("K", 1e30f); },
     [](const IPreferenceStore& s) { return s.GetInt("K", -7) == -7; }, true},
    {"integer as text", [](IPreferenceStore& s) { s.SetInt("K", -42); },
     [](const IPreferenceStore& s) { return s.GetString("K", "d") == "-42"; }, false},
    {"float as text", [](IPreferenceStore& s) { s.SetFloat("K", 0.25f); },
     [](const IPreferenceStore& s) { return s.GetString("K", "d") == "0.25"; }, false},
    {"integer as float", [](IPreferenceStore& s) { s.SetInt("K", 12); },
     [](const IPreferenceStore& s) { return s.GetFloat("K", -1.0f) == 12.0f; }, false},
    {"text as float", [](IPreferenceStore& s) { s.SetString("K", "0.35"); },
     [](const IPreferenceStore& s) { return s.GetFloat("K", -1.0f) == 0.35f; }, false},
    {"infinite text as float", [](IPreferenceStore& s) { s.SetString("K", "1e309"); },
     [](const IPreferenceStore& s) { return s.GetFloat("K", -1.0f) == -1.0f; }, true},
    {"NaN text as float", [](IPreferenceStore& s) { s.SetString("K", "NaN"); },
     [](const IPreferenceStore& s) { return s.GetFloat("K", -1.0f) == -1.0f; }, true},
};

// Both stores read alike: the game runs on the file store, the tests on the memory one.
class StoredValueKindsTest : public ::testing::TestWithParam<bool> {
protected:
    std::unique_ptr<IPreferenceStore> Open() {
        if (GetParam()) {
            return std::make_unique<platform::SqlitePreferenceStore>(dir / "prefs.db");
        }
        return std::make_unique<platform::MemoryPreferenceStore>();
    }

    LogCapture log;
    TempDir dir;
};

TEST_P(StoredValueKindsTest, AnotherKindReadsThroughItsTextOrAsTheDefaultWithOneWarning) {
    for (const KindCase& c : kKindCases) {
        // Both the file path and the key are shared by all rows, so the file store must start
        // without a file. Removing a file that does not exist just returns false, so the memory
        // store needs no special case.
        std::filesystem::remove(dir / "prefs.db");
        const std::unique_ptr<IPreferenceStore> store = Open();
        c.write(*store);
        // Taken after the write, so lines logged while opening or writing do not count as warnings
        // of the read.
        const std::size_t before = log.Lines().size();

        EXPECT_TRUE(c.readsAsExpected(*store)) << c.name;
        // The repeated read must give the same result, and the count below then shows that the
        // warning is not repeated with it.
        EXPECT_TRUE(c.readsAsExpected(*store)) << c.name << ", read again";

        const std::size_t warnings = log.Lines().size() - before;
        EXPECT_EQ(warnings, c.warns ? 1u : 0u) << c.name;
        // Without a new line, back() would show an earlier row's message or fail on an empty log.
        // The blank after K keeps a longer key starting with K from matching.
        if (c.warns && warnings == 1) {
            EXPECT_NE(log.Lines().back().text.find("Preference K "), std::string::npos) << log.Lines().back().text;
        }
    }
}

TEST_P(StoredValueKindsTest, TheSameKindAndMissingKeysReadAsBefore) {
    const std::unique_ptr<IPreferenceStore> store = Open();
    store->SetInt("I", INT_MIN);
    store->SetFloat("F", -0.5f);
    store->SetString("S", "text");
    EXPECT_EQ(store->GetInt("I", 1), INT_MIN);
    EXPECT_EQ(store->GetFloat("F", 1.0f), -0.5f);
    EXPECT_EQ(store->GetString("S", "d"), "text");
    EXPECT_EQ(store->GetInt("missing", 9), 9);
    EXPECT_EQ(store->GetString("missing", "d"), "d");
    EXPECT_TRUE(log.Lines().empty());
}

INSTANTIATE_TEST_SUITE_P(Stores, StoredValueKindsTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "SqliteFile" : "Memory"; });

// The file may hold what the store never writes: integers that an int cannot hold, reals under
// the integer kind, infinite floats. sqlite would cut each to some unrelated int or float.
TEST(SqlitePreferenceStoreRows, NumbersTheirKindCannotHoldReadAsTheDefaultAndLeaveTheFile) {
    LogCapture log;
    TempDir dir;
    const std::filesystem::path file = dir / "prefs.db";
    // The middle number is the kind: 0 for integers, 1 for floats. The first two values lie one
    // step outside the int range, above and below. 2.0 is refused although it is whole, because
    // here a real sits under the integer kind. 1e300 is finite as a double but far past the
    // largest float, about 3.4e38.
    const struct {
        RawPreferenceRow row;
    } refused[] = {
        {{"GEMS", 0, 2147483648LL}},
        {{"TAP_LEVEL", 0, -2147483649LL}},
        {{"PRESTIGE_LEVEL", 0, std::numeric_limits<long long>::max()}},
        {{"PLAYER_LEVEL", 0, 1e300}},
        {{"OPENED_GIFTS", 0, 2.0}},
        {{"QUEST_DIFFICULTY", 1, 1e300}},
        {{"OTHER_FLOAT", 1, std::numeric_limits<double>::infinity()}},
    };
    // The two integers are the exact ends of the int range, so a check that is off by one would
    // refuse them.
    std::vector<RawPreferenceRow> rows{{"KEPT", 0, 2147483647LL}, {"KEPT_LOW", 0, -2147483648LL}, {"KEPT_FLOAT", 1, 0.5}};
    for (const auto& r : refused) rows.push_back(r.row);
    ASSERT_TRUE(testing_support::WriteRawPreferenceRows(file, rows));

    {
        // The inner scope destroys the store before the rows are counted, so the counts see the
        // file as the store left it.
        platform::SqlitePreferenceStore store(file);
        EXPECT_EQ(store.GetInt("KEPT"), INT_MAX);
        EXPECT_EQ(store.GetInt("KEPT_LOW"), INT_MIN);
        EXPECT_EQ(store.GetFloat("KEPT_FLOAT"), 0.5f);
        for (const auto& r : refused) {
            // A refused row counts as absent; getters that merely return their defaults would not
            // be enough.
            EXPECT_FALSE(store.HasKey(r.row.key)) << r.row.key;
            EXPECT_EQ(store.GetInt(r.row.key, 10), 10) << r.row.key;
            EXPECT_EQ(store.GetFloat(r.row.key, 0.25f), 0.25f) << r.row.key;
            EXPECT_TRUE(log.Contains("Preference " + r.row.key + " holds")) << r.row.key;
        }
        store.Save();
    }
    for (const auto& r : refused) {
        EXPECT_EQ(testing_support::CountRawPreferenceRows(file, r.row.key), 0) << r.row.key;
    }
    EXPECT_EQ(testing_support::CountRawPreferenceRows(file, "KEPT"), 1);
    EXPECT_FALSE(log.HasError());
}

}  // namespace
