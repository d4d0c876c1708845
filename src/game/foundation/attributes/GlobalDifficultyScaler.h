/*
 * Offers the global health and damage factors, with separate pairs for objects and bosses. The
 * singleton owns the configuration, and its getters read ActiveInfo afresh on each call, so newly
 * loaded values take effect at the next request.
 */
#pragma once

#include "core/patterns/Singleton.h"
#include "persistence/config/SwrveDynamicConfiguration.h"

/// The document "GlobalDifficulty".
class GlobalDifficultyConfig final : public TavixStudios::Configurations::SwrveDynamicConfiguration {
public:
    struct GlobalDifficultyInfo {
        // The factors are 0, not 1, until a document is read, so a product taken before that would
        // be 0.
        float ObjectHealthMultiplier = 0.0f;
        float ObjectDamageMultiplier = 0.0f;
        float BossHealtMultiplier = 0.0f;  // spelled as in the document
        float BossDamageMultiplier = 0.0f;
    };

    std::string Key() const override { return "GlobalDifficulty"; }

    GlobalDifficultyInfo ActiveInfo;

private:
    void LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& document) override;
};

/// Factors on all health and damage, for tuning the whole game at once.
class GlobalDifficultyScaler final : public Singleton<GlobalDifficultyScaler> {
public:
    float ObjectHealthMultiplier() const { return m_Config->ActiveInfo.ObjectHealthMultiplier; }
    float ObjectDamageMultiplier() const { return m_Config->ActiveInfo.ObjectDamageMultiplier; }
    float BossHealthMultiplier() const { return m_Config->ActiveInfo.BossHealtMultiplier; }
    float BossDamageMultiplier() const { return m_Config->ActiveInfo.BossDamageMultiplier; }

private:
    void Initialize() override;

    // Created in Initialize; the getters use it without a test, so they must not be called
    // earlier.
    Engine::Owned<GlobalDifficultyConfig> m_Config;
};
