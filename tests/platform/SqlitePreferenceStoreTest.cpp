#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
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

// A child process that saves generation after generation and reports each completed save
// through a pipe, until the test kills it.
class SavingChild {
public:
    // SAVE (generation) writes and saves one generation; PAUSE_EVERY > 0 sleeps PAUSE after every
    // that many saves, as the game's saves pause between bursts.
    SavingChild(const std::function<void(SqlitePreferenceStore&, int)>& save, const std::filesystem::path& file,
                int firstGeneration, int pauseEvery = 0, std::chrono::milliseconds pause = {}) {
        int fds[2];
        if (pipe(fds) != 0) {
            return;
        }
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            SqlitePreferenceStore store(file, FixedClock);
            for (int generation = firstGeneration;; ++generation) {
                save(store, generation);
                if (write(fds[1], &generation, sizeof generation) != sizeof generation) {
                    _exit(1);
                }
                if (pauseEvery > 0 && generation % pauseEvery == 0) {
                    std::this_thread::sleep_for(pause);
                }
            }
        }
        close(fds[1]);
        reports_ = fds[0];
    }
    ~SavingChild() { KillAndReadRest(); }
    SavingChild(const SavingChild&) = delete;
    SavingChild& operator=(const SavingChild&) = delete;

    bool Started() const { return pid_ > 0 && reports_ >= 0; }
    // The next completed save's generation, or -1 when the child has stopped reporting.
    int NextReport() {
        int generation = 0;
        if (read(reports_, &generation, sizeof generation) != static_cast<ssize_t>(sizeof generation)) {
            return -1;
        }
        lastReported_ = generation;
        return generation;
    }
    // Kills the child at once and returns the last generation it reported as saved.
    int KillAndReadRest() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            int status = 0;
            waitpid(pid_, &status, 0);
            pid_ = -1;
        }
        while (reports_ >= 0 && NextReport() >= 0) {
        }
        if (reports_ >= 0) {
            close(reports_);
            reports_ = -1;
        }
        return lastReported_;
    }

private:
    pid_t pid_ = -1;
    int reports_ = -1;
    int lastReported_ = 0;
};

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
    const auto save = [&](SqlitePreferenceStore& store, int generation) {
        for (int j = 0; j < kKeys; ++j) {
            store.SetInt(key(j), generation);
            store.SetString("S" + std::to_string(j), std::string(64, static_cast<char>('a' + generation % 26)));
        }
        store.Save();
    };
    for (int round = 0; round < 3; ++round) {
        SavingChild child(save, file_, lastCompleted + 1);
        ASSERT_TRUE(child.Started());
        for (int seen = 0; seen < 10 + round * 7; ++seen) {
            ASSERT_GT(child.NextReport(), 0);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(300 * (round + 1)));
        const int reported = child.KillAndReadRest();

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

// Generation G of a store big enough that every few saves ask for a checkpoint: each of the keys
// holds text derived from G, so a file that mixes two saves is seen at once.
constexpr int kBigKeys = 100;
constexpr std::size_t kBigValueBytes = 2000;

void WriteGeneration(SqlitePreferenceStore& store, int generation) {
    store.SetInt("GENERATION", generation);
    for (int j = 0; j < kBigKeys; ++j) {
        store.SetString("BIG" + std::to_string(j), std::string(kBigValueBytes, static_cast<char>('a' + (generation + j) % 26)));
    }
    store.Save();
}

// The generation the store holds, after checking that every key belongs to it.
int ReadGeneration(const SqlitePreferenceStore& store) {
    const int generation = store.GetInt("GENERATION");
    for (int j = 0; j < kBigKeys && generation > 0; ++j) {
        EXPECT_EQ(store.GetString("BIG" + std::to_string(j)), std::string(kBigValueBytes, static_cast<char>('a' + (generation + j) % 26)))
            << "key " << j << " of generation " << generation;
    }
    return generation;
}

std::uintmax_t SizeOrZero(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    return error ? 0 : size;
}

// Once saves pause, the log is copied back into the main file: that file alone, without its
// log, then holds the last save.
TEST_F(SqlitePreferenceStoreTest, AfterAPauseInTheSavesTheMainFileAloneHoldsTheLastSave) {
    auto store = Open();
    int generation = 0;
    while (SizeOrZero(dir_ / "prefs.db-wal") < SqlitePreferenceStore::BackgroundCheckpointPages * 4096) {
        WriteGeneration(*store, ++generation);
    }
    WriteGeneration(*store, ++generation);
    store->WaitForCheckpoint();

    const TempDir elsewhere;
    std::filesystem::copy_file(file_, elsewhere / "prefs.db");
    const SqlitePreferenceStore copy(elsewhere / "prefs.db", FixedClock);
    EXPECT_EQ(ReadGeneration(copy), generation);
    EXPECT_FALSE(log_.HasError());
}

// Saves that never pause leave the checkpoint thread no quiet moment; the log must still stop
// growing, and the store must stay whole.
TEST_F(SqlitePreferenceStoreTest, SavesWithoutAPauseStillKeepTheLogBounded) {
    constexpr std::uintmax_t kFrameBytes = 4096 + 24;
    auto store = Open();
    std::uintmax_t largest = 0;
    int generation = 0;
    for (; generation < 2 * SqlitePreferenceStore::InlineCheckpointPages / 50; ++generation) {
        WriteGeneration(*store, generation + 1);
        largest = std::max(largest, SizeOrZero(dir_ / "prefs.db-wal"));
    }
    // One save writes about fifty pages; allow a few saves beyond the limit.
    EXPECT_LT(largest, (SqlitePreferenceStore::InlineCheckpointPages + 200) * kFrameBytes);
    EXPECT_GT(largest, SqlitePreferenceStore::BackgroundCheckpointPages * kFrameBytes);
    EXPECT_TRUE(log_.Contains("copied back during this save"));
    store.reset();
    EXPECT_FALSE(std::filesystem::exists(dir_ / "prefs.db-wal")) << "closing the store copies the log back";
    EXPECT_EQ(ReadGeneration(*Open()), generation);
}

// The player's game is killed at moments when the log is being copied back (the saves pause, as
// between autosaves, and the kill comes soon after): every save reported done must be found
// after a restart, whole.
TEST_F(SqlitePreferenceStoreTest, AKillWhileTheLogIsCopiedBackKeepsEveryReportedSave) {
    constexpr int kSavesPerBurst = 3;
    int lastFound = 0;
    for (const int killAfterMs : {95, 100, 105, 110, 120, 140}) {
        SavingChild child(WriteGeneration, file_, lastFound + 1, kSavesPerBurst, std::chrono::milliseconds(300));
        ASSERT_TRUE(child.Started());
        // Wait for the second burst's last save; the child's pause begins with it.
        int reported = 0;
        while (reported < lastFound + 2 * kSavesPerBurst || reported % kSavesPerBurst != 0) {
            reported = child.NextReport();
            ASSERT_GT(reported, 0);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs));
        reported = child.KillAndReadRest();

        const SqlitePreferenceStore store(file_, FixedClock);
        ASSERT_FALSE(log_.HasError());
        const int found = ReadGeneration(store);
        EXPECT_GE(found, reported) << "killed " << killAfterMs << " ms into the pause";
        EXPECT_LE(found, reported + 1);
        lastFound = found;
    }
}

}  // namespace
