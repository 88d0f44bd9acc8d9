/*
 * Queues file requests and answers them from disk when deliver is called, so no callback runs
 * inside fetch. A request whose ticket has gone by then is dropped unanswered.
 */
#include "desktop/system/DiskFiles.h"

#include "desktop/system/FileDescriptor.h"

#include <fcntl.h>

namespace desktop {

platform::Bytes readFile(const std::filesystem::path& path) {
    return FileDescriptor(path, O_RDONLY).readAll();
}

platform::Ticket DiskFiles::fetch(const std::string& url, std::function<void(platform::Bytes)> onData,
                                  platform::ErrorCallback onError) {
    platform::Ticket ticket = platform::Ticket::issue();
    // Cuts off a query: "a.png?v=2" reads "a.png".
    _requests.push_back({ticket.stub(), url.substr(0, url.find('?')), std::move(onData), std::move(onError)});
    return ticket;
}

void DiskFiles::deliver() {
    // The count is taken beforehand, so requests added by callbacks wait for the next call.
    for (std::size_t count = _requests.size(); count > 0; --count) {
        const Request request = std::move(_requests.front());
        _requests.pop_front();
        if (!request.stub.expired()) {
            answer(request);
        }
    }
}

platform::Bytes DiskFiles::read(const std::string& path) {
    return readFile(_root / path);
}

void DiskFiles::answer(const Request& request) {
    platform::Bytes bytes;
    try {
        bytes = read(request.path);
    } catch (const std::system_error& error) {
        request.onError(error.code().message());
        return;
    }
    // Outside the try, so an error thrown by the callback is not reported as a failed read.
    request.onData(std::move(bytes));
}

} // namespace desktop
