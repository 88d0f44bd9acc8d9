#pragma once

#include "desktop/media/GlUploader.h"
#include "platform/Gpu.h"

namespace desktop {

class GlPipeline;
class GlTexture;

/// The GPU through OpenGL ES 3, in whichever context is current.
class GlGpu final : public platform::Gpu {
public:
    struct Counts {
        int drawCalls = 0;
        int quads = 0;
    };

    GlGpu();
    ~GlGpu() override;

    std::unique_ptr<platform::GpuTexture> createTexture(const platform::Bitmap& bitmap, bool mipmaps) override;
    std::unique_ptr<platform::GpuTexture> sendTexture(std::shared_ptr<const platform::Bitmap> bitmap, bool mipmaps,
                                                      std::function<void()> onArrival) override;
    platform::PixelSize beginScreenPass(platform::Rgba background) override;
    void beginTexturePass(platform::GpuTexture& target) override;
    void draw(const platform::GpuDraw& draw) override;
    void endPass() override;

    /// Starts a frame in which the screen lies in `area` of a window of the given size.
    void beginFrame(platform::PixelSize window, platform::PixelRect area);
    /// Like beginScreenPass, but over what this frame has drawn so far.
    platform::PixelSize beginOverlayPass();
    bool screenWasDrawn() const { return _screenWasDrawn; }
    /// What has gone to the screen since beginFrame, in calls of draw (see GlPipeline::setSplitsByTexture).
    Counts counts() const { return _counts; }

    /// Off, draws to the screen are counted but not made.
    void setRasterising(bool rasterising) { _rasterising = rasterising; }
    bool rasterising() const { return _rasterising; }
    /// The driver frees a deleted texture only once later draws have bound others in its place, and a frame that
    /// rasterises nothing may never do that. On, such a frame begins with a draw of nothing, so that the memory of a
    /// game that is not rasterised follows its live pages as a rasterised one does.
    void setFreesDeletedTextures(bool frees) { _freesDeletedTextures = frees; }

    /// Between frames with time to spare: a software renderer builds code of its own for each kind of draw into a
    /// texture when it first meets it, tens of milliseconds in the frame of a screen's first such draw. This builds
    /// the next kind a screen will need, in a draw of its own that leaves every picture as it was. False once all are
    /// built, and always on a GPU.
    bool warmUp();

    /// Only while there is a context.
    GlPipeline& pipeline() { return *_pipeline; }
    /// Starts over in a new context. Every texture made so far is lost.
    void adoptNewContext();
    /// Goes on without a context, when a new one could not be made: every texture made so far is lost, and until
    /// adoptNewContext nothing is drawn or presented, and every texture is made lost.
    void loseContext();
    bool hasContext() const { return _pipeline != nullptr; }

    /// Without a thread for them, sent textures are made between frames, a large page or this many pixels in each.
    static constexpr double PIXELS_UPLOADED_A_FRAME = 4.6e6;

    /// From now on sent textures are made on a thread of their own, in the context that `bind` makes current there,
    /// if it can. With `waits` a texture that is asked whether it has arrived waits for itself, for repeatable runs.
    void useUploadContext(GlUploader::BindContext bind, bool waits, double pixelsPerFrame = PIXELS_UPLOADED_A_FRAME);
    /// Stops the uploads' thread before the contexts go; adoptNewContext starts it again. What was on its way is lost
    /// with its context, and still called back.
    void stopUploads();
    /// Between frames: calls back for the textures that have arrived, and makes a frame's share of them when there is
    /// no thread for it; when uploads wait, for every texture sent so far.
    void deliverArrivals();
    bool uploadsAreThreaded() const { return _uploader && _uploader->threaded(); }
    /// Textures let go that the uploads' thread has yet to delete.
    std::size_t texturesBeingDeleted() const { return _uploader ? _uploader->retiring() : 0; }

    /// The whole window, opaque.
    platform::Bitmap readWindow();

private:
    void bindScreen();
    void bindTexture(const GlTexture& texture);
    void setScissor(platform::PixelRect rect) const;
    void drawNothing();
    /// Draws into a texture of one pixel that nothing shows, within the scissor, then flushes.
    void drawIntoSpare(const platform::GpuDraw& draw, platform::PixelRect scissor);
    /// A texture with nothing in GL, which the scene makes again in the next context.
    static std::unique_ptr<GlTexture> lostTexture(const std::shared_ptr<GlUpload>& upload, platform::PixelSize size,
                                                  bool mipmaps);

    /// None while there is no context.
    std::shared_ptr<GlPipeline> _pipeline;
    std::shared_ptr<GlUploader> _uploader;
    /// Left by an uploader that has stopped, to be called back still.
    std::vector<std::shared_ptr<GlUpload>> _stranded;
    GlUploader::BindContext _bindUploadContext;
    bool _uploadsWait = false;
    double _pixelsUploadedAFrame = PIXELS_UPLOADED_A_FRAME;
    platform::PixelSize _window;
    platform::PixelRect _screenArea;
    /// None during a pass on the screen.
    GlTexture* _target = nullptr;
    Counts _counts;
    bool _screenWasDrawn = false;
    bool _rasterising = true;
    bool _freesDeletedTextures = false;
    /// Whether anything has been drawn for the driver to hold.
    bool _drawn = false;
    /// The target and the texture of a draw of nothing.
    std::unique_ptr<GlTexture> _emptyTarget;
    std::unique_ptr<GlTexture> _emptySource;
    /// Of the kinds of draw into a texture that warmUp builds, in this context.
    std::size_t _warmedUp = 0;
};

} // namespace desktop
