#pragma once

#include "foundation/util/ByteBuffer.h"

namespace zintar::trace_api {

/// A buffer that holds one zero byte.
class Zero : public util::ByteBuffer {
public:
    Zero() { write8(0); }
};

} // namespace zintar::trace_api
