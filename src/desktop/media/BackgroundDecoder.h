#pragma once

#include "platform/Decoder.h"

#include <chrono>
#include <deque>
#include <future>

namespace desktop {

/// A decoder around a pure function, which it can also run on another thread.
template <class Resource>
class BackgroundDecoder final : public platform::Decoder<Resource> {
public:
    using Function = Resource (*)(std::span<const std::uint8_t> bytes, const std::string& name);
    using Done = typename platform::Decoder<Resource>::Done;

    explicit BackgroundDecoder(Function function) : _function(function) {}

    std::shared_ptr<Resource> decode(std::span<const std::uint8_t> bytes, const std::string& name) override {
        return std::make_shared<Resource>(_function(bytes, name));
    }

    std::shared_ptr<void> decodeLater(std::vector<std::uint8_t> bytes, std::string name, Done done) override {
        auto ticket = std::make_shared<Done>(std::move(done));
        auto work = [this, bytes = std::move(bytes), name = std::move(name)] { return decode(bytes, name); };
        _jobs.push_back({std::async(std::launch::async, std::move(work)), ticket});
        return ticket;
    }

    /// Reports what is ready. With `wait`, that is everything asked for so far, which makes a run repeatable.
    void pump(bool wait) {
        for (std::size_t left = _jobs.size(); left > 0 && (wait || isReady(_jobs.front())); --left) {
            Job job = std::move(_jobs.front());
            _jobs.pop_front();
            report(job);
        }
    }

private:
    struct Job {
        std::future<std::shared_ptr<Resource>> result;
        std::weak_ptr<Done> ticket;
    };

    static bool isReady(const Job& job) {
        return job.result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }

    static void report(Job& job) {
        std::shared_ptr<Resource> resource;
        std::string error;
        try {
            resource = job.result.get();
        } catch (const platform::DecodeError& failure) {
            error = failure.what();
        }
        if (const auto done = job.ticket.lock()) {
            (*done)(std::move(resource), error);
        }
    }

    Function _function;
    std::deque<Job> _jobs;
};

} // namespace desktop
