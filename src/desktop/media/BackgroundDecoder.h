#pragma once

#include "platform/Decoder.h"

#include <chrono>
#include <deque>
#include <functional>
#include <future>
#include <utility>

namespace desktop {

/// A decoder around a pure function, which it can also run on another thread.
template <class Resource>
class BackgroundDecoder final : public platform::Decoder<Resource> {
public:
    using Function = Resource (*)(std::span<const std::uint8_t> bytes, const std::string& name);
    using Done = typename platform::Decoder<Resource>::Done;
    /// How much work a resource makes in the frame that receives it, such as the pixels of a picture to upload.
    using Weigh = double (*)(const Resource& resource);

    explicit BackgroundDecoder(Function function) : _function(function) {}
    /// Shares a resource as it comes out of the function, as with a way of its own to be freed.
    using Share = std::function<std::shared_ptr<Resource>(Resource&& resource)>;

    /// A frame then receives resources of no more than that weight in all, or else a single one.
    BackgroundDecoder(Function function, Weigh weigh, double weightPerFrame, Share share = nullptr)
        : _function(function), _weigh(weigh), _weightPerFrame(weightPerFrame), _share(std::move(share)) {}

    std::shared_ptr<Resource> decode(std::span<const std::uint8_t> bytes, const std::string& name) override {
        Resource resource = _function(bytes, name);
        return _share ? _share(std::move(resource)) : std::make_shared<Resource>(std::move(resource));
    }

    std::shared_ptr<void> decodeLater(std::vector<std::uint8_t> bytes, std::string name, Done done) override {
        auto ticket = std::make_shared<Done>(std::move(done));
        auto work = [this, bytes = std::move(bytes), name = std::move(name)] { return decode(bytes, name); };
        _jobs.push_back({std::async(std::launch::async, std::move(work)), ticket});
        return ticket;
    }

    /// Reports what is ready, in the order of asking, as far as the frame's weight allows. With `wait`, that is
    /// everything asked for so far within the weight, which makes a run repeatable.
    void pump(bool wait) {
        double weight = 0;
        for (std::size_t left = _jobs.size(); left > 0 && (wait || isReady(_jobs.front())); --left) {
            const double next = weightOf(_jobs.front());
            if (next > 0 && weight > 0 && weight + next > _weightPerFrame) {
                return;
            }
            weight += next;
            Job job = std::move(_jobs.front());
            _jobs.pop_front();
            report(job);
        }
    }

private:
    struct Job {
        std::future<std::shared_ptr<Resource>> result;
        std::weak_ptr<Done> ticket;
        std::shared_ptr<Resource> resource;
        std::string error;
        bool settled = false;
    };

    static bool isReady(const Job& job) {
        return job.settled || job.result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }

    static void settle(Job& job) {
        if (std::exchange(job.settled, true)) {
            return;
        }
        try {
            job.resource = job.result.get();
        } catch (const platform::DecodeError& failure) {
            job.error = failure.what();
        }
    }

    /// Waits for the job. What nobody will receive weighs nothing.
    double weightOf(Job& job) {
        settle(job);
        return _weigh && job.resource && !job.ticket.expired() ? _weigh(*job.resource) : 0;
    }

    static void report(Job& job) {
        if (const auto done = job.ticket.lock()) {
            (*done)(std::move(job.resource), job.error);
        }
    }

    Function _function;
    Weigh _weigh = nullptr;
    double _weightPerFrame = 0;
    Share _share;
    std::deque<Job> _jobs;
};

} // namespace desktop
