/*
 * Stores four separate values of one setting and lets callers read the one for this build without
 * naming a store. In this build Value and SetValue work on the Google Play entry, so they share it
 * with GooglePlay and SetGooglePlay.
 */
#pragma once

#include <string>

#include "engine/assets/Fields.h"

namespace Tavix::Initialization {

/// A setting with a value for each store. Content writes `{m_GooglePlay: ...}`.
template <class T>
class PlatformSpecific {
public:
    PlatformSpecific() = default;
    // Gives all four stores the same value to begin with.
    explicit PlatformSpecific(const T& value)
        : m_Amazon(value), m_Apple(value), m_GooglePlay(value), m_Standalone(value) {}

    static void Describe(Engine::Fields<PlatformSpecific>& fields) {
        fields.Optional("m_Amazon", &PlatformSpecific::m_Amazon);
        fields.Optional("m_Apple", &PlatformSpecific::m_Apple);
        fields.Optional("m_GooglePlay", &PlatformSpecific::m_GooglePlay);
        fields.Optional("m_Standalone", &PlatformSpecific::m_Standalone);
    }

    /// The value for the store that this build is made for.
    const T& Value() const { return m_GooglePlay; }
    // Leaves the other stores alone: after PlatformSpecific<int>(5) and SetValue(7), Value() is 7
    // and Apple() is still 5.
    void SetValue(T value) { m_GooglePlay = std::move(value); }

    const T& Amazon() const { return m_Amazon; }
    void SetAmazon(T value) { m_Amazon = std::move(value); }
    const T& Apple() const { return m_Apple; }
    void SetApple(T value) { m_Apple = std::move(value); }
    const T& GooglePlay() const { return m_GooglePlay; }
    void SetGooglePlay(T value) { m_GooglePlay = std::move(value); }
    const T& Standalone() const { return m_Standalone; }
    void SetStandalone(T value) { m_Standalone = std::move(value); }

private:
    // The braces matter for plain types: without them a default-made number or pointer would start
    // out indeterminate.
    T m_Amazon{};
    T m_Apple{};
    T m_GooglePlay{};
    T m_Standalone{};
};

using PlatformSpecificString = PlatformSpecific<std::string>;

}  // namespace Tavix::Initialization
