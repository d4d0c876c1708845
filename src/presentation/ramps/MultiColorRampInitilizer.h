#pragma once

#include <map>

#include "presentation/ramps/MultiColorRamp.h"

class TavixSprite;

/// Recolours all the sprites below its object by a profile, which picks each one's ramp by the name of its object.
class MultiColorRampInitilizer final : public Engine::Component {
public:
    struct sColorRampInfo {
        static void Describe(Engine::Fields<sColorRampInfo>& fields);

        std::string SpriteIdSubstring;
        std::string RampName;
    };

    struct sColorRampProfile {
        static void Describe(Engine::Fields<sColorRampProfile>& fields);

        std::string Id;
        std::vector<sColorRampInfo> ColorRampInfos;  // the first that matches counts
        std::string DefaultRamp;
    };

    static void Describe(Engine::Fields<MultiColorRampInitilizer>& fields);

    MultiColorRampInitilizer() : Component(Passive{}) {}

    /// Whether the last SetProfile found sprites, and there are ramps for them.
    bool IsValid() const { return !m_Sprites.empty() && m_MultiColorRampData; }
    /// An unknown profile leaves the ramps as they are. The current one is applied again only with `force`.
    void SetProfile(std::string_view profileId, bool force = false);
    void SetDefaultProfile();

    void OnValidate() override;

private:
    void Awake() override { SetDefaultProfile(); }
    Engine::Ref<MultiColorRamp> RegisterRamp(Engine::Ref<TavixSprite> sprite, bool& hasAddedAny);
    const std::string& RampNameFor(const sColorRampProfile& profile, const std::string& spriteName) const;

    Engine::Ref<MultiColorRampData> m_MultiColorRampData;
    Engine::Ref<Engine::Shader> m_ReplacementShader;
    std::vector<sColorRampProfile> m_ColorRampProfiles;
    std::string m_EmptyRampName = "No Color Ramp";
    std::string m_DefaultProfileId;
    std::vector<Engine::Ref<TavixSprite>> m_Sprites;
    std::map<Engine::Ref<TavixSprite>, Engine::Ref<MultiColorRamp>> m_SpriteRamps;
    std::optional<std::string> m_CurrentProfile;
};

/// Tries a profile out on an object.
class MultiColorRampTester final : public Engine::Component {
public:
    static void Describe(Engine::Fields<MultiColorRampTester>& fields);

    MultiColorRampTester() : Component(Passive{}) {}

    void ForceChangeRampData() { RampInitilizer->SetProfile(m_RampDataName, true); }

    Engine::Ref<MultiColorRampInitilizer> RampInitilizer;

private:
    std::string m_RampDataName;
};
