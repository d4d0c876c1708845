/*
 * Declares two components that turn booleans keyed by a timeline into one-time actions. The flags
 * are plain state, and the RisingEdge members remember what was last seen of them, so an action
 * happens once per rise and not on each frame that a flag stays true.
 */
#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "presentation/timeline/effects/RisingEdge.h"

namespace TavixStudios::Velkar::VFX {
class ElectricityDamageEffect;
}

/// Turns the flags that the unlock sequence keys into events. They count only while m_SequenceStarted holds.
class StatDisplayUpgradeTimelineEvents final : public Engine::Component {
public:
    static void Describe(Engine::Fields<StatDisplayUpgradeTimelineEvents>& fields);

    // Update also runs this on each frame in which no sequence is started.
    void ResetSequence() { m_Edges = {}; }
    // These getters report the flags as they stand at the moment of the call, while the events
    // below are raised once per rise.
    bool IsSequenceStarted() const { return m_SequenceStarted; }
    bool IsSequenceEnded() const { return m_SequenceEnded; }
    bool IsUpdateLevel() const { return m_UpdateLevel; }
    bool IsFadeInStats() const { return m_FadeInStats; }
    bool IsUpdateBlasterStat() const { return m_UpdateBlasterStat; }
    bool IsUpdateArmourStat() const { return m_UpdateArmourStat; }

    Engine::Event<> OnSequenceStarted;
    Engine::Event<> OnSequenceEnded;
    Engine::Event<> OnUpdateLevel;
    Engine::Event<> OnFadeInStats;
    Engine::Event<> OnUpdateBlasterStat;
    Engine::Event<> OnUpdateArmourStat;

private:
    void Update() override;

    bool m_SequenceStarted = false;
    bool m_SequenceEnded = false;
    bool m_UpdateLevel = false;
    bool m_FadeInStats = false;
    bool m_UpdateBlasterStat = false;
    bool m_UpdateArmourStat = false;
    // Matched by position to the list in Update, so a new flag needs a larger count here and an
    // entry there.
    std::array<TavixStudios::Velkar::Timeline::RisingEdge, 6> m_Edges;
};

/// Lets a timeline switch crawling bolts on and off.
class TimelineCrawlingElectricity final : public Engine::Component {
public:
    static void Describe(Engine::Fields<TimelineCrawlingElectricity>& fields);

    void ResetSequence() { m_StartEdge = m_EndEdge = {}; }

private:
    void Update() override;

    Engine::Ref<TavixStudios::Velkar::VFX::ElectricityDamageEffect> m_ElectricityEffect;
    bool m_IsAnimating = false;
    bool m_StartEffect = false;
    bool m_EndEffect = false;
    TavixStudios::Velkar::Timeline::RisingEdge m_StartEdge;
    TavixStudios::Velkar::Timeline::RisingEdge m_EndEdge;
};
