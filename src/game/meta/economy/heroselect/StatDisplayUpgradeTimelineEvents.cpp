/*
 * Polls booleans that a timeline drives and acts in the frame where one of them rises. Both
 * components have a master flag: while it is false, Update does nothing but reset the stored
 * edges, so the next run starts fresh. One component passes its edges on as events, and the other
 * uses them to enable and disable an electricity effect.
 */
#include "game/meta/economy/heroselect/StatDisplayUpgradeTimelineEvents.h"

#include "presentation/effects/electricity/ElectricityDamageEffect.h"

using namespace Engine;
using namespace TavixStudios::Velkar::VFX;

ENGINE_CLASS(StatDisplayUpgradeTimelineEvents, Component);
ENGINE_CLASS(TimelineCrawlingElectricity, Component);

void StatDisplayUpgradeTimelineEvents::Describe(Fields<StatDisplayUpgradeTimelineEvents>& fields) {
    fields.Optional("m_SequenceStarted", &StatDisplayUpgradeTimelineEvents::m_SequenceStarted);
    fields.Optional("m_SequenceEnded", &StatDisplayUpgradeTimelineEvents::m_SequenceEnded);
    fields.Optional("m_UpdateLevel", &StatDisplayUpgradeTimelineEvents::m_UpdateLevel);
    fields.Optional("m_FadeInStats", &StatDisplayUpgradeTimelineEvents::m_FadeInStats);
    fields.Optional("m_UpdateBlasterStat", &StatDisplayUpgradeTimelineEvents::m_UpdateBlasterStat);
    fields.Optional("m_UpdateArmourStat", &StatDisplayUpgradeTimelineEvents::m_UpdateArmourStat);
}

void StatDisplayUpgradeTimelineEvents::Update() {
    if (!m_SequenceStarted) return ResetSequence();

    // Entry n is paired with m_Edges[n], so the two must keep the same length. The order also
    // decides which event is raised first when several flags rise in one frame, with the start
    // ahead of the end. Events are held by reference, so Raise reaches the real subscribers.
    const std::pair<bool, const Event<>&> flags[] = {{m_SequenceStarted, OnSequenceStarted},
                                                     {m_SequenceEnded, OnSequenceEnded},
                                                     {m_UpdateLevel, OnUpdateLevel},
                                                     {m_FadeInStats, OnFadeInStats},
                                                     {m_UpdateBlasterStat, OnUpdateBlasterStat},
                                                     {m_UpdateArmourStat, OnUpdateArmourStat}};
    for (size_t index = 0; index < m_Edges.size(); ++index) {
        if (m_Edges[index].HasRisen(flags[index].first)) flags[index].second.Raise();
    }
}

void TimelineCrawlingElectricity::Describe(Fields<TimelineCrawlingElectricity>& fields) {
    fields.Required("m_ElectricityEffect", &TimelineCrawlingElectricity::m_ElectricityEffect);
    fields.Optional("m_IsAnimating", &TimelineCrawlingElectricity::m_IsAnimating);
    fields.Optional("m_StartEffect", &TimelineCrawlingElectricity::m_StartEffect);
    fields.Optional("m_EndEffect", &TimelineCrawlingElectricity::m_EndEffect);
}

void TimelineCrawlingElectricity::Update() {
    if (!m_IsAnimating) return ResetSequence();
    if (m_StartEdge.HasRisen(m_StartEffect)) m_ElectricityEffect->SetEnabled(true);
    // Tested after the start flag, so if both rise in one frame the effect ends up disabled.
    if (m_EndEdge.HasRisen(m_EndEffect)) m_ElectricityEffect->SetEnabled(false);
}
