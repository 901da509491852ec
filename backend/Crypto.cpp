/*
 * Wraps OpenSSL for random identifiers, hashes, message authentication and URL-safe Base64. The
 * functions share no state and work on byte strings that may contain zero bytes. The hex functions
 * return printable text, whereas HmacSha256 returns raw bytes that need encoding before they
 * travel as text.
 */
#include "backend/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <stdexcept>
#include <vector>

namespace backend::crypto {
namespace {

// Writes the high half of each byte first: 0xA7 becomes "a7".
std::string ToHex(const unsigned char* bytes, std::size_t count) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(count * 2);
    for (std::size_t i = 0; i < count; ++i) {
        out.push_back(digits[bytes[i] >> 4]);
        out.push_back(digits[bytes[i] & 0x0f]);
    }
    return out;
}

}  // namespace

// The text is twice as long as byteCount: 16 bytes give 32 characters. A failing source throws, so
// no predictable value is ever returned.
std::string RandomHex(std::size_t byteCount) {
    std::vector<unsigned char> bytes(byteCount);
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        throw std::runtime_error("the random source failed");
    }
    return ToHex(bytes.data(), bytes.size());
}

std::string Sha256Hex(std::string_view text) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
    return ToHex(digest, sizeof digest);
}

std::string HmacSha256(std::string_view key, std::string_view message) {
    // Sized for the largest digest OpenSSL knows; `length` then says how much was filled, 32 bytes
    // for SHA-256.
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
         reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest, &length);
    return std::string(reinterpret_cast<const char*>(digest), length);
}

std::string Base64UrlEncode(std::string_view bytes) {
    // Four characters per started group of three bytes, plus one for the zero byte EVP_EncodeBlock
    // appends. For "M" that is 5: it writes "TQ==" and the zero, returns 4, and stripping the
    // padding leaves "TQ".
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                        reinterpret_cast<const unsigned char*>(bytes.data()),
                                        static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(written));
    while (!out.empty() && out.back() == '=') out.pop_back();
    for (char& c : out) {
        if (c == '+') c = '-';
        else if (c == '/') c = '_';
    }
    return out;
}

// Accepts only the unpadded URL-safe form. Standard "+" and "/" and any "=" are refused before the
// text is mapped to the alphabet OpenSSL reads.
std::optional<std::string> Base64UrlDecode(std::string_view text) {
    std::string standard(text);
    for (char& c : standard) {
        if (c == '-') c = '+';
        else if (c == '_') c = '/';
        else if (c == '+' || c == '/' || c == '=') return std::nullopt;
    }
    // A single leftover character carries 6 bits, too few for a byte, so no encoder produces this
    // length.
    if (standard.size() % 4 == 1) return std::nullopt;
    while (standard.size() % 4 != 0) standard.push_back('=');
    std::string out(standard.size() / 4 * 3, '\0');
    const int written = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                        reinterpret_cast<const unsigned char*>(standard.data()),
                                        static_cast<int>(standard.size()));
    // Negative when a character lies outside the Base64 alphabet.
    if (written < 0) return std::nullopt;
    // EVP_DecodeBlock counts the padding as zero bytes; drop them again.
    std::size_t padding = 0;
    // "TQ" was padded to "TQ==" and decoded to 3 bytes; the two padding signs counted here cut
    // that to 1, giving "M" back.
    for (auto it = standard.rbegin(); it != standard.rend() && *it == '='; ++it) ++padding;
    out.resize(static_cast<std::size_t>(written) - padding);
    return out;
}

bool ConstantTimeEquals(std::string_view a, std::string_view b) {
    // CRYPTO_memcmp needs equal lengths. Unequal ones return at once, so the length itself is not
    // hidden by the timing.
    if (a.size() != b.size()) return false;
    return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace backend::crypto
