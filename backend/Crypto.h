#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace backend::crypto {

// Hex text of `byteCount` bytes from the system's cryptographic random source.
std::string RandomHex(std::size_t byteCount);

// Lowercase hex of SHA-256(text).
std::string Sha256Hex(std::string_view text);

// Raw 32-byte HMAC-SHA256 of `message` under `key`.
std::string HmacSha256(std::string_view key, std::string_view message);

// Base64 with the URL-safe alphabet and no padding, as tokens travel in JSON and headers.
std::string Base64UrlEncode(std::string_view bytes);
std::optional<std::string> Base64UrlDecode(std::string_view text);

// Compares secrets without leaking, through timing, how long the common prefix is.
bool ConstantTimeEquals(std::string_view a, std::string_view b);

}  // namespace backend::crypto
