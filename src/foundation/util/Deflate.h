#pragma once

#include "foundation/util/ByteBuffer.h"

// Raw DEFLATE (RFC 1951): no header and no checksum. Both take the whole buffer, whatever its read position.
namespace zintar::util {

ByteBuffer deflateRaw(const ByteBuffer& plain);
/// Throws for damaged or truncated data.
ByteBuffer inflateRaw(const ByteBuffer& compressed);

} // namespace zintar::util
