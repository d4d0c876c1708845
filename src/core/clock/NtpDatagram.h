/*
 * Keeps a packet as its raw bytes and decodes a field from them at each read, so there is no
 * second copy of a value to keep in step. Mode, version and leap indicator share the first byte
 * and are written through SetBits, while stratum, poll and precision have a byte each. The words
 * and timestamps after them have no setter and keep what a constructor put there.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>

/// An SNTP packet. Timestamps read as milliseconds since 1900.
class NtpDatagram {
public:
    static constexpr size_t kSize = 48;

    enum class eMode {
        RESERVED,
        SYMMETRIC_ACTIVE,
        SYMMETRIC_PASSIVE,
        CLIENT,
        SERVER,
        BROADCAST,
        NTP_CONTROL_MESSAGE,
        RESERVED_FOR_PRIVATE_USE
    };
    enum class eVersion { UNSPECIFIED, V1, V2, V3, V4 };
    enum class eLeapIndicator { NO_WARNING, PLUS_ONE_SECOND, MINUS_ONE_SECOND, RESERVED };

    /// Truncates the fraction. Throws when the eight bytes do not lie within the data.
    static std::uint64_t ToTimestamp(std::span<const std::uint8_t> data, int offset);

    NtpDatagram(eMode mode, eVersion version, eLeapIndicator leapIndicator);
    /// Throws unless there are exactly 48 bytes.
    explicit NtpDatagram(std::span<const std::uint8_t> bytes);

    // A view into this object, not a copy: it must not outlive the datagram, and it shows what
    // later setters write.
    std::span<const std::uint8_t> Bytes() const { return m_Bytes; }

    // The lowest three bits. A first byte of 0x23 (00 100 011) gives 3, CLIENT, here, 4, V4, as
    // the version and 0, NO_WARNING, as the leap indicator.
    eMode Mode() const { return static_cast<eMode>(m_Bytes[0] & 0b111); }
    void SetMode(eMode mode) { SetBits(0, 0b111, static_cast<int>(mode)); }
    // Three bits reach 7 but the names end at V4, so a received packet can give a value without an
    // enumerator.
    eVersion Version() const { return static_cast<eVersion>(m_Bytes[0] >> 3 & 0b111); }
    void SetVersion(eVersion version) { SetBits(3, 0b111, static_cast<int>(version)); }
    eLeapIndicator LeapIndicator() const { return static_cast<eLeapIndicator>(m_Bytes[0] >> 6); }
    void SetLeapIndicator(eLeapIndicator indicator) { SetBits(6, 0b11, static_cast<int>(indicator)); }

    std::uint8_t Stratum() const { return m_Bytes[1]; }
    void SetStratum(std::uint8_t stratum) { m_Bytes[1] = stratum; }
    // The cast restores the sign: 0xFA reads as -6.
    std::int8_t Poll() const { return static_cast<std::int8_t>(m_Bytes[2]); }
    void SetPoll(std::int8_t poll) { m_Bytes[2] = static_cast<std::uint8_t>(poll); }
    std::int8_t Precision() const { return static_cast<std::int8_t>(m_Bytes[3]); }
    void SetPrecision(std::int8_t precision) { m_Bytes[3] = static_cast<std::uint8_t>(precision); }

    std::uint32_t RootDelay() const { return ReadWord(m_Bytes, 4); }
    std::uint32_t RootDispersion() const { return ReadWord(m_Bytes, 8); }
    std::uint32_t ReferenceID() const { return ReadWord(m_Bytes, 12); }
    std::uint64_t ReferenceTimestamp() const { return ToTimestamp(m_Bytes, 16); }
    std::uint64_t OriginTimestamp() const { return ToTimestamp(m_Bytes, 24); }
    std::uint64_t ReceiveTimestamp() const { return ToTimestamp(m_Bytes, 32); }
    std::uint64_t TransmitTimestamp() const { return ToTimestamp(m_Bytes, 40); }

private:
    static std::uint32_t ReadWord(std::span<const std::uint8_t> data, int offset);
    void SetBits(int shift, int mask, int value);

    std::array<std::uint8_t, kSize> m_Bytes{};
};
