/*
 * Stages the opening of a crate over the navigation bar's counters. SetInitialValues gives the
 * balances to start from, and StartRewardSequence then builds the crate and its icons and enters
 * the first state. The states carry the sequence on, Skip cuts them short, and each finished icon
 * adds its reward to a counter. CompleteSequence settles the balances and raises SequenceComplete,
 * whose handler may start the next crate at once. The balances are carried over from one crate to
 * the next.
 */
#include "game/meta/economy/crates/CrateRewardContext.h"

#include "core/animation/TavixAnimator.h"
#include "engine/animation/timeline/TimelineDirector.h"
#include "engine/render/particles/ParticleSystem.h"
#include "game/enemies/ladder/BossDataManager.h"
#include "game/meta/economy/counters/CurrencyCounter.h"
#include "game/meta/economy/crates/FreeCrateCurrencyRewardIcon.h"
#include "game/meta/economy/crates/states/CrateRewardState.h"
#include "game/meta/navigation/NavBarUI.h"
#include "game/meta/navigation/PersistentObjectManager.h"
#include "game/meta/progression/events/EventManager.h"
#include "persistence/save/SaveManager.h"
#include "platform/localization/service/ILocalizationService.h"
#include "presentation/ramps/MultiColorRampInitilizer.h"
#include "presentation/timeline/effects/TimelineFade.h"
#include "ui/flow/screens/FlowManager.h"
#include "ui/widgets/buttons/UIButton.h"
#include "ui/widgets/localized/LocalizedText.h"

using namespace Engine;
using TavixStudios::TavixAnimations::TavixAnimator;

ENGINE_CLASS(CrateRewardContext, Context);

namespace {

Ref<CurrencyCounter> CounterOf(eCurrencies currency) {
    return PersistentObjectManager::Instance()->PersistentNavBarUI()->GetCounter(currency);
}

void SetCountersAnimate(bool animate) {
    // Unlike CounterOf, this may be called when there is no PersistentObjectManager, and then does
    // nothing.
    if (PersistentObjectManager::IsInstanceNull()) return;
    for (const eCurrencies currency : EnumValues<eCurrencies>()) CounterOf(currency)->SetAnimateCounter(animate);
}

}  // namespace

void CrateRewardContext::Describe(Fields<CrateRewardContext>& fields) {
    fields.Required("m_CrateAnimator", &CrateRewardContext::m_CrateAnimator);
    fields.Required("m_PlatformAnimator", &CrateRewardContext::m_PlatformAnimator);
    fields.Optional("m_CrateFade", &CrateRewardContext::m_CrateFade);
    fields.Required("m_RewardText", &CrateRewardContext::m_RewardText);
    fields.Required("m_Subtitle", &CrateRewardContext::m_Subtitle);
    fields.Optional("m_CrateColorRamp", &CrateRewardContext::m_CrateColorRamp);
    fields.Required("m_HardCurrencyIcon", &CrateRewardContext::m_HardCurrencyIcon);
    fields.Required("m_SoftCurrencyIcon", &CrateRewardContext::m_SoftCurrencyIcon);
    fields.Required("m_FuelIcon", &CrateRewardContext::m_FuelIcon);
    fields.Required("m_HardCurrencyParticle", &CrateRewardContext::m_HardCurrencyParticle);
    fields.Required("m_SoftCurrencyParticle", &CrateRewardContext::m_SoftCurrencyParticle);
    fields.Required("m_FuelParticle", &CrateRewardContext::m_FuelParticle);
    fields.Required("m_LeftRevealExtent", &CrateRewardContext::m_LeftRevealExtent);
    fields.Required("m_RightRevealExtent", &CrateRewardContext::m_RightRevealExtent);
    fields.Optional("m_SkipButton", &CrateRewardContext::m_SkipButton);
    fields.Required("m_FreeCratePrefab", &CrateRewardContext::m_FreeCratePrefab);
    fields.Required("m_DroskCratePrefab", &CrateRewardContext::m_DroskCratePrefab);
}

void CrateRewardContext::Awake() {
    Context::Awake();
    if (m_SkipButton) m_SkipButton->ButtonFiredResponse.Add(this, &CrateRewardContext::Skip);
    // The back button behaves just like the skip button.
    FlowManager::Instance()->SetOnBackButtonPressed({this, &CrateRewardContext::Skip});
    // Both resting positions must be read before ShowCrate moves the objects, because every later
    // placement is measured from them.
    m_InitialCratePosition = m_CrateAnimator->GetTransform()->LocalPosition();
    m_InitialPlatformPosition = m_PlatformAnimator->GetTransform()->LocalPosition();
    ShowCrate(false);
}

void CrateRewardContext::OnDestroy() {
    // Another screen may have installed its own back handler since Awake, and that one must stay.
    // The FlowManager itself may already be gone.
    if (!FlowManager::IsInstanceNull() && FlowManager::Instance()->OnBackButtonPressed().IsOwnedBy(this)) {
        FlowManager::Instance()->SetOnBackButtonPressed(nullptr);
    }
    Context::OnDestroy();
}

void CrateRewardContext::SetInitialValues(const sRewardInfo& initialValues) {
    m_InitialAmountForCurrentCrate = initialValues;
    // Forcing the amounts bypasses the updater, so the counters show these balances and not
    // whatever the player's funds hold by now.
    for (const eCurrencies currency : EnumValues<eCurrencies>())
        CounterOf(currency)->ForceAmount(initialValues.Total(currency));
}

void CrateRewardContext::StartRewardSequence(const sRewardInfo& rewardInfo, VisualType visual, int eventTier) {
    // While this is off, a balance change is written at once and does not start a count of its
    // own. The icons still animate, as AnimateTo does not look at this flag.
    SetCountersAnimate(false);
    m_RewardInfo = rewardInfo;
    m_CrateVisual = visual;
    // The crate is replaced before it is hidden, since hiding moves whichever animator is current.
    // In the other order the new crate would stay at its local zero.
    BuildCrate(eventTier);
    ShowCrate(false);  // the reveal brings it in from above
    BuildRewardIcons();
    SetCurrentState(eCrateRewardStateId::INTRO_STATE);
    ShowTitle();
}

// The looks differ only by their colours, so a crate without a ramp to paint it keeps the one it has.
void CrateRewardContext::BuildCrate(int eventTier) {
    if (!m_CrateColorRamp) return;
    const std::string look = EnumName(m_CrateVisual);
    // The parent is reached through the old crate, so it has to be fetched before that crate is
    // destroyed.
    const Ref<Transform> parent = m_CrateAnimator->GetTransform()->Parent();
    Destroy(m_CrateAnimator->GetGameObject());
    const Ref<GameObject> crate =
        Instantiate(m_CrateVisual == VisualType::DROSK ? m_DroskCratePrefab : m_FreeCratePrefab, parent);
    crate->GetTransform()->SetLocalScale(Vectors::One);
    crate->GetTransform()->SetLocalPosition(Vectors::Zero);
    m_CrateAnimator = crate->GetComponent<TavixAnimator>();

    // The new crate's transform must be bound in each state's timeline. A LUCKY crate takes the
    // track "LUCKY" if there is one and "NORMAL" if not; with neither, the binding stays as it is.
    // Every state of this context has to be a CrateRewardState.
    for (const Ref<State>& state : m_States) {
        const Ref<TimelineDirector> director = state.As<CrateRewardState>()->Timeline();
        if (!director) continue;
        const TimelineTrack* track = director->Timeline()->FindTrack(look);
        if (!track) track = director->Timeline()->FindTrack("NORMAL");
        if (track) director->Bind(*track, crate->GetTransform());
    }
    // The old crate's sprites went with it, so the fade has to collect those of the new one.
    if (m_CrateFade) m_CrateFade->FindAllSpritesInChildren();
    m_CrateColorRamp->SetProfile(ColorProfile(eventTier), true);
}

std::string CrateRewardContext::ColorProfile(int eventTier) const {
    const std::string* name = m_CrateVisualDict.Find(m_CrateVisual);
    if (!name) return "";
    // Tiers count from 0 here and from 1 in the profile names, so tier 2 fills in 3.
    if (m_CrateVisual == VisualType::EVENT) return Format(*name, eventTier + 1);
    if (m_CrateVisual == VisualType::DROSK) {
        // The name is completed with the saved key of the last defeated boss, or with an empty
        // string when none is saved.
        return Format(*name, SaveManager::Instance()->Load(BossDataManager::LAST_DEFEATED_BOSS_KEY, ""));
    }
    return *name;
}

void CrateRewardContext::BuildRewardIcons() {
    m_RewardIcons.clear();
    // All three icons are reset, which clears what the previous crate left on them, but only those
    // with a reward above zero join the list. The bonus is not part of that test.
    const auto offer = [this](Icon icon, int reward, int bonus) {
        icon->KillSequence();
        icon->SetRewardAmount(reward);
        icon->SetBonusAmount(bonus);
        if (reward > 0) m_RewardIcons.push_back(icon);
    };
    // The order of these calls is the order on stage, from left to right.
    offer(m_FuelIcon, m_RewardInfo.Fuel, 0);
    offer(m_SoftCurrencyIcon, m_RewardInfo.SoftCurrency, m_RewardInfo.SoftCurrencyBonus);
    offer(m_HardCurrencyIcon, m_RewardInfo.HardCurrency, m_RewardInfo.HardCurrencyBonus);

    // One stands in the middle, two halfway out, and three reach the extents.
    const Vector3 centre = Vectors::WithX(m_RightRevealExtent->Position(), 0);
    // Dividing as float keeps the half. Three icons have a middle index of 1 and sides -1, 0 and
    // 1; two have 0.5 and sides -0.5 and 0.5; one has side 0. The size of the side is the share of
    // the way from the centre to the extent.
    const float middleIndex = static_cast<float>(std::ssize(m_RewardIcons) - 1) / 2;
    for (int index = 0; index < std::ssize(m_RewardIcons); ++index) {
        const float side = static_cast<float>(index) - middleIndex;
        const Vector3 extent = (side < 0 ? m_LeftRevealExtent : m_RightRevealExtent)->Position();
        const Vector3 start = Vectors::Lerp(centre, extent, std::abs(side));
        // Two stand at the depth of the right extent, three at those of the extents.
        m_RewardIcons[index]->SetStartPosition(std::ssize(m_RewardIcons) == 2 ? Vectors::WithZ(start, centre.z)
                                                                              : start);
    }
}

void CrateRewardContext::ShowTitle() {
    const bool isEvent = m_RewardInfo.CrateType == CrateConfig::eCrateType::EVENT;
    const bool isBoss = m_RewardInfo.CrateType == CrateConfig::eCrateType::BOSS;
    // Hidden first, so that an event's subtitle does not linger over a later crate of another
    // type. It also stays hidden when no localization service is found.
    m_Subtitle->GetGameObject()->SetActive(false);
    if (!Tavix::Localization::Services::ILocalizationService::Find()) return;
    m_RewardText->SetKey(isEvent ? "CRATE_EVENT" : isBoss ? "CRATE_BOSS" : "CRATE_FREE");
    if (!isEvent) return;
    m_Subtitle->GetGameObject()->SetActive(true);

    const auto events = TavixStudios::Velkar::WorldWideEvents::EventManager::Instance();
    m_Subtitle->UpdateText(events->HasPreviousEvent() ? events->PreviousEventName() : events->CurrentEventName());
}

void CrateRewardContext::ShowCrate(bool show) {
    // Offsets are added to the stored resting positions and not to the current ones, so repeated
    // calls do not add up.
    m_CrateAnimator->GetTransform()->SetLocalPosition(m_InitialCratePosition +
                                                      (show ? Vectors::Zero : OFFSCREEN_CRATE_POSITION));
    m_PlatformAnimator->GetTransform()->SetLocalPosition(m_InitialPlatformPosition +
                                                         (show ? Vectors::Zero : OFFSCREEN_PLATFORM_POSITION));
}

Ref<TavixAnimator> CrateRewardContext::CrateAnimator() const {
    return m_CrateAnimator;
}

void CrateRewardContext::Skip() {
    using enum eCrateRewardStateId;
    const Ref<CrateRewardState> state = CurrentState().As<CrateRewardState>();
    if (!state) return;
    const auto id = state->StateId().As<eCrateRewardStateId>();
    // The intro and the end cannot be skipped, and neither can a context that has no current
    // state.
    if (id == INTRO_STATE || id == END_STATE) return;

    if (id == OPENING_STATE || id == RUN_BONUS_STATE || id == ADD_CURRENCY_STATE) ClearStage();
    // The old state's sequences are stopped before the switch, so that they do not run on into the
    // next state.
    state->StopStateSequences();
    if (id == OPENING_STATE) {
        // Skipping the opening goes straight to adding the currency, so the bonus is folded into
        // the reward: 100 with a bonus of 20 becomes 120 with a bonus of 0.
        for (const Icon& icon : m_RewardIcons) {
            icon->SetRewardAmount(m_RewardInfo.Total(icon->CurrencyType()));
            icon->SetBonusAmount(0);
        }
        SetCurrentState(ADD_CURRENCY_STATE);
    } else {
        // Skipping the run bonus jumps to the boost upgrade, past the state's own successor. Other
        // states move on as they would by themselves.
        SetCurrentState(id == RUN_BONUS_STATE ? BOOST_UPGRADE_STATE : state->GetNextStateId());
    }
}

void CrateRewardContext::ClearStage() {
    ShowCrate(false);
    if (const Ref<TavixAnimator> animator = CrateAnimator()) animator->Stop();
    for (const Icon& icon : m_RewardIcons) icon->KillSequence();
}

void CrateRewardContext::OnRewardIconSequenceComplete(Icon icon) {
    const Ref<CurrencyCounter> counter = CounterOf(icon->CurrencyType());
    // The count starts from the amount that SetInitialValues forced: with 500 there and a total of
    // 120, it runs to 620. Both flags are false because the burst below takes the place of the
    // counter's own effects.
    counter->AnimateTo(m_RewardInfo.Total(icon->CurrencyType()), false, false);

    const Ref<ParticleSystem> burst = icon == m_FuelIcon           ? m_FuelParticle
                                      : icon == m_SoftCurrencyIcon ? m_SoftCurrencyParticle
                                                                   : m_HardCurrencyParticle;
    // The burst moves to the counter in x and y but keeps its own depth.
    burst->GetTransform()->SetPosition(
        Vectors::WithZ(counter->GetTransform()->Position(), burst->GetTransform()->Position().z));
    burst->Play();
}

void CrateRewardContext::CompleteSequence() {
    // The copy keeps the reported reward intact when that handler overwrites m_RewardInfo through
    // StartRewardSequence.
    const sRewardInfo shown = m_RewardInfo;  // a handler starts the next crate
    sRewardInfo balances = m_InitialAmountForCurrentCrate;
    balances.HardCurrency += shown.Total(HardCurrency::Id);
    balances.SoftCurrency += shown.Total(SoftCurrency::Id);
    balances.Fuel += shown.Fuel;
    // Forcing the final balances also ends counts that are still running and covers icons whose
    // sequence was skipped. An opening 500 with a reward of 100 and a bonus of 20 leaves 620, from
    // which the next crate starts.
    SetInitialValues(balances);
    // This has to come before the event. A handler that starts another crate switches animation
    // off again, and doing this afterwards would switch it back on in the middle of that sequence.
    SetCountersAnimate(true);
    SequenceComplete(shown, m_CrateVisual);
}
