#pragma once

#include "desktop/media/DecodingPool.h"
#include "platform/Decoder.h"

#include <chrono>
#include <deque>
#include <functional>
#include <future>
#include <utility>

namespace desktop {

/// A decoder around a pure function, which it can also run on the threads of a pool.
template <class Resource>
class BackgroundDecoder final : public platform::Decoder<Resource> {
public:
    using Function = std::function<Resource(std::span<const std::uint8_t> bytes, const std::string& name)>;
    using Done = typename platform::Decoder<Resource>::Done;
    /// How much work a resource makes in the frame that receives it, such as the pixels of a picture to upload.
    using Weigh = double (*)(const Resource& resource);
    /// Shares a resource as it comes out of the function, as with a way of its own to be freed.
    using Share = std::function<std::shared_ptr<Resource>(Resource&& resource)>;

    /// The pool outlives the decoder. The function, and `share`, are called on its threads, and may go on after the
    /// decoder has gone, until the pool goes too.
    BackgroundDecoder(DecodingPool& pool, Function function) : _pool(pool), _function(std::move(function)) {}
    /// A frame then receives resources of no more than that weight in all, or else a single one.
    BackgroundDecoder(DecodingPool& pool, Function function, Weigh weigh, double weightPerFrame, Share share = nullptr)
        : _pool(pool),
          _function(std::move(function)),
          _weigh(weigh),
          _weightPerFrame(weightPerFrame),
          _share(std::move(share)) {}

    std::shared_ptr<Resource> decode(std::span<const std::uint8_t> bytes, const std::string& name) override {
        return decodeWith(_function, _share, bytes, name);
    }

    std::shared_ptr<void> decodeLater(std::vector<std::uint8_t> bytes, std::string name, Done done) override {
        auto ticket = std::make_shared<Done>(std::move(done));
        // Copies, and nothing of the decoder, which may go while the pool still works on it.
        auto work = [function = _function, share = _share, bytes = std::move(bytes), name = std::move(name)] {
            return decodeWith(function, share, bytes, name);
        };
        _jobs.push_back({_pool.run(std::move(work)), ticket});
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

    static std::shared_ptr<Resource> decodeWith(const Function& function, const Share& share,
                                                std::span<const std::uint8_t> bytes, const std::string& name) {
        Resource resource = function(bytes, name);
        return share ? share(std::move(resource)) : std::make_shared<Resource>(std::move(resource));
    }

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

    DecodingPool& _pool;
    Function _function;
    Weigh _weigh = nullptr;
    double _weightPerFrame = 0;
    Share _share;
    std::deque<Job> _jobs;
};

} // namespace desktop
