#pragma once

#include "foundation/events/EventDispatcher.h"
#include "platform/Bitmap.h"
#include "platform/Files.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zintar::assets {

/// Changes a fetched file in place.
using Filter = std::function<void(const std::string& path, platform::Bytes& bytes)>;
using FilterList = std::vector<Filter>;

/// The path with a query that no cache can answer.
std::string uncached(const std::string& path);

/// The text of every failed load.
std::string loadErrorText(const std::string& path, const std::string& reason);

/// Fetches a file, passes it through the filters and, if asked, decodes it as an image.
class URLLoader : public events::EventDispatcher {
public:
    static constexpr events::EventType<> LOAD_COMPLETE{"loadcomplete"};
    static constexpr events::EventType<std::string> IO_ERROR{"ioerror"};

    void load(const std::string& uri, bool runContentLoader);

    /// The list is shared, so a filter added to it later counts too.
    void setFilters(std::shared_ptr<const FilterList> filters) { _filters = std::move(filters); }

    // Each hands over the result of the last fetch, so that the fetcher does not keep a second copy in memory.

    platform::Bytes takeBytes() { return std::move(_bytes); }
    std::shared_ptr<platform::Bitmap> takeImage() { return std::move(_image); }

    /// Reports a failure to load `path`, for loaders that find fault with what was fetched.
    void fail(const std::string& path, const std::string& reason);

    /// Cancels the fetch and the decoding.
    void dispose();

private:
    void onFetched(platform::Bytes bytes, bool decode);
    void onDecoded(std::shared_ptr<platform::Bitmap> image, const std::string& error);

    std::string _path;
    std::shared_ptr<const FilterList> _filters;
    platform::Bytes _bytes;
    std::shared_ptr<platform::Bitmap> _image;
    platform::Ticket _fetch;
    std::shared_ptr<void> _decoding;
};

} // namespace zintar::assets
