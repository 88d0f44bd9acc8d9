#pragma once

#include "display/Image.h"
#include "display/LoadableSprite.h"

namespace zintar::display::controls {

/// A nine-slice frame that loads its own page. The corner region shows the top-left corner and the edge region the
/// left border; the frame joins up when both are squares of one size.
class Box : public LoadableSprite {
public:
    static constexpr int MIN_SIZE = 64;

    Box(int width, int height, std::string pagePath, std::string corner, std::string edge, std::string fill);

    /// Before the page has loaded, the size is kept for then.
    void setSize(int width, int height);
    void draw();

protected:
    void onLoaderInitialized() override { _page = requestPage(_pagePath); }
    void onLoadComplete() override { draw(); }

private:
    using TexCoords = std::array<scene::Point, 4>;

    Image& addPiece(const std::string& region, const TexCoords& texCoords, double x, double y);

    scene::Point _size;
    std::string _pagePath;
    std::string _corner;
    std::string _edge;
    std::string _fill;
    PageAsset _page;
    std::vector<std::shared_ptr<Image>> _pieces;
};

} // namespace zintar::display::controls
