#include "desktop/media/GlUploader.h"

#include "desktop/media/MipmapLevels.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <iterator>
#include <utility>

namespace desktop {

namespace {

/// Pixels are premultiplied in strips of rows, so that a large page needs no second copy.
constexpr int STRIP_ROWS = 64;

/// The next level below the largest, kept from one picture to the next: a fresh block for each page would cost a
/// millisecond of page faults. Each thread that makes textures has its own.
platform::Rgba* scratchLevel(platform::PixelSize size) {
    thread_local std::vector<platform::Rgba> level;
    level.resize(std::max(level.size(), static_cast<std::size_t>(size.width) * size.height));
    return level.data();
}

/// Sends the largest level, and fills `below`, unless it is null, with the next one.
void upload(const platform::Bitmap& bitmap, platform::Rgba* below) {
    const platform::PixelSize size{bitmap.width(), bitmap.height()};
    if (bitmap.premultiplied()) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, bitmap.width(), bitmap.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                        bitmap.pixels().data());
        if (below) {
            halve(bitmap.pixels().data(), size, below);
        }
        return;
    }
    const auto width = static_cast<std::size_t>(bitmap.width());
    std::vector<platform::Rgba> strip(width * std::min(STRIP_ROWS, bitmap.height()));
    for (int top = 0; top < bitmap.height(); top += STRIP_ROWS) {
        const int rows = std::min(STRIP_ROWS, bitmap.height() - top);
        platform::premultiply(&bitmap.pixels()[top * width], strip.data(), rows * width);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, bitmap.width(), rows, GL_RGBA, GL_UNSIGNED_BYTE, strip.data());
        if (below) {
            halve(strip.data(), {size.width, rows},
                  below + static_cast<std::ptrdiff_t>(top / 2) * halfSide(size.width));
        }
    }
}

/// Each level from the one above, as in `halve`, made in the place of that one.
void uploadSmallerLevels(platform::Rgba* level, platform::PixelSize size, int levels) {
    for (int index = 1; index < levels; ++index) {
        size = {halfSide(size.width), halfSide(size.height)};
        glTexSubImage2D(GL_TEXTURE_2D, index, 0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, level);
        if (index + 1 < levels) {
            halve(level, size, level);
        }
    }
}

double pixelsOf(const GlUpload& upload) {
    return static_cast<double>(upload.bitmap->width()) * upload.bitmap->height();
}

} // namespace

GlUploader::GlUploader(const BindContext& bind, double pixelsPerFrame, bool waits)
    : _waits(waits), _pixelsPerFrame(pixelsPerFrame) {
    if (!bind) {
        return;
    }
    std::promise<bool> started;
    std::future<bool> bound = started.get_future();
    _thread = std::thread([this, bind, &started] { work(bind, started); });
    // The main thread waits meanwhile, so that the window system is never called from two threads at once.
    if (!bound.get()) {
        _thread.join();
    }
}

GlUploader::~GlUploader() {
    stop(false);
}

std::vector<std::shared_ptr<GlUpload>> GlUploader::stop(bool makeTheRest) {
    {
        const std::scoped_lock lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    if (_thread.joinable()) {
        _thread.join();
    }
    const std::scoped_lock lock(_mutex);
    for (const std::shared_ptr<GlUpload>& left : _queue) {
        if (makeTheRest) {
            makeNow(*left);
        }
        left->done = true;
        left->bitmap.reset();
    }
    _queue.clear();
    std::vector<std::shared_ptr<GlUpload>> unanswered;
    std::ranges::copy_if(_sent, std::back_inserter(unanswered), [](const auto& sent) { return !sent->abandoned; });
    _sent.clear();
    return unanswered;
}

std::shared_ptr<GlUpload> GlUploader::send(std::shared_ptr<const platform::Bitmap> bitmap, int levels,
                                           std::function<void()> onArrival) {
    auto upload = std::make_shared<GlUpload>(GlUpload{std::move(bitmap), levels, std::move(onArrival)});
    {
        const std::scoped_lock lock(_mutex);
        _queue.push_back(upload);
        _sent.push_back(upload);
    }
    _changed.notify_all();
    return upload;
}

std::vector<std::shared_ptr<GlUpload>> GlUploader::pump(bool wait) {
    std::unique_lock lock(_mutex);
    if (!threaded()) {
        double pixels = 0;
        while (!_queue.empty() && (wait || pixels == 0 || pixels + pixelsOf(*_queue.front()) <= _pixelsPerFrame)) {
            const std::shared_ptr<GlUpload> next = std::move(_queue.front());
            _queue.pop_front();
            pixels += pixelsOf(*next);
            makeNow(*next);
        }
    }
    if (wait) {
        _changed.wait(lock, [this] {
            return _retired.empty() && _deleting == 0 &&
                   std::ranges::all_of(_sent, [](const auto& sent) { return sent->done; });
        });
    }
    std::vector<std::shared_ptr<GlUpload>> arrived;
    std::erase_if(_sent, [&arrived](const std::shared_ptr<GlUpload>& sent) {
        if (sent->done && !sent->abandoned) {
            arrived.push_back(sent);
        }
        return sent->done || sent->abandoned;
    });
    return arrived;
}

bool GlUploader::isDone(GlUpload& upload) {
    const std::scoped_lock lock(_mutex);
    return upload.done;
}

unsigned GlUploader::settle(GlUpload& upload) {
    std::unique_lock lock(_mutex);
    if (!upload.done && !threaded()) {
        std::erase_if(_queue, [&upload](const auto& queued) { return queued.get() == &upload; });
        makeNow(upload);
    }
    _changed.wait(lock, [&upload] { return upload.done; });
    return upload.name;
}

void GlUploader::abandon(GlUpload& upload) {
    {
        const std::scoped_lock lock(_mutex);
        upload.abandoned = true;
        upload.onArrival = nullptr;
        if (upload.done && upload.name != 0) {
            if (threaded() && !_stopping) {
                _retired.push_back(upload.name);
            } else {
                glDeleteTextures(1, &upload.name);
            }
            upload.name = 0;
        }
        // What nobody began needs no making.
        if (std::erase_if(_queue, [&upload](const auto& queued) { return queued.get() == &upload; }) > 0) {
            upload.done = true;
        }
    }
    _changed.notify_all();
}

bool GlUploader::retire(unsigned name) {
    {
        const std::scoped_lock lock(_mutex);
        if (!threaded() || _stopping) {
            return false;
        }
        _retired.push_back(name);
    }
    _changed.notify_all();
    return true;
}

std::size_t GlUploader::retiring() {
    const std::scoped_lock lock(_mutex);
    return _retired.size() + _deleting;
}

unsigned GlUploader::makeTexture(const platform::Bitmap& bitmap, int levels) {
    const platform::PixelSize size{bitmap.width(), bitmap.height()};
    unsigned name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, size.width, size.height);
    // Where the sides halve cleanly the levels are made here, as the driver would make them.
    const bool halving = levels > 1 && halvesCleanly(size, levels);
    platform::Rgba* below = halving ? scratchLevel({halfSide(size.width), halfSide(size.height)}) : nullptr;
    upload(bitmap, below);
    if (halving) {
        uploadSmallerLevels(below, size, levels);
    } else if (levels > 1) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    return name;
}

void GlUploader::deleteRetired(std::unique_lock<std::mutex>& lock) {
    const std::vector<unsigned> names = std::exchange(_retired, {});
    _deleting = names.size();
    lock.unlock();
    glDeleteTextures(static_cast<GLsizei>(names.size()), names.data());
    // Nothing else the thread does may wait for the deletion to reach the driver.
    glFlush();
    lock.lock();
    _deleting = 0;
    _changed.notify_all();
}

void GlUploader::makeNow(GlUpload& upload) {
    upload.name = makeTexture(*upload.bitmap, upload.levels);
    upload.done = true;
    upload.bitmap.reset();
}

void GlUploader::work(const BindContext& bind, std::promise<bool>& started) {
    const bool bound = bind(true);
    if (!bound) {
        bind(false);
    }
    started.set_value(bound);
    if (!bound) {
        return;
    }
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return _stopping || !_queue.empty() || !_retired.empty(); });
        // A screen that goes lets its pages go before the next one sends its own, whose memory they then make room for.
        if (!_retired.empty()) {
            deleteRetired(lock);
            continue;
        }
        if (_stopping) {
            break;
        }
        const std::shared_ptr<GlUpload> next = std::move(_queue.front());
        _queue.pop_front();
        lock.unlock();
        const unsigned name = makeTexture(*next->bitmap, next->levels);
        // The main context may draw it as soon as it is done, so it must be whole by then.
        glFinish();
        next->bitmap.reset();
        lock.lock();
        if (next->abandoned) {
            glDeleteTextures(1, &name);
        } else {
            next->name = name;
        }
        next->done = true;
        _changed.notify_all();
    }
    lock.unlock();
    bind(false);
}

} // namespace desktop
