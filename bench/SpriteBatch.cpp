// The same 5,000 moving sprites through the scene graph and through SDL's own renderer, each to finished pixels.

#include "scene/Engine.h"
#include "scene/Image.h"
#include "scene/TextureAtlas.h"
#include "support/graphics/OffscreenMedia.h"
#include "support/graphics/Samples.h"
#include "support/host/AllocationCounter.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

namespace {

constexpr int SPRITES = 5000;
constexpr int SIDE = 16;
// Both the colours listed in makePage and the atlas regions rely on this count: kind 3 starts at x
// = 48 on the page.
constexpr int KINDS = 4;
constexpr int WIDTH = 800;
constexpr int HEIGHT = 600;

std::shared_ptr<platform::Bitmap> makePage() {
    auto page = support::stripes({0xFF4040, 0x40FF40, 0x4040FF, 0xFFFF40}, SIDE);
    for (platform::Rgba& pixel : page->pixels()) {
        // An alpha below 255 makes every sprite translucent, so overlapping ones have to be
        // blended with what lies beneath.
        pixel.a = 200;
    }
    return page;
}

// Both benchmarks place their sprites through this, so they draw the same picture for the same
// frame. The remainders keep each sprite wholly inside the window, and the quarter keeps it off
// whole pixels. Sprite 100 in frame 1 gives 3701 % 784 = 565 and 9102 % 584 = 342, hence (565.25,
// 342.25).
scene::Point positionOf(int sprite, int frame) {
    return {(sprite * 37 + frame) % (WIDTH - SIDE) + 0.25, (sprite * 91 + 2 * frame) % (HEIGHT - SIDE) + 0.25};
}

void SpriteBatch(benchmark::State& state) {
    support::TestHost host;
    support::OffscreenMedia media(host);
    media.setRasterising(true);
    scene::Engine engine(nullptr, {0, 0, WIDTH, HEIGHT});
    scene::TextureAtlas atlas(scene::Texture::fromBitmap(makePage(), {.mipmaps = false}));
    for (int kind = 0; kind < KINDS; ++kind) {
        atlas.addRegion({std::to_string(kind), {1.0 * kind * SIDE, 0, SIDE, SIDE}});
    }
    for (int sprite = 0; sprite < SPRITES; ++sprite) {
        engine.stage().emplaceChild<scene::Image>(atlas.getTexture(std::to_string(sprite % KINDS)));
    }
    engine.start();

    auto step = [&, frame = 0]() mutable {
        ++frame;
        for (int sprite = 0; sprite < SPRITES; ++sprite) {
            engine.stage().childAt(sprite)->setPosition(positionOf(sprite, frame));
        }
        media.desktop().runFrame();
        // Waits until GL has carried out the frame, so that a step's time covers the drawing and
        // not just the submitting.
        glFinish();
    };
    step();
    // The draws that the software renderer builds in quiet frames for later screens are built before the timing.
    while (media.desktop().gpu().warmUp()) {
    }
    for (auto _ : state) {
        step();
    }
    state.counters["draw_calls"] = media.drawCalls();

    // Without the driver, whose own allocations are not ours to count.
    media.setRasterising(false);
    const support::AllocationCounter allocations;
    step();
    // Read before the counter below is stored, since adding an entry to that map may itself
    // allocate.
    const std::size_t count = allocations.count();
    state.counters["allocations"] = static_cast<double>(count);
}

void SpriteBatchSdl(benchmark::State& state) {
    // The hints come before SDL_Init and the creation of the renderer and texture, which read
    // them. Override priority wins over an environment variable that names another video driver.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || SDL_CreateWindowAndRenderer(WIDTH, HEIGHT, 0, &window, &renderer) != 0) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    const auto page = makePage();
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, page->width(), page->height());
    // The pitch is in bytes, at four to a pixel.
    SDL_UpdateTexture(texture, nullptr, page->pixels().data(), 4 * page->width());
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);

    auto step = [&, frame = 0]() mutable {
        ++frame;
        SDL_RenderClear(renderer);
        for (int sprite = 0; sprite < SPRITES; ++sprite) {
            const scene::Point position = positionOf(sprite, frame);
            // Takes the remainder first: sprite 5 is kind 1, cut from x = 16.
            const SDL_Rect from{sprite % KINDS * SIDE, 0, SIDE, SIDE};
            const SDL_FRect to{static_cast<float>(position.x), static_cast<float>(position.y), SIDE, SIDE};
            SDL_RenderCopyF(renderer, texture, &from, &to);
        }
        // With batching on, SDL holds the copies in a queue; unless they are flushed, glFinish
        // would not wait for them.
        SDL_RenderFlush(renderer);
        glFinish();
    };
    step();
    for (auto _ : state) {
        step();
    }
    // Destroying the renderer also frees its texture, and it goes before the window that it draws
    // to.
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
}

BENCHMARK(SpriteBatch)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SpriteBatchSdl)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
