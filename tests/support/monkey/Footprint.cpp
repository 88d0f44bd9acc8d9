/*
 * Takes a snapshot of live engine objects, audio resources and process memory, and prints it as
 * one line of text. The object counts are read from the engine's own counters, while the memory
 * figures come from glibc and the Linux proc filesystem. A megabyte is 1024 * 1024 bytes
 * throughout.
 */
#include "support/monkey/Footprint.h"

#include "app/Publisher.h"
#include "scene/Node.h"
#include "scene/TexturePage.h"

#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <ostream>

namespace support {

Footprint Footprint::of(OffscreenMedia& media) {
    return {.textures = scene::TexturePage::alive(),
            .textureMb = textureMegabytes(),
            .nodes = scene::Node::alive(),
            .listeners = zintar::events::Listener::alive(),
            .subscriptions = static_cast<std::int64_t>(app::Publisher::instance().listeners()->size()),
            .channels = static_cast<std::int64_t>(media.desktop().audio().channelCount()),
            .soundBuffers = static_cast<std::int64_t>(media.desktop().audio().bufferCount()),
            .residentMb = residentMegabytes(),
            .heapMb = heapMegabytes()};
}

std::ostream& operator<<(std::ostream& out, const Footprint& footprint) {
    return out << fmt::format(
               "{} textures ({:.1f} MB), {} nodes, {} listeners, {} subscriptions, {} channels, {} sound buffers, "
               "{:.1f} MB resident, {:.1f} MB of heap in use",
               footprint.textures, footprint.textureMb, footprint.nodes, footprint.listeners, footprint.subscriptions,
               footprint.channels, footprint.soundBuffers, footprint.residentMb, footprint.heapMb);
}

double textureMegabytes() {
    // At this size a page of 1024 by 1024 texels counts as 4 MB.
    constexpr double BYTES_PER_TEXEL = 4;
    return static_cast<double>(scene::TexturePage::aliveTexels()) * BYTES_PER_TEXEL / (1024.0 * 1024.0);
}

double heapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    // uordblks covers blocks in use inside the arenas; large blocks that malloc maps separately
    // appear only in hblkhd, so both are needed.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
}

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    // The resident count is the second field, in pages: 25600 pages of 4096 bytes make 100 MB. If
    // the file cannot be opened, the result is 0.
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

} // namespace support
