/*
 * Compresses and decompresses whole buffers through zlib. Each entry point opens its own stream,
 * checks that it opened, and hands it to one shared loop with the matching step and close
 * functions. The loop gathers output chunk by chunk until zlib reports the end of the stream.
 */
#include "foundation/util/Deflate.h"

#include "foundation/util/Error.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <memory>

namespace zintar::util {

namespace {

/// A negative window size is how zlib is asked to leave out its header.
constexpr int RAW_WINDOW_BITS = -MAX_WBITS;
constexpr int MEMORY_LEVEL = 8;
constexpr std::size_t CHUNK_BYTES = 4096;

/// Runs an opened stream over the whole input and closes it.
ByteBuffer pump(z_stream& stream, const ByteBuffer& input, int (*step)(z_streamp, int), int (*close)(z_streamp)) {
    // Closes the stream on every way out, including the throw below.
    const std::unique_ptr<z_stream, int (*)(z_streamp)> closer(&stream, close);
    stream.next_in = input.bytes().data();
    stream.avail_in = static_cast<uInt>(input.size());

    ByteBuffer output;
    std::array<std::uint8_t, CHUNK_BYTES> chunk{};
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = chunk.data();
        stream.avail_out = chunk.size();
        status = step(&stream, Z_FINISH);
        // A full chunk means that more output is waiting, while spare room without the end of the
        // stream means that the input ran out or is damaged. An output of 10000 bytes arrives as
        // 4096, 4096 and 1808.
        const bool needsRoom = (status == Z_OK || status == Z_BUF_ERROR) && stream.avail_out == 0;
        if (status != Z_STREAM_END && !needsRoom) {
            throw Error(std::string("Bad compressed data: ") + (stream.msg != nullptr ? stream.msg : "it ends early"));
        }
        output.writeBytes(std::span(chunk).first(chunk.size() - stream.avail_out));
    }
    return output;
}

void checkOpened(int status) {
    if (status != Z_OK) {
        throw Error(std::string("Cannot start zlib: ") + zError(status));
    }
}

} // namespace

ByteBuffer deflateRaw(const ByteBuffer& plain) {
    z_stream stream{};
    checkOpened(
        deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, RAW_WINDOW_BITS, MEMORY_LEVEL, Z_DEFAULT_STRATEGY));
    return pump(stream, plain, deflate, deflateEnd);
}

ByteBuffer inflateRaw(const ByteBuffer& compressed) {
    z_stream stream{};
    checkOpened(inflateInit2(&stream, RAW_WINDOW_BITS));
    return pump(stream, compressed, inflate, inflateEnd);
}

} // namespace zintar::util
