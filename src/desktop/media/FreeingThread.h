#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace desktop {

/// Lets go of large resources on a thread of its own. A decoded picture's pixels are a block of their own, which goes
/// back to the system as soon as it is freed, and the thread that frees it pays a millisecond for every few megabytes:
/// a screen that goes frees tens of them in the frame that purges its pictures.
class FreeingThread {
public:
    FreeingThread();
    /// Frees what it was given before it stops; what goes later is freed by whoever lets go of it.
    ~FreeingThread();
    FreeingThread(const FreeingThread&) = delete;
    FreeingThread& operator=(const FreeingThread&) = delete;
    FreeingThread(FreeingThread&&) = delete;
    FreeingThread& operator=(FreeingThread&&) = delete;

    /// The resource, shared, to be destroyed on the thread once the last of its owners lets go of it.
    template <class Resource>
    std::shared_ptr<Resource> share(Resource&& resource) {
        return {std::make_unique<Resource>(std::forward<Resource>(resource)).release(), Handover<Resource>{_state}};
    }

    /// Returns once everything handed over so far has been freed.
    void wait();
    /// How many resources it has freed.
    int freed() const;

private:
    struct Held {
        virtual ~Held() = default;
    };

    template <class Resource>
    struct Holder final : Held {
        explicit Holder(std::unique_ptr<Resource> held) : resource(std::move(held)) {}
        std::unique_ptr<Resource> resource;
    };

    struct State {
        /// Destroys the resource at once once the thread has stopped.
        void take(std::unique_ptr<Held> held);

        mutable std::mutex mutex;
        std::condition_variable_any changed;
        std::vector<std::unique_ptr<Held>> queue;
        bool freeing = false;
        bool stopped = false;
        int freed = 0;
    };

    template <class Resource>
    struct Handover {
        void operator()(Resource* resource) const {
            state->take(std::make_unique<Holder<Resource>>(std::unique_ptr<Resource>(resource)));
        }
        std::shared_ptr<State> state;
    };

    void run(const std::stop_token& stop);

    std::shared_ptr<State> _state = std::make_shared<State>();
    std::jthread _thread;
};

} // namespace desktop
