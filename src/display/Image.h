#pragma once

#include "display/Alias.h"
#include "scene/Image.h"

namespace zintar::display {

/// A picture with the application's default smoothing. It takes no touches until told to.
class Image : public scene::Image {
public:
    explicit Image(scene::TexturePtr texture) : scene::Image(std::move(texture)) {
        setSmoothing(_defaultSmoothing);
        setTouchable(false);
    }

    /// For the images made from now on.
    static void setDefaultSmoothing(scene::Smoothing smoothing) { _defaultSmoothing = smoothing; }

    void enableSmoothing(scene::Smoothing smoothing = scene::Smoothing::Bilinear) { setSmoothing(smoothing); }
    void disableSmoothing() { setSmoothing(scene::Smoothing::None); }

private:
    static inline scene::Smoothing _defaultSmoothing = scene::Smoothing::Bilinear;
};

} // namespace zintar::display
