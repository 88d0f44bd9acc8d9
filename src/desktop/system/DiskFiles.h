#pragma once

#include "platform/Files.h"

#include <deque>
#include <filesystem>

namespace desktop {

/// A whole file. Throws std::system_error.
platform::Bytes readFile(const std::filesystem::path& path);

/// Serves fetches from a folder, in the order of asking.
class DiskFiles : public platform::Files {
public:
    explicit DiskFiles(std::filesystem::path root) : _root(std::move(root)) {}

    platform::Ticket fetch(const std::string& url, std::function<void(platform::Bytes)> onData,
                           platform::ErrorCallback onError) override;

    /// Answers the fetches made before this call.
    void deliver();
    bool idle() const { return _requests.empty(); }

protected:
    /// `path` is the URL without its query. Throws std::system_error.
    virtual platform::Bytes read(const std::string& path);

private:
    struct Request {
        platform::Ticket::Stub stub;
        std::string path;
        std::function<void(platform::Bytes)> onData;
        platform::ErrorCallback onError;
    };

    void answer(const Request& request);

    std::filesystem::path _root;
    std::deque<Request> _requests;
};

} // namespace desktop
