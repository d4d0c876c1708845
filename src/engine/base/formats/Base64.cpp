/*
 * Wraps OpenSSL's block codec for Base64. Run handles the buffer for both directions, and
 * TryDecode checks the text beforehand, since the library is laxer about padding.
 */
#include "engine/base/formats/Base64.h"

#include <openssl/evp.h>

#include "engine/base/Exceptions.h"

namespace Engine::Base64 {
namespace {

std::string Run(int (*codec)(unsigned char*, const unsigned char*, int), std::string_view input) {
    // Room for the larger direction, encoding, with its closing null: 4 bytes need 8 characters
    // and the null, and 4 / 3 * 4 + 5 is 9.
    std::string output(input.size() / 3 * 4 + 5, '\0');
    const int size = codec(reinterpret_cast<unsigned char*>(output.data()),
                           reinterpret_cast<const unsigned char*>(input.data()), static_cast<int>(input.size()));
    // Drops the spare room; the decoder's -1 for an error gives an empty string.
    output.resize(std::max(size, 0));
    return output;
}

}  // namespace

std::string Encode(std::string_view bytes) {
    return Run(EVP_EncodeBlock, bytes);
}

std::optional<std::string> TryDecode(std::string_view text) {
    std::string packed(text);
    std::erase_if(packed, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // The library takes padding anywhere, and counts it as data.
    const std::size_t digits = packed.find_last_not_of('=') + 1;
    const std::size_t padding = packed.size() - digits;
    const std::size_t firstOther =
        packed.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/");
    if (packed.size() % 4 != 0 || padding > 2 || firstOther < digits) return std::nullopt;

    std::string bytes = Run(EVP_DecodeBlock, packed);
    // The decoder returns three bytes for every four characters. "TQ==" yields 3, and its padding
    // of 2 leaves the single byte "M".
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string Decode(std::string_view text) {
    if (auto bytes = TryDecode(text)) return std::move(*bytes);
    throw FormatException("The text is not valid Base64.");
}

}  // namespace Engine::Base64
