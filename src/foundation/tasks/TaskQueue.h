#pragma once

#include <vector>

namespace zintar::tasks {

/// What one slice of a task answers.
enum TaskResult { TASK_STALL = 0, TASK_DONE = 1, TASK_MORE = 2 };

/// Work that is cut into slices, each small enough to fit a frame's budget.
class ITask {
public:
    virtual ~ITask() = default;

    virtual TaskResult run() = 0;
    virtual void dispose() = 0;
};

/// Runs tasks one after another within a time budget. It does not own them: a task leaves before it is destroyed.
class TaskQueue {
public:
    /// With `disposeOf`, the task is disposed when it is removed.
    void addTask(ITask& task, bool disposeOf);
    void removeTask(ITask& task);
    bool hasTask(const ITask& task) const;

    /// Runs at least one slice, and more until the budget is spent, the queue is empty or its head stalls.
    void run(double millisecs);

    /// Empties the queue, disposing the tasks that asked for it.
    void clear();
    /// Empties the queue, disposing none.
    void dispose() { _queue.clear(); }

private:
    struct Entry {
        ITask* task;
        bool disposeOf;
    };

    std::vector<Entry> _queue;
};

} // namespace zintar::tasks
