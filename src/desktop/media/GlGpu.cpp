#include "desktop/media/GlGpu.h"

#include "desktop/media/GlPipeline.h"
#include "desktop/media/GlTexture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

namespace desktop {

using platform::Bitmap;
using platform::PixelRect;
using platform::PixelSize;

namespace {

constexpr platform::Rgba BARS = platform::Rgba::of(0x000000);

/// A kind of draw into a texture, as the software renderer tells them apart: by blending, and by the sampling of the
/// texture drawn from, if any.
struct TexturePassDraw {
    bool blend;
    /// Empty for a draw of colour alone. Any size of page with mipmaps serves, but one of 3 x 5 texels took the
    /// renderer a tenth of a second.
    PixelSize source;
};

/// The kinds of draw that the game makes into a texture: a region is made transparent, then pictures are drawn into it
/// from their mipmapped page, smoothly.
constexpr std::array<TexturePassDraw, 2> TEXTURE_PASS_DRAWS{{
    {.blend = false, .source = {}},
    {.blend = true, .source = {8, 8}},
}};

void clear(platform::Rgba colour) {
    const auto share = [](std::uint8_t channel) { return static_cast<float>(channel) / 255; };
    glClearColor(share(colour.r), share(colour.g), share(colour.b), 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

Bitmap readPixels(PixelSize size) {
    Bitmap bitmap(size.width, size.height);
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels().data());
    return bitmap;
}

} // namespace

GlGpu::GlGpu() {
    adoptNewContext();
}

GlGpu::~GlGpu() = default;

void GlGpu::adoptNewContext() {
    stopUploads();
    _pipeline = std::make_shared<GlPipeline>();
    _target = nullptr;
    _emptyTarget.reset();
    _emptySource.reset();
    _drawn = false;
    _warmedUp = 0;
    _uploader = std::make_shared<GlUploader>(_bindUploadContext, _pixelsUploadedAFrame, _uploadsWait);
}

void GlGpu::loseContext() {
    stopUploads();
    _pipeline.reset();
    _target = nullptr;
    _emptyTarget.reset();
    _emptySource.reset();
    _drawn = false;
    _warmedUp = 0;
}

std::unique_ptr<GlTexture> GlGpu::lostTexture(const std::shared_ptr<GlUpload>& upload, PixelSize size, bool mipmaps) {
    upload->done = true;
    return std::make_unique<GlTexture>(upload, nullptr, size, mipmaps, std::weak_ptr<const void>());
}

void GlGpu::useUploadContext(GlUploader::BindContext bind, bool waits, double pixelsPerFrame) {
    _bindUploadContext = std::move(bind);
    _uploadsWait = waits;
    _pixelsUploadedAFrame = pixelsPerFrame;
    if (_uploader) {
        // The context stays, so what was on its way is made here.
        std::ranges::move(_uploader->stop(true), std::back_inserter(_stranded));
    }
    _uploader = std::make_shared<GlUploader>(_bindUploadContext, _pixelsUploadedAFrame, _uploadsWait);
}

std::unique_ptr<platform::GpuTexture> GlGpu::createTexture(const Bitmap& bitmap, bool mipmaps) {
    if (!_pipeline) {
        return lostTexture(std::make_shared<GlUpload>(), {bitmap.width(), bitmap.height()}, mipmaps);
    }
    return std::make_unique<GlTexture>(bitmap, mipmaps, _pipeline, _uploader);
}

std::unique_ptr<platform::GpuTexture> GlGpu::sendTexture(std::shared_ptr<const Bitmap> bitmap, bool mipmaps,
                                                         std::function<void()> onArrival) {
    const PixelSize size{bitmap->width(), bitmap->height()};
    if (!_pipeline) {
        // Called back as what was on its way when the context went is.
        auto upload = std::make_shared<GlUpload>(GlUpload{.onArrival = std::move(onArrival)});
        _stranded.push_back(upload);
        return lostTexture(upload, size, mipmaps);
    }
    const int levels = GlTexture::levelsFor(*bitmap, mipmaps);
    std::shared_ptr<GlUpload> upload = _uploader->send(std::move(bitmap), levels, std::move(onArrival));
    return std::make_unique<GlTexture>(std::move(upload), _uploader, size, mipmaps, _pipeline);
}

void GlGpu::stopUploads() {
    if (_uploader) {
        std::ranges::move(_uploader->stop(false), std::back_inserter(_stranded));
        _uploader.reset();
    }
}

void GlGpu::deliverArrivals() {
    std::vector<std::shared_ptr<GlUpload>> arrived = std::exchange(_stranded, {});
    if (_uploader) {
        std::ranges::move(_uploader->pump(_uploadsWait), std::back_inserter(arrived));
    }
    // A callback may let go of a texture that arrived with it.
    for (const std::shared_ptr<GlUpload>& upload : arrived) {
        if (auto onArrival = std::exchange(upload->onArrival, nullptr); onArrival && !upload->abandoned) {
            onArrival();
        }
    }
}

void GlGpu::beginFrame(PixelSize window, PixelRect area) {
    _window = window;
    _screenArea = area;
    _screenWasDrawn = false;
    _counts = {};
}

PixelSize GlGpu::beginScreenPass(platform::Rgba background) {
    if (!_pipeline) {
        return {_screenArea.width, _screenArea.height};
    }
    if (!_rasterising && _freesDeletedTextures && _drawn) {
        drawNothing();
    }
    bindScreen();
    _screenWasDrawn = true;
    if (_rasterising) {
        glDisable(GL_SCISSOR_TEST);
        clear(BARS);
        if (background != BARS) {
            setScissor({0, 0, _screenArea.width, _screenArea.height});
            clear(background);
        }
    }
    return {_screenArea.width, _screenArea.height};
}

PixelSize GlGpu::beginOverlayPass() {
    if (!_screenWasDrawn || !_pipeline) {
        return beginScreenPass(BARS);
    }
    bindScreen();
    return {_screenArea.width, _screenArea.height};
}

void GlGpu::beginTexturePass(platform::GpuTexture& target) {
    _target = &static_cast<GlTexture&>(target);
    if (_pipeline) {
        bindTexture(*_target);
    }
}

void GlGpu::draw(const platform::GpuDraw& draw) {
    if (!_target) {
        ++_counts.drawCalls;
        _counts.quads += static_cast<int>(draw.vertices.size() / 4);
        if (!_rasterising) {
            return;
        }
    }
    if (!_pipeline) {
        return;
    }
    _drawn = true;
    const PixelSize size = _target ? _target->size() : PixelSize{_screenArea.width, _screenArea.height};
    const PixelRect whole{0, 0, size.width, size.height};
    setScissor(draw.scissor.value_or(whole).intersection(whole));
    // GL counts a window's rows from the bottom, while a texture's first row is the picture's top.
    const float down = _target ? 1 : -1;
    _pipeline->draw(draw, {2 / static_cast<float>(size.width), 2 * down / static_cast<float>(size.height), -1, -down});
}

void GlGpu::endPass() {
    GlTexture* target = _target;
    if (target && !_pipeline) {
        _target = nullptr;
    } else if (target) {
        // A framebuffer would keep the texture's memory after its deletion.
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
        bindScreen();
        target->refreshMipmaps();
    }
}

Bitmap GlGpu::readWindow() {
    if (!_pipeline) {
        return {_window.width, _window.height, BARS};
    }
    bindScreen();
    const Bitmap upsideDown = readPixels(_window);
    Bitmap bitmap(_window.width, _window.height);
    for (int y = 0; y < _window.height; ++y) {
        bitmap.copyPixels(upsideDown, {0, y, _window.width, 1}, 0, _window.height - 1 - y);
    }
    for (platform::Rgba& pixel : bitmap.pixels()) {
        pixel.a = 255;
    }
    return bitmap;
}

void GlGpu::bindScreen() {
    _target = nullptr;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(_screenArea.x, _window.height - _screenArea.y - _screenArea.height, _screenArea.width,
               _screenArea.height);
}

void GlGpu::bindTexture(const GlTexture& texture) {
    glBindFramebuffer(GL_FRAMEBUFFER, _pipeline->framebuffer());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.name(), 0);
    glViewport(0, 0, texture.size().width, texture.size().height);
}

bool GlGpu::warmUp() {
    if (!_pipeline || !_pipeline->rendersInSoftware() || _warmedUp == TEXTURE_PASS_DRAWS.size()) {
        return false;
    }
    const TexturePassDraw& kind = TEXTURE_PASS_DRAWS[_warmedUp++];
    std::array<platform::GpuVertex, 4> quad{};
    if (kind.source.width == 0) {
        drawIntoSpare({.vertices = quad, .blend = kind.blend}, {0, 0, 1, 1});
    } else {
        const GlTexture source(Bitmap(kind.source.width, kind.source.height), true, _pipeline);
        for (platform::GpuVertex& vertex : quad) {
            vertex.slot = 0;
        }
        const std::array<platform::GpuTextureSlot, 1> textures{{{.texture = &source, .smooth = true}}};
        drawIntoSpare({.vertices = quad, .textures = textures, .blend = kind.blend}, {0, 0, 1, 1});
    }
    return _warmedUp < TEXTURE_PASS_DRAWS.size();
}

void GlGpu::drawNothing() {
    // Like a draw into a texture in every way that the driver keeps apart, so that it needs no new shader, but with
    // an empty scissor.
    if (!_emptySource) {
        _emptySource = std::make_unique<GlTexture>(Bitmap(1, 1), false, _pipeline);
    }
    std::array<platform::GpuVertex, 4> quad{};
    for (platform::GpuVertex& vertex : quad) {
        vertex.slot = 0;
    }
    const std::array<platform::GpuTextureSlot, 1> textures{{{.texture = _emptySource.get()}}};
    drawIntoSpare({.vertices = quad, .textures = textures}, {});
}

void GlGpu::drawIntoSpare(const platform::GpuDraw& draw, PixelRect scissor) {
    if (!_emptyTarget) {
        _emptyTarget = std::make_unique<GlTexture>(Bitmap(1, 1), false, _pipeline);
    }
    _target = _emptyTarget.get();
    bindTexture(*_target);
    setScissor(scissor);
    _pipeline->draw(draw, {1, 1, 0, 0});
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    bindScreen();
    // Lets the driver's queued work go.
    glFlush();
}

void GlGpu::setScissor(PixelRect rect) const {
    if (!_target) {
        rect.x += _screenArea.x;
        rect.y = _window.height - _screenArea.y - rect.y - rect.height;
    }
    glEnable(GL_SCISSOR_TEST);
    glScissor(rect.x, rect.y, rect.width, rect.height);
}

} // namespace desktop
