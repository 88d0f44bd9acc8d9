#pragma once

#include "platform/Bitmap.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace desktop {

/// One picture on its way to the GPU, shared by the texture that will hold it and the uploader that makes it.
struct GlUpload {
    std::shared_ptr<const platform::Bitmap> bitmap;
    int levels = 1;
    /// Called between frames once the texture may be drawn; never once its texture is gone.
    std::function<void()> onArrival;

    // What follows is guarded by the uploader while it lives.
    /// None when the texture could not be made, as when its context went first.
    unsigned name = 0;
    bool done = false;
    /// The texture went before it arrived; the uploader deletes what it makes of it.
    bool abandoned = false;
};

/// Makes textures from pictures away from the frames that show them, and deletes them there. With a GL context of its
/// own that shares its objects with the main one, it works on a thread of its own: setting up a large texture's storage
/// costs software rendering as long as a frame, for the memory that it zeroes, and handing a screen's pages back to
/// the system as long again. Without one it makes them on the main thread, between frames, up to a number of pixels a
/// frame or a single picture.
class GlUploader {
public:
    /// Makes the uploader's context current on the calling thread, or none with false as the thread ends; answers
    /// whether it could.
    using BindContext = std::function<bool(bool bind)>;

    /// With `waits`, a texture that is asked whether it has arrived first waits for its upload, so that every run
    /// is the same. No `bind` means no thread.
    GlUploader(const BindContext& bind, double pixelsPerFrame, bool waits);
    GlUploader(const GlUploader&) = delete;
    GlUploader& operator=(const GlUploader&) = delete;
    ~GlUploader();

    bool threaded() const { return _thread.joinable(); }
    bool waits() const { return _waits; }

    std::shared_ptr<GlUpload> send(std::shared_ptr<const platform::Bitmap> bitmap, int levels,
                                   std::function<void()> onArrival);
    /// Once a frame on the main thread: makes what the frame's share allows when there is no thread, and answers
    /// what has arrived since the last call, in the order sent; with `wait`, everything sent so far.
    std::vector<std::shared_ptr<GlUpload>> pump(bool wait);
    bool isDone(GlUpload& upload);
    /// Waits until the upload is done, or makes it at once when there is no thread, and answers its texture.
    unsigned settle(GlUpload& upload);
    /// Its texture goes before arriving: what is or will be made of it is deleted.
    void abandon(GlUpload& upload);
    /// Deletes a texture of the shared context on the thread, once it has finished what it was making; false when
    /// there is no thread, or it is stopping, and the caller deletes the texture itself.
    bool retire(unsigned name);
    /// Textures retired and not yet deleted.
    std::size_t retiring();

    /// Stops the thread, after the upload that it is making and the deletions that it was asked for. What it had not
    /// begun is made now on the main thread with `makeTheRest`, or else done with no texture. Answers what was sent and
    /// not yet answered by pump, which is done.
    std::vector<std::shared_ptr<GlUpload>> stop(bool makeTheRest);

    /// Makes the texture in the current context, its smaller levels included.
    static unsigned makeTexture(const platform::Bitmap& bitmap, int levels);

private:
    void work(const BindContext& bind, std::promise<bool>& started);
    void makeNow(GlUpload& upload);
    /// On the thread, with the lock held, which it lets go meanwhile.
    void deleteRetired(std::unique_lock<std::mutex>& lock);

    bool _waits;
    double _pixelsPerFrame;
    std::mutex _mutex;
    std::condition_variable _changed;
    /// Not yet begun.
    std::deque<std::shared_ptr<GlUpload>> _queue;
    /// Sent and not yet answered by pump.
    std::vector<std::shared_ptr<GlUpload>> _sent;
    /// Names to delete, and how many of them the thread is deleting now.
    std::vector<unsigned> _retired;
    std::size_t _deleting = 0;
    bool _stopping = false;
    std::thread _thread;
};

} // namespace desktop
