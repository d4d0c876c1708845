/*
 * Sets bit fields in a datagram's first byte and reads its big-endian timestamps as whole
 * milliseconds.
 */
#include "core/clock/NtpDatagram.h"

#include <algorithm>

#include "engine/base/Exceptions.h"

NtpDatagram::NtpDatagram(eMode mode, eVersion version, eLeapIndicator leapIndicator) {
    SetLeapIndicator(leapIndicator);
    SetMode(mode);
    SetVersion(version);
}

NtpDatagram::NtpDatagram(std::span<const std::uint8_t> bytes) {
    if (bytes.size() != kSize) throw Engine::ArgumentException("An NTP datagram is 48 bytes long.", "bytes");
    std::ranges::copy(bytes, m_Bytes.begin());
}

std::uint64_t NtpDatagram::ToTimestamp(std::span<const std::uint8_t> data, int offset) {
    // A timestamp takes 8 bytes, so 40 is the last valid offset in 48. The signed size keeps the
    // limit negative for shorter data.
    if (offset < 0 || offset > std::ssize(data) - 8) throw Engine::ArgumentOutOfRange("offset");
    const std::uint64_t seconds = ReadWord(data, offset);
    const std::uint64_t fraction = ReadWord(data, offset + 4);
    // The fraction counts 2^-32 seconds: 0x80000000 gives 500 ms. The product needs the 64-bit
    // type.
    return seconds * 1000 + (fraction * 1000 >> 32);
}

std::uint32_t NtpDatagram::ReadWord(std::span<const std::uint8_t> data, int offset) {
    std::uint32_t word = 0;
    for (const std::uint8_t byte : data.subspan(offset, 4)) word = word << 8 | byte;
    return word;
}

void NtpDatagram::SetBits(int shift, int mask, int value) {
    // Clears the field, then sets it: shift 3, mask 7 and value 4 turn 0x03 into 0x23.
    m_Bytes[0] = static_cast<std::uint8_t>((m_Bytes[0] & ~(mask << shift)) | (value & mask) << shift);
}
