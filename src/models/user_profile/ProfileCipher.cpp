/*
 * Seals and opens records through OpenSSL's EVP interface. Both directions share one buffer laid
 * out as nonce, text and tag, and `transform` turns the middle in place: `encipher` makes room
 * around the text first, `decipher` cuts both ends off afterwards. Any step that fails throws.
 */
#include "models/user_profile/ProfileCipher.h"

#include "foundation/util/Error.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <memory>

namespace models {
namespace {

using platform::Bytes;
using platform::ByteView;

// This is OpenSSL's default nonce length for GCM, which is why `transform` sets none; another size
// would have to be set on the context.
constexpr std::size_t NONCE_SIZE = 12;
constexpr std::size_t TAG_SIZE = 16;

// The values are handed to EVP_CipherInit_ex, which takes 0 for deciphering and 1 for enciphering.
enum Direction { DECIPHER = 0, ENCIPHER = 1 };

void check(bool succeeded, const char* problem = "the cipher failed") {
    if (!succeeded) {
        throw zintar::util::Error(problem);
    }
}

/// Turns the text between a record's nonce and its tag in place; writes the tag, or checks it.
void transform(Bytes& record, ByteView key, Direction direction) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* context = owner.get();
    std::uint8_t* text = record.data() + NONCE_SIZE;
    // Needs a record of at least 28 bytes. For 100 bytes of text the record has 128: text from
    // offset 12, tag from 112.
    std::uint8_t* tag = record.data() + record.size() - TAG_SIZE;
    int written = 0;

    check(context && EVP_CipherInit_ex(context, EVP_aes_256_gcm(), nullptr, key.data(), record.data(), direction) == 1);
    check(EVP_CipherUpdate(context, text, &written, text, static_cast<int>(tag - text)) == 1);
    if (direction == DECIPHER) {
        // The expected tag must be set before the final call, which compares it.
        check(EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_SET_TAG, TAG_SIZE, tag) == 1);
        check(EVP_CipherFinal_ex(context, tag, &written) == 1, "the record is damaged");
    } else {
        check(EVP_CipherFinal_ex(context, tag, &written) == 1);
        // The tag exists only after the final call.
        check(EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_GET_TAG, TAG_SIZE, tag) == 1);
    }
}

} // namespace

// A SHA-256 digest fills the 32-byte key exactly, whatever the length of the text.
ProfileCipher::ProfileCipher(std::string_view keyText) {
    check(EVP_Digest(keyText.data(), keyText.size(), _key.data(), nullptr, EVP_sha256(), nullptr) == 1);
}

Bytes ProfileCipher::encipher(ByteView plain) const {
    Bytes record(NONCE_SIZE + plain.size() + TAG_SIZE);
    // Every record needs a fresh nonce, since GCM loses its protection when one is used twice
    // under the same key.
    check(RAND_bytes(record.data(), NONCE_SIZE) == 1);
    std::ranges::copy(plain, record.begin() + NONCE_SIZE);
    transform(record, _key, ENCIPHER);
    return record;
}

Bytes ProfileCipher::decipher(ByteView sealed) const {
    check(sealed.size() >= NONCE_SIZE + TAG_SIZE, "the record is cut short");
    Bytes record(sealed.begin(), sealed.end());
    transform(record, _key, DECIPHER);
    return {record.begin() + NONCE_SIZE, record.end() - TAG_SIZE};
}

} // namespace models
