#pragma once

#include "bake/art/Art.h"
#include "bake/macro/Reader.h"

#include <set>

namespace bake {

/// Collects the inside of a frame as SVG, and refuses what librsvg would drop without a word.
class SvgWriter : public Reader {
public:
    void element(const Tag& tag, const Body& body) override;
    void text(const std::string& text) override;
    int nextUid(int depth) override;

    /// The whole document, `size` texels large at `zoom` texels to a unit. Throws for a broken reference.
    std::string finish(Size size, double zoom) const;

private:
    void noteLinks(const std::string& attribute, const std::string& value, const Location& location);

    std::string _svg;
    std::set<std::string> _ids;
    std::map<std::string, Location> _references;
    int _uses = 0;
};

} // namespace bake
