#include "engine/base/Guid.h"

#include <charconv>

#include "engine/base/AppState.h"
#include "engine/base/Crypto.h"
#include "engine/base/Strings.h"
#include "engine/device/Platform.h"

namespace Engine {
namespace {

struct GuidCounter {
    int count = 0;
};

std::string FreshBytes() {
    const Platform& platform = Platform::Current();
    if (!platform.seed) return Crypto::RandomBytes(sizeof(Guid::bytes));
    // The time keeps a restarted application from repeating itself.
    return Crypto::Sha256(
        fmt::format("{} {} {}", *platform.seed, platform.clock->UnixMicroseconds(), ++AppState<GuidCounter>().count));
}

}  // namespace

Guid Guid::NewGuid() {
    Guid guid;
    std::copy_n(FreshBytes().begin(), guid.bytes.size(), guid.bytes.begin());
    guid.bytes[6] = (guid.bytes[6] & 0x0F) | 0x40;
    guid.bytes[8] = (guid.bytes[8] & 0x3F) | 0x80;
    return guid;
}

std::optional<Guid> Guid::TryParse(std::string_view text) {
    const std::string digits = Strings::Replace(Strings::Trim(text, " {}"), "-", "");
    Guid guid;
    if (digits.size() != guid.bytes.size() * 2) return std::nullopt;
    const char* pair = digits.data();
    for (std::uint8_t& byte : guid.bytes) {
        if (std::from_chars(pair, pair + 2, byte, 16).ptr != pair + 2) return std::nullopt;
        pair += 2;
    }
    return guid;
}

std::string Guid::ToString(std::string_view format) const {
    std::string text = Crypto::ToHex(std::string(bytes.begin(), bytes.end()));
    if (format == "N") return text;
    for (const int at : {20, 16, 12, 8}) text.insert(at, "-");
    return text;
}

}  // namespace Engine
