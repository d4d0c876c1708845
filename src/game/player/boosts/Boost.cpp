/*
 * Runs the life of one collected power-up: its timer, its visual on the hero and its looping
 * sound. The pickup's kind selects a row of one table, which gives both the flag and the list of
 * durations. StartBoostEffect sets the timer going, UpdateBoost advances it, and both ways of
 * ending, by time or by force, meet in OnBoostFinished, which raises the done flag that
 * BoostController polls.
 */
#include "game/player/boosts/Boost.h"

#include "engine/audio/AudioClip.h"
#include "game/player/boosts/BoostDataManager.h"
#include "game/player/boosts/PlayerBoostVisual.h"
#include "media/audio/AudioManager.h"

using namespace Engine;

namespace {

using Tuning = BoostConfig::sBoostConfig;

struct Kind {
    ePickup pickup;
    Boost::eType type;
    // Points to the member that holds this kind's durations by level, so that the table need not
    // read the configuration itself.
    std::vector<float> Tuning::*durations;
};

constexpr Kind kKinds[] = {
    {ePickup::MAGNET_PICKUP, Boost::eType::MAGNET, &Tuning::MagnetDuration},
    {ePickup::SHIELD_PICKUP, Boost::eType::SHIELD, &Tuning::ShieldDuration},
    {ePickup::HOMING_PICKUP, Boost::eType::HOMING, &Tuning::HomingDuration},
    {ePickup::TRI_SHOT_PICKUP, Boost::eType::TRI_SHOT, &Tuning::TriShotDuration},
    {ePickup::LASER_PICKUP, Boost::eType::LASER, &Tuning::LaserDuration},
    {ePickup::SCORE_PICKUP, Boost::eType::SCORE, &Tuning::ScoreDuration},
    {ePickup::DAMAGE_PICKUP, Boost::eType::DAMAGE, &Tuning::DamageDuration},
};

// A kind without a row, such as REPAIR_PICKUP, makes BoostType and Duration throw. A new timed
// power-up therefore needs a row here.
const Kind& KindOf(ePickup pickup) {
    const Kind* kind = std::ranges::find(kKinds, pickup, &Kind::pickup);
    if (kind == std::end(kKinds)) throw InvalidOperation(fmt::format("{} is no timed power-up.", pickup));
    return *kind;
}

}  // namespace

ENGINE_CLASS(Boost, Pickup);

void Boost::Describe(Fields<Boost>& fields) {
    fields.Optional("m_StartSFX", &Boost::m_StartSFX);
    fields.Optional("m_LoopSFX", &Boost::m_LoopSFX);
    fields.Optional("m_EndSFX", &Boost::m_EndSFX);
}

Boost::eType Boost::BoostType() const {
    return KindOf(PickupType()).type;
}

// The level and the list are read at each call, so an upgrade counts from the next start or
// refresh. With durations {0, 5, 8}, level 1 gives 5 seconds and level 4 gives 8.
float Boost::Duration() const {
    return BoostDataManager::Instance()->AtLevel(BoostConfig::Get().*KindOf(PickupType()).durations, PickupType());
}

void Boost::StartBoostEffect(Ref<PlayerBoostVisual> visual, eType activeBoosts) {
    m_PlayerVisual = visual;
    if (visual) {
        visual->InitializeVisual(m_EffectScale);
        visual->StartVisual();
    }
    // Cleared on each start, because a done flag left from an earlier run would make the
    // controller end the effect at its next update.
    m_IsEffectDone = false;
    m_DurationTimer.Start(Duration());
    OnBoostStarted(activeBoosts);
}

void Boost::UpdateBoost() {
    if (!m_DurationTimer.IsStarted()) return;
    m_DurationTimer.Update();
    if (m_PlayerVisual) m_PlayerVisual->UpdateVisual(RemainingTime());
    if (m_DurationTimer.IsDone()) OnBoostFinished();
}

// Neither the sound nor OnBoostStarted is run again; only the time and the visual start over.
void Boost::RefreshBoost() {
    m_DurationTimer.Start(Duration());
    if (m_PlayerVisual) m_PlayerVisual->RefreshVisual();
}

void Boost::ForceEndBoost() {
    m_IsEffectDone = true;
    m_DurationTimer.Stop();
    OnBoostFinished();
}

void Boost::OnBoostFinished() {
    m_IsEffectDone = true;
    AudioManager::Instance()->StopLoopingSFX(GetLoopingEffectKey(), false);
    if (m_PlayerVisual) m_PlayerVisual->StopVisual(1.0f);
}

void Boost::PlayLoop(Clip start, Clip loop, Clip end) {
    const Ref<AudioManager> audio = AudioManager::Instance();
    // The key is the same for the whole life of the object, so the old loop has to go before a new
    // one is registered under it. Without a loop clip nothing is played, not even the start and
    // end clips.
    audio->RemoveLoopingSFX(GetLoopingEffectKey());
    if (loop) audio->PlayLoopingSFX(GetLoopingEffectKey(), start, loop, end, 1.0f, false);
}

std::string Boost::GetLoopingEffectKey() const {
    return fmt::format("{}_{}", ClassName(), InstanceId());
}
