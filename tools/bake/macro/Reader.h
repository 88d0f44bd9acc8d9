#pragma once

#include "bake/macro/Tag.h"

#include <functional>

namespace bake {

/// Receives the elements that are left when the macros have been expanded. There is one kind of reader for
/// each level of a source: the file, a page, a drawing.
class Reader {
public:
    /// Expands an element's children into a reader. Children that nobody asks for are never expanded.
    using Body = std::function<void(Reader&)>;

    virtual ~Reader() = default;

    virtual void element(const Tag& tag, const Body& body) = 0;

    virtual void text(const std::string& text) { throw std::runtime_error("stray text \"" + text + "\""); }

    /// The value of `uid` for a use of a define that lies `depth` uses deep. A drawing sees only one chain
    /// of the uses around it, so for those the depth is unique, and does not change when its neighbours do.
    virtual int nextUid(int depth) { return depth; }
};

} // namespace bake
