/*
 * Shows one boss of the list as texts, a portrait, crates and a timeline for its state. Initialize
 * takes the boss and chooses the state to display, and UpdateVisuals turns both into what is seen.
 * The two sequences play a change of state instead: they keep a callback, set the colours and
 * start a transition. Update then watches the flag that the transition keys, and SequenceComplete
 * runs the callback when it drops. The displayed state is kept apart from the boss's own, so a
 * panel can lag behind while a change waits to be shown.
 */
#include "game/meta/progression/bosslist/BossLeaderboardPanel.h"

#include "engine/animation/timeline/TimelineDirector.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "game/foundation/configs/ConfigLoader.h"
#include "game/run/score/ScoreConfig.h"
#include "presentation/effects/text/TextOutline.h"
#include "presentation/ramps/MultiColorRampInitilizer.h"
#include "presentation/sprites/TavixSprite.h"
#include "presentation/timeline/effects/TimelineColorLerp.h"
#include "ui/widgets/text/BoundedText.h"

using namespace Engine;

namespace TavixStudios::Velkar::BossLeaderboard {

ENGINE_CLASS(BossLeaderboardPanel, Component);

void BossLeaderboardPanel::ColorLerpInfo::Describe(Fields<ColorLerpInfo>& fields) {
    fields.Required("ColorLerp", &ColorLerpInfo::ColorLerp);
    fields.Required("InactiveColor", &ColorLerpInfo::InactiveColor);
    fields.Required("ActiveColor", &ColorLerpInfo::ActiveColor);
    fields.Required("DefeatedColor", &ColorLerpInfo::DefeatedColor);
}

void BossLeaderboardPanel::ColorLerpInfo::SetLerp(Color start, Color end) const {
    if (!ColorLerp) return;
    ColorLerp->SetStartColor(start);
    ColorLerp->SetEndColor(end);
}

void BossLeaderboardPanel::Describe(Fields<BossLeaderboardPanel>& fields) {
    fields.Required("m_Director", &BossLeaderboardPanel::m_Director);
    fields.Required("m_InactiveState", &BossLeaderboardPanel::m_InactiveState);
    fields.Required("m_ActiveState", &BossLeaderboardPanel::m_ActiveState);
    fields.Required("m_DefeatedState", &BossLeaderboardPanel::m_DefeatedState);
    fields.Required("m_ToDefeatedState", &BossLeaderboardPanel::m_ToDefeatedState);
    fields.Required("m_ToDefeatedTransition", &BossLeaderboardPanel::m_ToDefeatedTransition);
    fields.Required("m_ToNextActiveTransition", &BossLeaderboardPanel::m_ToNextActiveTransition);
    fields.Optional("m_Animating", &BossLeaderboardPanel::m_Animating);
    fields.Required("m_Portrait", &BossLeaderboardPanel::m_Portrait);
    fields.Required("m_BossName", &BossLeaderboardPanel::m_BossName);
    fields.Required("m_Points", &BossLeaderboardPanel::m_Points);
    fields.Required("m_Quote", &BossLeaderboardPanel::m_Quote);
    fields.Required("m_FullSizeQuote", &BossLeaderboardPanel::m_FullSizeQuote);
    fields.Optional("m_BossNameOutline", &BossLeaderboardPanel::m_BossNameOutline);
    fields.Optional("m_QuoteOutline", &BossLeaderboardPanel::m_QuoteOutline);
    fields.Optional("m_ColorLerps", &BossLeaderboardPanel::m_ColorLerps);
    fields.Optional("m_RampInitializer", &BossLeaderboardPanel::m_RampInitializer);
    fields.Optional("m_CrateSpriteA", &BossLeaderboardPanel::m_CrateSpriteA);
    fields.Optional("m_CrateSpriteB", &BossLeaderboardPanel::m_CrateSpriteB);
    fields.Optional("m_CrateSpriteC", &BossLeaderboardPanel::m_CrateSpriteC);
    fields.Optional("m_CrateLogoSprite", &BossLeaderboardPanel::m_CrateLogoSprite);
    fields.Optional("m_CrateGlowSprite", &BossLeaderboardPanel::m_CrateGlowSprite);
}

void BossLeaderboardPanel::OnValidate() {
    for (const auto& timeline : {m_InactiveState, m_ActiveState, m_DefeatedState, m_ToDefeatedState,
                                 m_ToDefeatedTransition, m_ToNextActiveTransition}) {
        if (timeline) timeline->Validate(GetTransform());
    }
}

void BossLeaderboardPanel::Initialize(std::shared_ptr<BossData> bossData, bool showPreviousState) {
    m_Data = std::move(bossData);
    // bossData must not be null, because its state is read here, before UpdateVisuals makes its
    // own check.
    m_DisplayState = showPreviousState ? m_Data->PreviousState() : m_Data->State();
    UpdateVisuals();
}

void BossLeaderboardPanel::UpdateDisplayState(eBossState displayState) {
    m_DisplayState = displayState;
    UpdateVisuals();
}

void BossLeaderboardPanel::UpdateVisuals() {
    // Without a boss, UpdateDisplayState only stores the state, and nothing is drawn.
    if (!m_Data) return;
    // The sprite is chosen by BossName, while the label shows the localised name: a boss named Rex
    // needs a sprite called Rex_Portrait.
    m_Portrait->SwitchSprite(Format(PORTRAIT_SPRITE_FORMAT, m_Data->BossName()));
    m_BossName->UpdateText(Strings::ToUpper(m_Data->LocalizedBossName()));
    if (m_BossNameOutline) m_BossNameOutline->Render();

    // The short quote leaves room for what a boss who has been met shows.
    const bool isMet = m_Data->State() != eBossState::INACTIVE;
    // This follows the boss's own state and not m_DisplayState, so a boss who is already active
    // but still shown as inactive has the short quote before the transition starts.
    m_Quote->GetGameObject()->SetActive(isMet);
    m_FullSizeQuote->GetGameObject()->SetActive(!isMet);
    (isMet ? m_Quote : m_FullSizeQuote)->UpdateText(Strings::ToUpper(m_Data->LocalizedQuoteText()));
    if (m_QuoteOutline) m_QuoteOutline->Render();
    m_Points->UpdateText(ToText(ConfigLoader::Instance()->GetScoreConfig()->ToShownPoints(m_Data->Points()), "#"));

    // In each case the colours are set first, because Play evaluates the timeline at once and
    // would otherwise show the colours left by the previous look.
    switch (m_DisplayState) {
        case eBossState::DEFEATED:
            SetupDefeatedColorLerp();
            Play(m_DefeatedState);
            break;
        case eBossState::ACTIVE:
            SetupActiveColorLerp();
            Play(m_ActiveState);
            break;
        case eBossState::INACTIVE:
            SetupInactiveColorLerp();
            Play(m_InactiveState);
            break;
    }
    UpdateCrateVisuals(false);
    if (m_RampInitializer) m_RampInitializer->SetProfile(m_Data->BossName(), true);
}

// Opens the crates by force, since m_DisplayState need not be DEFEATED yet. That field is left
// alone, so a later UpdateVisuals goes back to the look it names.
void BossLeaderboardPanel::SetPreDefeatedState() {
    UpdateCrateVisuals(true);
    SetupDefeatedColorLerp();
    Play(m_ToDefeatedState);
}

void BossLeaderboardPanel::PlayDefeatedSequence(Action<> onDone) {
    // Replaces a callback that is still waiting from an earlier sequence; the replaced one does
    // not run.
    m_TimelineSequenceComplete = onDone;
    SetupDefeatedColorLerp();
    Play(m_ToDefeatedTransition);
}

void BossLeaderboardPanel::PlayNextActiveSequence(Action<> onDone) {
    m_TimelineSequenceComplete = onDone;
    SetupActiveColorLerp();
    Play(m_ToNextActiveTransition);
}

void BossLeaderboardPanel::SetupInactiveColorLerp() {
    // Both ends get the same colour, so the tracks stay at it wherever the timeline stands.
    for (const ColorLerpInfo& info : m_ColorLerps) info.SetLerp(info.InactiveColor, info.InactiveColor);
}

void BossLeaderboardPanel::SetupActiveColorLerp() {
    // The steady active look and the transition into it share this pair: the blend starts at the
    // inactive colour and ends at the active one.
    for (const ColorLerpInfo& info : m_ColorLerps) info.SetLerp(info.InactiveColor, info.ActiveColor);
}

void BossLeaderboardPanel::SetupDefeatedColorLerp() {
    // Used by the beaten look, the look just before it and the transition between them, so all
    // three blend between the same two colours.
    for (const ColorLerpInfo& info : m_ColorLerps) info.SetLerp(info.ActiveColor, info.DefeatedColor);
}

void BossLeaderboardPanel::Play(Ref<TimelineAsset> timeline) {
    if (!m_Director || !timeline) return;
    m_Director->Play(timeline, DirectorWrapMode::Hold);
    m_Director->Evaluate();  // an entry that is out of the list's view gets no updates
    RenderOutlines(true);
}

// A transition has ended once the flag that it keys has dropped.
void BossLeaderboardPanel::Update() {
    // Only the fall of the flag counts. While it is up neither branch runs; in the first frame
    // that finds it down, m_WasAnimating is still true and the sequence completes; in the next
    // both are false. A transition therefore has to raise the flag for at least one Update, or its
    // callback is not called.
    if (m_WasAnimating && !m_Animating) {
        SequenceComplete();
    } else if (!m_Animating && !m_Director->IsPlaying()) {
        RenderOutlines(false);  // a steady look is shown at once
    }
    m_WasAnimating = m_Animating;
}

void BossLeaderboardPanel::SequenceComplete() {
    // The field is cleared before the callback runs, so a callback that starts another sequence on
    // this panel can store its own without losing it.
    if (m_TimelineSequenceComplete) std::exchange(m_TimelineSequenceComplete, nullptr)();
    RenderOutlines(false);
}

void BossLeaderboardPanel::RenderOutlines(bool everyFrame) {
    for (const Ref<TextOutline>& outline : {m_BossNameOutline, m_QuoteOutline}) {
        // Update calls this in each frame of a steady look, so the setter is used only when the
        // mode really changes.
        if (outline && outline->RenderOnUpdate() != everyFrame) outline->SetRenderOnUpdate(everyFrame);
    }
}

void BossLeaderboardPanel::UpdateCrateVisuals(bool forcedOpened) {
    // Other states leave the sprites as they are. This class has no way back to closed crates, so
    // a panel that has opened them keeps them open.
    if (!forcedOpened && m_DisplayState != eBossState::DEFEATED) return;
    const std::pair<Ref<TavixSprite>, const char*> opened[] = {{m_CrateSpriteA, OPENED_CRATE_SPRITE_A},
                                                               {m_CrateSpriteB, OPENED_CRATE_SPRITE_B},
                                                               {m_CrateSpriteC, OPENED_CRATE_SPRITE_C},
                                                               {m_CrateLogoSprite, OPENED_CRATE_SPRITE_LOGO}};
    for (const auto& [sprite, name] : opened) {
        if (sprite) sprite->SwitchSprite(name);
    }
    if (m_CrateGlowSprite) m_CrateGlowSprite->GetGameObject()->SetActive(false);
}

}  // namespace TavixStudios::Velkar::BossLeaderboard
