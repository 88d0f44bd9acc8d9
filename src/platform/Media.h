#pragma once

#include "platform/Decoder.h"

namespace platform {

class Audio;
class Gpu;
class NativeLayer;
class Window;

/// The part of the host that is seen and heard. The models run without it.
struct Media {
    Window& window;
    NativeLayer& nativeLayer;
    Gpu& gpu;
    Audio& audio;
    ImageDecoder& images;
    SoundDecoder& sounds;
};

/// The media of the innermost MediaScope; throws std::logic_error outside any.
Media& media();

/// Makes media() answer the given media for as long as it lives.
class MediaScope {
public:
    explicit MediaScope(Media media);
    MediaScope(const MediaScope&) = delete;
    MediaScope& operator=(const MediaScope&) = delete;
    ~MediaScope();

private:
    Media _media;
    Media* _outer;
};

} // namespace platform
