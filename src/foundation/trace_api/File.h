#pragma once

#include "foundation/util/ByteBuffer.h"

namespace zintar::trace_api {

/// Records the opening, writing and closing of one file as trace records. No real file is touched.
class File {
public:
    File(std::string_view path, std::string_view mode, util::ByteBuffer* output);

    void write(std::string_view data);
    void writeBytes(const util::ByteBuffer& data);
    void close();

private:
    double _id;
    util::ByteBuffer* _output;
};

} // namespace zintar::trace_api
