/*
 * Runs the device clock check against a fake network time server and counts how often it reports a
 * moved clock. The fixture binds a UDP socket on loopback, points the platform's time service at
 * it and answers questions from the update loop, so frames must run before a reply can arrive.
 * Each check prepares the reply first, then starts the validator and waits for the saved offset to
 * change.
 */
#include <netinet/in.h>
#include <unistd.h>

#include <deque>

#include "ProgressionTest.h"
#include "core/time/UpdateRunner.h"
#include "core/web/TavixInternetReachability.h"
#include "engine/device/Platform.h"
#include "game/meta/progression/events/DeviceTimeValidator.h"

using namespace Engine;

namespace {

/// Online, with a time server on loopback that answers every question with the time it is told, from the frame loop.
class DeviceClock : public ProgressionTest, public Tracked {
protected:
    DeviceClock() {
        // Port 0 lets the system pick a free port; getsockname then reads back the one it chose,
        // which the time service is given below.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(m_Socket, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(m_Socket, reinterpret_cast<sockaddr*>(&address), &size);
        Platform::Current().services.timeHost = "127.0.0.1";
        Platform::Current().services.timePort = ntohs(address.sin_port);
        Platform::Current().isOnline = true;
        UpdateRunner::CreateInstance();
        UpdateRunner::UpdateCallback().Add(this, &DeviceClock::Serve);
        TavixInternetReachability::Instance()->InternetIsReachableCallback("true");
    }
    ~DeviceClock() override { close(m_Socket); }

    /// Starts a check whose network time is ahead of the device by `ahead`, and lets it finish.
    int Check(DeviceTimeValidator& validator, TimeSpan ahead) {
        // NTP counts seconds from 1900 in 32 bits, big-endian. Going through a 64-bit integer
        // makes a count beyond 32 bits wrap instead of being an undefined conversion from floating
        // point.
        const std::uint32_t seconds = htonl(static_cast<std::uint32_t>(
            static_cast<std::int64_t>((DateTime::UtcNow() + ahead - DateTime(1900, 1, 1)).TotalSeconds())));
        // An NTP reply is 48 bytes with the transmit time at byte 40: whole seconds, then a
        // fraction, left at zero here.
        m_Reply =
            std::string(40, '\0') + std::string(reinterpret_cast<const char*>(&seconds), 4) + std::string(4, '\0');
        const int before = m_Reports;
        // The wait below ends when this text changes, so a check that saves the same offset again
        // would fail.
        const std::string saved = SavedOffset();
        validator.OnCharacterSelectLoaded();
        validator.ValidateDeviceTime();
        EXPECT_TRUE(WaitUntil([&] { return SavedOffset() != saved; }));
        return m_Reports - before;
    }

    Ref<DeviceTimeValidator> Create() {
        const auto validator = GameObject::Create()->AddComponent<DeviceTimeValidator>();
        validator->OnDeviceTimeModified.Add(this, [this] { ++m_Reports; });
        return validator;
    }

    static std::string SavedOffset() { return SaveManager::Instance()->Load("LastKnownServerTimeOffset", ""); }

private:
    void Serve() {
        std::string question(64, '?');
        sockaddr peer{};
        socklen_t size = sizeof peer;
        // The question is taken off the socket before the reply is tested, so one that comes
        // before any check is dropped, not answered later. MSG_DONTWAIT keeps the frame from
        // blocking when nothing has arrived.
        if (recvfrom(m_Socket, question.data(), question.size(), MSG_DONTWAIT, &peer, &size) < 0 || m_Reply.empty())
            return;
        sendto(m_Socket, m_Reply.data(), m_Reply.size(), 0, &peer, size);
    }

    std::string m_Reply;
    int m_Reports = 0;
    int m_Socket = socket(AF_INET, SOCK_DGRAM, 0);
};

TEST_F(DeviceClock, TheOffsetFromNetworkTimeMayMoveByTwoHoursAndIsKeptEitherWay) {
    const auto validator = Create();
    EXPECT_EQ(Check(*validator, TimeSpan::FromHours(5)), 0);  // the first offset is only remembered
    EXPECT_EQ(Check(*validator, TimeSpan::FromHours(5) + TimeSpan::FromMinutes(110)), 0);
    // From 6 h 50 min down to 4 h 40 min is 130 minutes. Against the first offset it would be only
    // 20, so the report also proves that the second was kept.
    EXPECT_EQ(Check(*validator, TimeSpan::FromHours(5) + TimeSpan::FromMinutes(110 - 130)), 1);
}

TEST_F(DeviceClock, ADamagedSavedOffsetIsReportedAndComparedAsZero) {
    SaveManager::Instance()->Save("LastKnownServerTimeOffset", "soon");
    ExpectError("\"soon\", cannot be read");
    const auto validator = Create();
    EXPECT_EQ(Check(*validator, TimeSpan::FromHours(3)), 1);
}

}  // namespace
