/*
 * Turns boss and base events into banners: a state is opened, the text, icon and voice are set,
 * and BossSequence is left to time the rest. Boss banners are begun by callers, while base banners
 * follow a score event or a spawned road segment and share one delay timer. Boss and base banners
 * end in OnSequenceDone, which files the finish time under the current state for
 * HasActionFiredRecently. The introduction bypasses that step and reports straight to its caller.
 */
#include "game/enemies/announcements/InGameInfoPanel.h"

#include "core/events/GameEventDispatcher.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"
#include "game/enemies/ladder/BossData.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/run/modes/GameModeController.h"
#include "game/run/road/Segment.h"
#include "game/run/score/ScoreEvent.h"
#include "media/audio/AudioManager.h"
#include "platform/localization/Localization.h"
#include "platform/localization/service/ILocalizationService.h"
#include "presentation/effects/electricity/ElectricityPath.h"
#include "presentation/effects/text/TextOutline.h"
#include "presentation/timeline/effects/TimelineColorLerp.h"
#include "ui/widgets/text/BoundedText.h"

using namespace Engine;
using namespace TavixStudios::Velkar::VFX;
using TavixStudios::Velkar::GameEvents::GameEventDispatcher;

namespace {

constexpr float kDuckingPerSecond = 2.0f;

}  // namespace

ENGINE_CLASS(InGameInfoPanel, BossSequence);

// The optional references may be null, so ShowIcon, ShowText and BeginBaseDestroyedSequence test
// them first. The required ones are used without a test.
void InGameInfoPanel::Describe(Fields<InGameInfoPanel>& fields) {
    fields.Required("m_Text", &InGameInfoPanel::m_Text);
    fields.Required("m_RobotSprite", &InGameInfoPanel::m_RobotSprite);
    fields.Required("m_ElecticityController", &InGameInfoPanel::m_ElecticityController);
    fields.Required("m_BaseIncomingLocalizedKey", &InGameInfoPanel::m_BaseIncomingLocalizedKey);
    fields.Required("m_BaseDestroyedLocalizedKey", &InGameInfoPanel::m_BaseDestroyedLocalizedKey);
    fields.Optional("m_PortraitCapture", &InGameInfoPanel::m_PortraitCapture);
    fields.Optional("m_TextOutline", &InGameInfoPanel::m_TextOutline);
    fields.Optional("m_BossOutline", &InGameInfoPanel::m_BossOutline);
    fields.Optional("m_BaseDestroyedJingle", &InGameInfoPanel::m_BaseDestroyedJingle);
    fields.Optional("m_BackgroundLerpingPanels", &InGameInfoPanel::m_BackgroundLerpingPanels);
    fields.Optional("m_DelayBaseDestroyed", &InGameInfoPanel::m_DelayBaseDestroyed);
    fields.Optional("m_DelayBaseIncoming", &InGameInfoPanel::m_DelayBaseIncoming);
}

// The flag reads the opposite way to the method's name: true stops the colour change, as for the
// introduction and a destroyed base, and false lets it run, as for a boss or a detected base.
void InGameInfoPanel::ToggleBackgroundColorLerp(bool disable) {
    for (const auto& lerp : m_BackgroundLerpingPanels) lerp->SetOverrideDisable(disable);
}

void InGameInfoPanel::OnValidate() {
    BossSequence::OnValidate();
    Tavix::Localization::ValidateKey(m_BaseIncomingLocalizedKey);
    Tavix::Localization::ValidateKey(m_BaseDestroyedLocalizedKey);
}

void InGameInfoPanel::Awake() {
    // OnDestroy has to remove this same pair of object and method, or the dispatcher would go on
    // holding a handler for a panel that is gone.
    GameEventDispatcher::AddEventHandler<ScoreEvent>({this, &InGameInfoPanel::CheckForBaseDestroyed});
    const auto services = InGameServiceLocator::Instance();
    // Without the locator or the mode controller the panel still serves its callers, but no
    // segment can start the base warning.
    if (const auto modes = services ? services->GetService<GameModeController>() : nullptr) {
        modes->SegmentSpawned.Add(this, &InGameInfoPanel::OnSegmentSpawned);
    }
    BossSequence::Awake();
}

void InGameInfoPanel::OnDestroy() {
    GameEventDispatcher::RemoveEventHandler<ScoreEvent>({this, &InGameInfoPanel::CheckForBaseDestroyed});
    // A line still waiting out its delay must not be spoken for a destroyed panel.
    m_SFXDelayCoroutine.Stop();
}

void InGameInfoPanel::Update() {
    BossSequence::Update();
    // The wait before a base banner advances only here, so it moves with this component's own
    // updates.
    m_BasePanelDelayTimer.Update();
}

// Hidden before the callbacks, since one of them may begin the next banner.
void InGameInfoPanel::OnSequenceComplete() {
    GetGameObject()->SetActive(false);
    BossSequence::OnSequenceComplete();
}

// OnSequenceDone files the finish under the state set here, so a banner has to be opened before
// its sequence is begun.
void InGameInfoPanel::Open(eAnimationStates state, float endDelay) {
    Show();
    m_CurrentState = state;
    m_EndDelay = endDelay;
}

// The defeat flag changes the voice alone. Both cases run as BOSS_INCOMING, so
// HasActionFiredRecently for that state also answers for a banner that told of a defeat.
void InGameInfoPanel::BeginSequence(const std::string& bossName, const std::string& localizedKey,
                                    Action<> onSequenceComplete, bool overrideText, bool bossDefeated) {
    PlayBossSequence(bossName, localizedKey, bossDefeated ? DEFEATED_SFX_KEY : INCOMING_SFX_KEY, onSequenceComplete,
                     0.0f);
    // With the override, a name such as "Big Tom" is shown as "BIG TOM" and no phrase is looked
    // up. Otherwise the localized name, in capitals, fills the localized phrase.
    if (overrideText) {
        ShowText(Strings::ToUpper(bossName));
    } else {
        ShowLocalizedText(localizedKey, Strings::ToUpper(BossData::LocalizedNameOf(bossName)));
    }
}

void InGameInfoPanel::BeginSequence(const std::string& bossName, const std::string& localizedKey,
                                    Action<> onSequenceComplete, float delay) {
    // The text and the icon are set at once; the delay goes to the voice and to the base sequence.
    PlayBossSequence(bossName, localizedKey, INCOMING_SFX_KEY, onSequenceComplete, delay);
    ShowLocalizedText(localizedKey, Strings::ToUpper(BossData::LocalizedNameOf(bossName)));
}

void InGameInfoPanel::PlayBossSequence(const std::string& bossName, const std::string& localizedKey,
                                       std::string_view voice, Action<> onSequenceComplete, float delay) {
    Open(eAnimationStates::BOSS_INCOMING, END_DELAY);
    m_OnIntroSequenceStart();
    m_ElecticityController->SetEnabled(true);
    ToggleBackgroundColorLerp(false);
    // The boss's name is spoken first and the word after it. The default for the last argument
    // makes that word depend on the name's own clip, unlike in the introduction.
    Speak(delay, VoiceOf(DROSK_SFX_FORMAT, bossName), voice);
    ShowIcon(InGameRenderTexture::eIconType::BOSS);

    // The callback passed to the base is taken by OnSequenceDone, which does the bookkeeping, so
    // the caller's own is added to the event directly.
    m_OnSequenceComplete.Add(onSequenceComplete);
    BossSequence::BeginSequence(bossName, localizedKey, {this, &InGameInfoPanel::OnSequenceDone}, delay);
}

void InGameInfoPanel::BeginIntroductionSequence(const std::string& bossName, const std::string& text,
                                                Action<> onSequenceComplete, float delay) {
    Open(eAnimationStates::BOSS_INTRO, END_DELAY);
    m_ElecticityController->SetEnabled(false);
    ToggleBackgroundColorLerp(true);
    // The name is said even where the word before it is missing.
    Speak(delay, DEFEAT_SFX_KEY, VoiceOf(DROSK_SFX_FORMAT, bossName), false);
    ShowIcon(InGameRenderTexture::eIconType::BOSS);
    ShowText(Strings::ToUpper(text));
    // The caller's callback goes to the base unwrapped, so OnSequenceDone does not run and
    // CurrentState stays BOSS_INTRO until another banner changes it.
    BossSequence::BeginSequence(bossName, text, onSequenceComplete, delay);
}

void InGameInfoPanel::CheckForBaseDestroyed(const ScoreEvent& scoreEvent) {
    if (scoreEvent.Type != eScoreType::BASE_DESTROY) return;
    // Opened before the wait, so CurrentState already tells of the destroyed base while the delay
    // runs. BeginBaseDestroyedSequence opens again because it is public and can be called without
    // this step.
    Open(eAnimationStates::BASE_DESTROYED, 0.0f);
    AfterBaseDelay(m_DelayBaseDestroyed, &InGameInfoPanel::BeginBaseDestroyedSequence);
}

void InGameInfoPanel::OnSegmentSpawned(int, Ref<Segment> segment, Ref<GameObject>) {
    // Only the entry segment of a base counts, so the segments that follow it raise no further
    // banner.
    if (segment->m_Biome != eBiomeId::BASE || segment->m_TransitionType != eTransitionState::ENTRY) return;
    // The timer that ends the wait is advanced by this panel's Update, so the panel is brought up
    // first. The state changes only when the banner itself begins.
    Show();
    AfterBaseDelay(m_DelayBaseIncoming, &InGameInfoPanel::BeginBaseIncomingSequence);
}

void InGameInfoPanel::AfterBaseDelay(float delay, void (InGameInfoPanel::*begin)()) {
    if (delay <= 0.0f) return (this->*begin)();
    // Both kinds of base banner share this timer. Without the clearing, the handlers of earlier
    // waits would run again beside the new one.
    m_BasePanelDelayTimer.m_OnDone.Clear();
    m_BasePanelDelayTimer.m_OnDone.Add(this, begin);
    m_BasePanelDelayTimer.Start(delay);
}

void InGameInfoPanel::BeginBaseIncomingSequence() {
    Open(eAnimationStates::BASE_DETECTED, END_DELAY);
    // Announced directly rather than through Speak, since any wait was already spent in
    // AfterBaseDelay.
    Announce(BASE_INCOMING_SFX, {});
    ToggleBackgroundColorLerp(false);
    PlayBaseSequence(m_BaseIncomingLocalizedKey);
}

void InGameInfoPanel::BeginBaseDestroyedSequence() {
    Open(eAnimationStates::BASE_DESTROYED, 0.0f);
    const auto audio = AudioManager::Instance();
    // The voice is held back by 0.7 seconds, so the jingle started below is heard before it.
    if (const auto voice = AudioManager::FindSFX(BASE_DESTROYED_SFX)) audio->PlaySFX(voice, BASE_DESTROYED_VOC_DELAY);
    // Ducking lowers the music, so it is skipped when effects are muted or at zero volume: the
    // music would otherwise dip for a jingle that cannot be heard.
    if (m_BaseDestroyedJingle && !audio->IsSFXMuted() && audio->SFXVolume() > 0.0f) {
        audio->PlaySFXWithMusicDucking(m_BaseDestroyedJingle, MUSIC_DUCKING_VOLUME, kDuckingPerSecond);
    }
    ToggleBackgroundColorLerp(true);
    PlayBaseSequence(m_BaseDestroyedLocalizedKey);
}

// No caller's callback takes part here. Whoever waits for a base banner learns of its end through
// m_OnSequenceEnd.
void InGameInfoPanel::PlayBaseSequence(const std::string& localizedKey) {
    m_ElecticityController->SetEnabled(true);
    ShowIcon(InGameRenderTexture::eIconType::DROSK_LOGO);
    ShowLocalizedText(localizedKey, {});
    BossSequence::BeginSequence({}, localizedKey, {this, &InGameInfoPanel::OnSequenceDone}, 0.0f);
}

void InGameInfoPanel::OnSequenceDone() {
    m_ElecticityController->SetEnabled(false);
    // The event is emptied before it is raised, so a handler that subscribes again meanwhile is
    // kept for the next banner. CurrentState still names the ending banner while the handlers run.
    std::exchange(m_OnSequenceEnd, {}).Raise();
    m_TimeSinceActionFired[m_CurrentState] = Time::GameTime();
    m_CurrentState = eAnimationStates::NONE;
}

bool InGameInfoPanel::HasActionFiredRecently(eAnimationStates stateToCheck, float animationAcceptedWaitTime) const {
    const auto finish = m_TimeSinceActionFired.find(stateToCheck);
    // A kind that has not finished yet has no entry and gives false. The limit is inclusive: after
    // a finish at 12 seconds with a window of 5, the answer is true at 17 and false just after.
    return finish != m_TimeSinceActionFired.end() && Time::GameTime() - finish->second <= animationAcceptedWaitTime;
}

void InGameInfoPanel::ShowIcon(InGameRenderTexture::eIconType icon) {
    if (!m_PortraitCapture) return;
    m_RobotSprite->GetMesh().SetUVs(m_PortraitCapture->GetIconUV(icon));
    m_RobotSprite->GetTransform()->SetLocalScale(m_PortraitCapture->GetIconSize(icon));
    // The outline is drawn last because it has to follow the new icon and its size.
    if (m_BossOutline) m_BossOutline->Render();
}

void InGameInfoPanel::ShowText(const std::string& text) {
    m_Text->UpdateText(text);
    if (m_TextOutline) m_TextOutline->Render();
}

void InGameInfoPanel::ShowLocalizedText(const std::string& localizedKey, const std::string& argument) {
    // With no localization service the banner keeps the text it had.
    if (Tavix::Localization::Services::ILocalizationService::Find()) {
        ShowText(Format(Tavix::Localization::GetText(localizedKey), argument));
    }
}

void InGameInfoPanel::Speak(float delay, std::string_view first, std::string_view second, bool secondNeedsFirst) {
    // A line still pending from an earlier banner is dropped, so it cannot speak over this one.
    m_SFXDelayCoroutine.Stop();
    m_SFXDelayCoroutine =
        StoppableCoroutine(this, SpeakAfter(delay, std::string(first), std::string(second), secondNeedsFirst));
}

// The clip names are owned strings because they must outlive the wait. A view could point at a
// temporary that is gone when the coroutine resumes.
Routine InGameInfoPanel::SpeakAfter(float delay, std::string first, std::string second, bool secondNeedsFirst) {
    co_await WaitForSeconds(delay);
    Announce(first, second, secondNeedsFirst);
}
