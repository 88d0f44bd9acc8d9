/*
 * Turns file operations into trace calls that carry the file's id, so that files sharing a stream
 * can be told apart. The constructor records the opening, but closing needs an explicit close.
 */
#include "foundation/trace_api/File.h"

#include "foundation/trace_api/API.h"

namespace zintar::trace_api {

namespace {
int nextId = 0;
}

File::File(std::string_view path, std::string_view mode, util::ByteBuffer* output) : _id(nextId++), _output(output) {
    API::call("file::open", {_id, path, mode}, _output);
}

void File::write(std::string_view data) {
    API::call("file::write", {_id, data}, _output);
}

void File::writeBytes(const util::ByteBuffer& data) {
    API::call("file::write", {_id, data.bytes()}, _output);
}

void File::close() {
    API::call("file::close", {_id}, _output);
}

} // namespace zintar::trace_api
