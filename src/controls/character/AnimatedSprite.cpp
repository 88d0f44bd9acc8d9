/*
 * Loads named frame lists, checks them once, and steps through them by time. Nothing plays until
 * emote picks a list; update then advances it, moves on to the base pose when another animation
 * ends, and goes idle when the base pose itself ends. The current list and frame are held as
 * pointers into the map, which is left unchanged from construction until dispose.
 */
#include "controls/character/AnimatedSprite.h"

#include "app/Config.h"
#include "foundation/util/Error.h"

namespace controls {

namespace {

AnimatedSprite::Frame readFrame(const zintar::config::ConfigNode& node, const scene::TextureAtlas& atlas) {
    std::string image = node["image"].text();
    scene::TexturePtr texture = atlas.getTexture(image);
    if (!texture) {
        node["image"].fail("the character atlas has no frame '" + image + "'");
    }
    return {std::move(image), std::move(texture), node["duration"].number() / AnimatedSprite::FRAME_TIME_DIVISOR};
}

} // namespace

AnimatedSprite::AnimatedSprite(const zintar::config::ConfigNode& table, const scene::TextureAtlas& atlas) {
    for (const auto& [name, list] : table.required().members()) {
        Frames frames;
        for (const zintar::config::ConfigNode& frame : list.items()) {
            frames.push_back(readFrame(frame, atlas));
        }
        // Playback takes a list's first frame without a check, so an empty list must not get
        // through.
        if (frames.empty()) {
            list.fail("an animation needs at least one frame");
        }
        _animations.emplace(name, std::move(frames));
    }
    if (!_animations.contains(NEUTRAL)) {
        table.fail("there is no \"neutral\" animation");
    }
    const Frame& rest = framesOf(NEUTRAL).front();
    _image = add<display::Image>(rest.texture);
    _shown = &rest;
    setTextureSmoothing(app::Config::at("graphics.character_smoothing").boolean());
}

const AnimatedSprite::Frames& AnimatedSprite::framesOf(std::string_view animation) const {
    const auto found = _animations.find(animation);
    if (found == _animations.end()) {
        throw zintar::util::Error("No character animation '" + std::string(animation) + "'");
    }
    return found->second;
}

void AnimatedSprite::update(double deltaTime) {
    // Idle, either before the first emote, after the base pose has ended or after dispose.
    if (_curAnim.empty()) {
        return;
    }
    _curTime += deltaTime;
    const Frame& frame = (*_frames)[_curFrame];
    if (_curTime <= frame.duration) {
        return;
    }
    // The excess counts towards the next frame: 0.3 s on a frame of 0.25 carries 0.05 over. One
    // call advances by one frame at most.
    _curTime -= frame.duration;
    if (_curFrame + 1 < _frames->size()) {
        ++_curFrame;
        show((*_frames)[_curFrame]);
    } else if (_curAnim != _basePose) {
        emote(_basePose);
    } else {
        // The picture rests on the base pose's last frame.
        _curAnim.clear();
    }
}

void AnimatedSprite::emote(std::string_view emotion, double extraHold) {
    // Looked up before anything changes, so an unknown name throws and leaves the running
    // animation as it was.
    _frames = &framesOf(emotion);
    _curAnim = emotion;
    _curFrame = 0;
    // Starting below 0 makes the hold: with 1 s extra, a frame of 0.25 s stays for 1.25 s.
    _curTime = -extraHold;
    show(_frames->front());
}

void AnimatedSprite::basePose(std::string_view animation) {
    // Interrupts nothing and checks nothing. The name is looked up when an animation ends, so an
    // unknown one throws from update.
    _basePose = animation;
}

void AnimatedSprite::setTextureSmoothing(bool smoothing) {
    if (smoothing) {
        _image->enableSmoothing();
    } else {
        _image->disableSmoothing();
    }
}

const std::string& AnimatedSprite::currentImage() const {
    static const std::string none;
    return _shown ? _shown->image : none;
}

void AnimatedSprite::show(const Frame& frame) {
    _shown = &frame;
    _image->setTexture(frame.texture);
}

void AnimatedSprite::dispose() {
    // The image keeps the texture that it shows; only the lists go.
    _shown = nullptr;
    // Both pointers lead into the map and are dropped before it is cleared.
    _frames = nullptr;
    _curAnim.clear();
    _animations.clear();
    Sprite::dispose();
}

} // namespace controls
