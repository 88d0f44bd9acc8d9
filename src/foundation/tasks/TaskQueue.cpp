/*
 * Works through tasks in the order they were added, staying with the front one until it is done,
 * so a stalled head holds up all behind it.
 */
#include "foundation/tasks/TaskQueue.h"

#include "platform/Host.h"

#include <algorithm>
#include <utility>

namespace zintar::tasks {

void TaskQueue::addTask(ITask& task, bool disposeOf) {
    _queue.push_back({&task, disposeOf});
}

void TaskQueue::removeTask(ITask& task) {
    const auto entry = std::ranges::find(_queue, &task, &Entry::task);
    if (entry == _queue.end()) {
        return;
    }
    // Read before the erase, which invalidates the iterator. The task has left the queue by the
    // time it is disposed.
    const bool disposeOf = entry->disposeOf;
    _queue.erase(entry);
    if (disposeOf) {
        task.dispose();
    }
}

bool TaskQueue::hasTask(const ITask& task) const {
    return std::ranges::find(_queue, &task, &Entry::task) != _queue.end();
}

void TaskQueue::run(double millisecs) {
    if (_queue.empty()) {
        return;
    }
    const std::int64_t start = platform::milliseconds();
    // The budget is checked only after a slice, so one slice of 8 ms overruns a budget of 5.
    do {
        ITask& head = *_queue.front().task;
        const TaskResult result = head.run();
        if (result == TASK_STALL) {
            return;
        }
        if (result == TASK_DONE) {
            removeTask(head);
        }
    } while (!_queue.empty() && static_cast<double>(platform::milliseconds() - start) < millisecs);
}

void TaskQueue::clear() {
    // The queue is emptied first, so a task added during a dispose stays queued and does not
    // disturb this loop.
    for (const Entry& entry : std::exchange(_queue, {})) {
        if (entry.disposeOf) {
            entry.task->dispose();
        }
    }
}

} // namespace zintar::tasks
