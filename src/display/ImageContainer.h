#pragma once

#include "display/Image.h"
#include "display/Sprite.h"

namespace zintar::display {

/// A sprite around one image, which can be moved inside it.
class ImageContainer : public Sprite {
public:
    explicit ImageContainer(scene::TexturePtr texture, double x = 0, double y = 0)
        : _image(add<Image>(std::move(texture))) {
        innerPosition(x, y);
    }

    void innerPosition(double x, double y = 0) { _image->setPosition(x, y); }
    Image& image() const { return *_image; }

private:
    std::shared_ptr<Image> _image;
};

} // namespace zintar::display
