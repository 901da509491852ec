/*
 * Holds one mutex-guarded task list for the process. Post appends to it from any thread,
 * DrainPending takes the whole list and runs it, and Scope sets the list aside and later restores
 * it.
 */
#include "platform/MainThreadQueue.h"

namespace platform {
namespace {

struct QueueState {
    std::mutex mutex;
    std::vector<MainThreadQueue::Task> tasks;
};

QueueState& State() {
    static QueueState state;
    return state;
}

}  // namespace

void MainThreadQueue::Post(Task task) {
    // An empty function would throw when called in the drain, so it is never queued.
    if (!task) {
        return;
    }
    QueueState& state = State();
    const std::lock_guard lock(state.mutex);
    state.tasks.push_back(std::move(task));
}

int MainThreadQueue::DrainPending() {
    std::vector<Task> ready;
    {
        QueueState& state = State();
        const std::lock_guard lock(state.mutex);
        // Swapping the list out lets tasks run without the lock, so a task can call Post without
        // deadlocking on this non-recursive mutex.
        ready.swap(state.tasks);
    }
    for (Task& task : ready) {
        task();
    }
    return static_cast<int>(ready.size());
}

MainThreadQueue::Scope::Scope() {
    QueueState& state = State();
    const std::lock_guard lock(state.mutex);
    // previous_ starts empty, so the swap both saves the waiting tasks and leaves an empty queue.
    previous_.swap(state.tasks);
}

MainThreadQueue::Scope::~Scope() {
    std::vector<Task> dropped;
    {
        QueueState& state = State();
        const std::lock_guard lock(state.mutex);
        dropped.swap(state.tasks);
        state.tasks.swap(previous_);
    }
    // The dropped tasks are destroyed here, outside the lock: their captures may post or lock.
}

std::size_t MainThreadQueue::PendingCount() {
    QueueState& state = State();
    const std::lock_guard lock(state.mutex);
    return state.tasks.size();
}

}  // namespace platform
