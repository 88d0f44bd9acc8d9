/*
 * Packs the arguments of a call into a binary payload, with a signature that tells a reader how to
 * cut it, and writes both as one text record. For the arguments 3 and "abc" the signature is
 * ">i3s" and the payload has 7 bytes, or 12 characters in Base64.
 */
#include "foundation/trace_api/API.h"

#include "foundation/util/Numbers.h"
#include "platform/Bytes.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <bit>

namespace zintar::trace_api {

namespace {

/// Extends the signature and the payload by one argument at a time.
struct Encoder {
    std::string signature = ">";
    util::ByteBuffer payload;

    void operator()(double number) {
        // A number that toInt leaves unchanged takes four bytes; others take eight.
        if (util::toInt(number) == number) {
            signature += 'i';
            payload.write32(util::toInt(number));
            return;
        }
        signature += 'd';
        const auto bits = std::bit_cast<std::int64_t>(number);
        // The upper half goes first.
        payload.write32(bits >> 32);
        payload.write32(bits);
    }

    // A text counts in bytes, not characters: that is what a reader needs to cut the payload.
    void operator()(std::string_view text) { (*this)(platform::asBytes(text)); }

    void operator()(platform::ByteView bytes) {
        signature += fmt::format("{}s", bytes.size());
        payload.writeBytes(bytes);
    }
};

std::string base64(platform::ByteView bytes) {
    // Four characters for every three bytes begun, plus one for the terminating zero that
    // EVP_EncodeBlock writes; the resize then cuts that off.
    platform::Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    text.resize(EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size())));
    return std::string(platform::asText(text));
}

} // namespace

void API::outputString(std::string_view s, util::ByteBuffer* output) {
    if (output) {
        output->writeRawString(s);
    }
}

void API::call(std::string_view name, std::initializer_list<Argument> args, util::ByteBuffer* output) {
    Encoder encoder;
    for (const Argument& argument : args) {
        std::visit(encoder, argument);
    }
    // The token both opens and closes the record.
    outputString(fmt::format("\n{0}{1}{2}\n{3}{0}", TOKEN, name, encoder.signature, base64(encoder.payload.bytes())),
                 output);
}

} // namespace zintar::trace_api
