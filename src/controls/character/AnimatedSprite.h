#pragma once

#include "display/Image.h"
#include "display/Sprite.h"
#include "foundation/config/ConfigNode.h"
#include "scene/TextureAtlas.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace controls {

/// One picture that plays named lists of frames from a table of the configuration, and then rests on its base pose.
/// A frame change swaps the texture of the one image, so playing allocates nothing.
class AnimatedSprite : public display::Sprite {
public:
    /// The table's durations are in these parts of a second.
    static constexpr double FRAME_TIME_DIVISOR = 24;

    static constexpr std::string_view NONE = "";
    static constexpr std::string_view NEUTRAL = "neutral";
    static constexpr std::string_view NEUTRAL_ALT_A = "neutralAltA";
    static constexpr std::string_view NEUTRAL_ALT_B = "neutralAltB";
    static constexpr std::string_view NEUTRAL_SAD = "neutralSad";
    static constexpr std::string_view NEUTRAL_SAD_ALT_A = "neutralSadAltA";
    static constexpr std::string_view NEUTRAL_SAD_ALT_B = "neutralSadAltB";
    static constexpr std::string_view HAPPY_1 = "happy1";
    static constexpr std::string_view HAPPY_2 = "happy2";
    static constexpr std::string_view HAPPY_3 = "happy3";
    static constexpr std::string_view ANGRY_1 = "angry1";
    static constexpr std::string_view ANGRY_2 = "angry2";
    static constexpr std::string_view ANGRY_3 = "angry3";

    struct Frame {
        std::string image;
        scene::TexturePtr texture;
        /// Seconds.
        double duration;
    };

    /// The table maps each name to a list of {image, duration}, and has "neutral", whose first frame shows at once.
    /// A frame that the atlas lacks is an error that names it.
    AnimatedSprite(const zintar::config::ConfigNode& table, const scene::TextureAtlas& atlas);

    void update(double deltaTime);
    /// Starts an animation at its first frame, which stays `extraHold` seconds longer than its own duration.
    void emote(std::string_view emotion, double extraHold = 0);
    /// What follows every other animation.
    void basePose(std::string_view animation);
    void setTextureSmoothing(bool smoothing);

    void dispose() override;

    /// "" when none runs.
    const std::string& currentAnimation() const { return _curAnim; }
    std::size_t currentFrame() const { return _curFrame; }
    const std::string& currentImage() const;
    display::Image& image() { return *_image; }

private:
    using Frames = std::vector<Frame>;

    const Frames& framesOf(std::string_view animation) const;
    void show(const Frame& frame);

    std::map<std::string, Frames, std::less<>> _animations;
    std::string _curAnim;
    const Frames* _frames = nullptr;
    std::size_t _curFrame = 0;
    /// Below 0 while an extra hold runs.
    double _curTime = 0;
    std::string _basePose{NEUTRAL};
    const Frame* _shown = nullptr;
    std::shared_ptr<display::Image> _image;
};

} // namespace controls
