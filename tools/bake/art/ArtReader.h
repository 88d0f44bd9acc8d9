#pragma once

#include "bake/art/Art.h"
#include "bake/macro/Reader.h"

namespace bake {

/// Narrows reading to the pages whose path contains `path` and the frames whose name contains `frame`.
struct ArtFilter {
    std::string path;
    std::string frame;
};

/// Reads the top level of the art sources: pages, single pictures and fonts.
class ArtReader : public Reader {
public:
    explicit ArtReader(ArtFilter filter = {}) : _filter(std::move(filter)) {}

    void element(const Tag& tag, const Body& body) override;

    const Art& art() const { return _art; }

private:
    Page& openPage(const Tag& tag);
    void readFont(const Tag& tag);

    ArtFilter _filter;
    Art _art;
};

} // namespace bake
