#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace platform {

// Copies an SQLite write-ahead log back into its database file on a thread of its own, at a
// quiet moment. The copy ends in two fsyncs that take milliseconds to tens of milliseconds;
// inside a save that is a visible hitch, here it costs the frame nothing. It waits for a pause
// in the saves as well, because a save that appends to the log while the log is being synced
// waits for the disk on the page they share.
class WalCheckpointer {
public:
    using Clock = std::chrono::steady_clock;

    // For every connection to the file: when the log starts again from its beginning, its file is
    // cut back to 1 MiB, so a log that once grew long does not keep its size on the device.
    static constexpr const char* LimitLogSize = "PRAGMA journal_size_limit=1048576";

    // Opens its own connection to FILE, which must already be a database in WAL mode, on the
    // thread, so that starting costs the caller nothing. A checkpoint starts once QUIET has
    // passed without a save.
    WalCheckpointer(std::filesystem::path file, Clock::duration quiet);
    // Finishes a checkpoint that runs, then stops; a pending one is dropped (closing the last
    // connection copies the log back anyway).
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // Called after every save; WANTED asks for a checkpoint once the saves pause. Requests made
    // while one waits or runs fold into a single next one.
    void AfterSave(bool wanted);
    // Blocks until the thread has its connection and no checkpoint is asked for or running.
    void WaitUntilIdle();
    // False once the thread found it cannot open its connection; the caller must then
    // checkpoint itself.
    bool Ok();

private:
    void Run();

    const std::filesystem::path file_;
    const Clock::duration quiet_;
    std::mutex mutex_;
    std::condition_variable changed_;
    Clock::time_point lastSave_;
    bool requested_ = false;
    bool running_ = true;  // opening the connection counts as running
    bool stopping_ = false;
    bool failed_ = false;
    std::thread thread_;  // last: it starts once every other member is ready
};

}  // namespace platform
