#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "platform/SqlitePreferenceStore.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using platform::SqlitePreferenceStore;
using testing_support::LogCapture;
using testing_support::TempDir;

std::chrono::system_clock::time_point FixedClock() {
    return std::chrono::system_clock::from_time_t(1709622489);  // 2024-03-05 07:08:09 UTC
}

class SqlitePreferenceStoreTest : public ::testing::Test {
protected:
    std::unique_ptr<SqlitePreferenceStore> Open() { return std::make_unique<SqlitePreferenceStore>(file_, FixedClock); }

    LogCapture log_;
    TempDir dir_;
    std::filesystem::path file_ = dir_ / "prefs.db";
};

TEST_F(SqlitePreferenceStoreTest, RoundTripsAllThreeKindsAcrossReopen) {
    {
        auto store = Open();
        store->SetInt("GEMS", -42);
        store->SetFloat("QUEST_DIFFICULTY", 0.1f);
        store->SetString("CASH", "1E+20");
        store->SetString("EMPTY", "");
        store->SetString("BYTES", std::string("a\0b", 3));
        store->Save();
    }
    const auto store = Open();
    EXPECT_EQ(store->GetInt("GEMS"), -42);
    EXPECT_EQ(store->GetFloat("QUEST_DIFFICULTY"), 0.1f);
    EXPECT_EQ(store->GetString("CASH"), "1E+20");
    EXPECT_TRUE(store->HasKey("EMPTY"));
    EXPECT_EQ(store->GetString("EMPTY", "x"), "");
    EXPECT_EQ(store->GetString("BYTES"), std::string("a\0b", 3));
    EXPECT_FALSE(log_.HasError());
}

TEST_F(SqlitePreferenceStoreTest, KeepsTheKindOfEachKey) {
    {
        auto store = Open();
        store->SetInt("A", 3);
        store->SetString("B", "7");
        store->Save();
    }
    const auto store = Open();
    EXPECT_EQ(store->GetInt("A", -1), 3);
    EXPECT_EQ(store->GetString("B", "default"), "7");
    // Read as the other kind, each goes through its text (StoredValueKindsTest has the cases).
    EXPECT_EQ(store->GetString("A", "default"), "3");
    EXPECT_EQ(store->GetInt("B", -1), 7);
    EXPECT_EQ(store->GetInt("missing"), 0);
    EXPECT_EQ(store->GetString("missing"), "");
}

TEST_F(SqlitePreferenceStoreTest, ChangesWithoutSaveAreNotOnDisk) {
    {
        auto store = Open();
        store->SetInt("SAVED", 1);
        store->Save();
        store->SetInt("SAVED", 2);
        store->SetInt("UNSAVED", 5);
        EXPECT_TRUE(store->HasUnsavedChanges());
        // A second handle sees only the saved state while the first still holds changes.
        const SqlitePreferenceStore other(file_, FixedClock);
        EXPECT_EQ(other.GetInt("SAVED"), 1);
        EXPECT_FALSE(other.HasKey("UNSAVED"));
    }
    // Closing the store is the quit path: it saves what is pending.
    const auto store = Open();
    EXPECT_EQ(store->GetInt("SAVED"), 2);
    EXPECT_EQ(store->GetInt("UNSAVED"), 5);
}

TEST_F(SqlitePreferenceStoreTest, DeleteKeyAndDeleteAllReachTheFile) {
    {
        auto store = Open();
        store->SetInt("A", 1);
        store->SetInt("B", 2);
        store->SetInt("C", 3);
        store->Save();
        store->DeleteKey("A");
        store->Save();
    }
    {
        auto store = Open();
        EXPECT_FALSE(store->HasKey("A"));
        EXPECT_EQ(store->GetInt("B"), 2);
        store->DeleteAll();
        store->SetInt("D", 4);  // written after the reset, so it must survive it
        store->Save();
    }
    const auto store = Open();
    EXPECT_EQ(store->Size(), 1u);
    EXPECT_EQ(store->GetInt("D"), 4);
}

TEST_F(SqlitePreferenceStoreTest, CorruptFileIsMovedAsideAndTheStoreStartsEmpty) {
    {
        std::ofstream garbage(file_, std::ios::binary);
        garbage << std::string(4096, '\x5a');
    }
    const auto store = Open();
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_EQ(store->Size(), 0u);
    EXPECT_TRUE(log_.HasError());
    EXPECT_TRUE(std::filesystem::exists(dir_ / "prefs.db.corrupt-20240305-070809"));

    store->SetInt("AFTER", 1);
    store->Save();
    const SqlitePreferenceStore reopened(file_, FixedClock);
    EXPECT_EQ(reopened.GetInt("AFTER"), 1);
}

TEST_F(SqlitePreferenceStoreTest, DamagedPageCountsAsUnreadable) {
    {
        auto store = Open();
        store->SetInt("A", 1);
        store->Save();
    }
    // A damaged page in the middle of an otherwise valid file.
    {
        std::fstream file(file_, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(0, std::ios::end);
        const auto size = static_cast<long>(file.tellp());
        file.seekp(size > 4096 ? 4096 : 100);  // the header of the second page
        file << std::string(64, '\xff');
    }
    const auto store = Open();
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_FALSE(store->HasKey("A"));
}

TEST_F(SqlitePreferenceStoreTest, UnusableLocationKeepsValuesInMemoryWithoutCrashing) {
    const std::filesystem::path impossible = dir_ / "no-such-dir" / "prefs.db";
    SqlitePreferenceStore store(impossible, FixedClock);
    EXPECT_FALSE(store.IsPersistent());
    store.SetInt("A", 1);
    store.Save();
    EXPECT_EQ(store.GetInt("A"), 1);
    EXPECT_TRUE(log_.HasError());
}

// A child process saves many full generations of 200 keys and is killed at an arbitrary moment;
// the file must then hold exactly one completed generation, never a mix.
TEST_F(SqlitePreferenceStoreTest, KillDuringSaveLeavesTheLastCompletedSave) {
    constexpr int kKeys = 200;
    const auto key = [](int j) { return "K" + std::to_string(j); };
    int lastCompleted = 0;
    for (int round = 0; round < 3; ++round) {
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            SqlitePreferenceStore store(file_, FixedClock);
            for (int generation = lastCompleted + 1;; ++generation) {
                for (int j = 0; j < kKeys; ++j) {
                    store.SetInt(key(j), generation);
                    store.SetString("S" + std::to_string(j), std::string(64, static_cast<char>('a' + generation % 26)));
                }
                store.Save();
                if (write(pipeFds[1], &generation, sizeof generation) != sizeof generation) {
                    _exit(1);
                }
            }
        }
        close(pipeFds[1]);
        int reported = 0;
        for (int seen = 0; seen < 10 + round * 7; ++seen) {
            ASSERT_EQ(read(pipeFds[0], &reported, sizeof reported), static_cast<ssize_t>(sizeof reported));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(300 * (round + 1)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        int more = 0;
        while (read(pipeFds[0], &more, sizeof more) == static_cast<ssize_t>(sizeof more)) {
            reported = more;
        }
        close(pipeFds[0]);

        const SqlitePreferenceStore store(file_, FixedClock);
        ASSERT_FALSE(log_.HasError());
        const int generation = store.GetInt(key(0));
        EXPECT_GE(generation, reported);
        EXPECT_LE(generation, reported + 1);  // the save in flight may have committed unreported
        for (int j = 0; j < kKeys; ++j) {
            ASSERT_EQ(store.GetInt(key(j)), generation) << "key " << j << " in round " << round;
            ASSERT_EQ(store.GetString("S" + std::to_string(j)), std::string(64, static_cast<char>('a' + generation % 26)));
        }
        lastCompleted = generation;
    }
}

}  // namespace
