#include "game/run/score/ScoreController.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/text/TextMesh.h"
#include "game/enemies/announcements/BossPanelHandler.h"
#include "game/enemies/ladder/BossDataManager.h"
#include "game/foundation/configs/ConfigLoader.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/meta/economy/heroes/PlayerCarsDataManager.h"
#include "game/meta/progression/missions/model/MissionEvent.h"
#include "game/meta/progression/missions/model/MissionsUtilities.h"
#include "game/player/car/PlayerCar.h"
#include "game/run/score/MultiplierBar.h"
#include "game/run/score/ScoreConfig.h"
#include "game/run/score/ScoreVisual.h"
#include "media/audio/AudioManager.h"
#include "persistence/save/SaveManager.h"
#include "presentation/effects/text/TextOutline.h"
#include "presentation/sprites/TavixSprite.h"

using namespace Engine;
using TavixStudios::Velkar::MissionEvent;
using TavixStudios::Velkar::GameEvents::GameEventDispatcher;
namespace MissionsUtilities = TavixStudios::Velkar::MissionsUtilities;

ENGINE_CLASS(ScoreController, Component);

namespace {
constexpr Vector3 MULTIPLIER_PUNCH_SCALE{1.5f, 1.5f, 0.0f};
constexpr float MULTIPLIER_PUNCH_DURATION = 1.0f;
constexpr int MULTIPLIER_PUNCH_VIBRATO = 3;
constexpr float MULTIPLIER_PUNCH_ELASTICITY = 0.15f;
constexpr float MULTIPLIER_BASE_SIZE = 1.0f;
constexpr float MULTIPLIER_MAX_SIZE = 1.5f;
constexpr const char* NORMAL_MULTIPLIER_BAR_SPRITE = "MultiplierBarFull2";
constexpr const char* BOOSTED_MULTIPLIER_BAR_SPRITE = "MultiplierBarBlue";
constexpr float MULTIPLIER_DESCRIPTION_X_OFFSET = 5.0f;
constexpr int VISUAL_POOL_SIZE = 25;
constexpr float SCORE_VISUAL_SPACING = 50.0f;
}  // namespace

void ScoreController::Describe(Fields<ScoreController>& fields) {
    fields.Required("m_ScoreText", &ScoreController::m_ScoreText);
    fields.Optional("m_BossPanelHandler", &ScoreController::m_BossPanelHandler);
    fields.Required("m_MultiplierText", &ScoreController::m_MultiplierText);
    fields.Required("m_MultiplierPulse", &ScoreController::m_MultiplierPulse);
    fields.Required("m_MultiplierBar", &ScoreController::m_MultiplierBar);
    fields.Required("m_MultiplierBarRightBound", &ScoreController::m_MultiplierBarRightBound);
    fields.Required("m_MultiplierParent", &ScoreController::m_MultiplierParent);
    fields.Required("m_MultiplierFillSprite", &ScoreController::m_MultiplierFillSprite);
    fields.Optional("m_ScoreVisualPrefab", &ScoreController::m_ScoreVisualPrefab);
    fields.Required("m_ScoreVisualAnchor", &ScoreController::m_ScoreVisualAnchor);
    fields.Optional("m_TextGlows", &ScoreController::m_TextGlows);
    fields.Required("m_MultiplierVisualMaterial", &ScoreController::m_MultiplierVisualMaterial);
    fields.Required("m_BoostedMultiplierVisualMaterial", &ScoreController::m_BoostedMultiplierVisualMaterial);
    fields.Required("m_BoostedVignette", &ScoreController::m_BoostedVignette);
    fields.Required("m_BoostedParticleSystem", &ScoreController::m_BoostedParticleSystem);
    fields.Optional("m_MultiplierUpSFX", &ScoreController::m_MultiplierUpSFX);
}

void ScoreController::OnAwake() {
    GameEventDispatcher::AddEventHandler<ScoreEvent>({this, &ScoreController::AddScore});
    m_Config = ConfigLoader::Instance()->GetScoreConfig();
    m_Tally = ScoreTally(m_Config);
    m_HighScore = SaveManager::Instance()->Load(HIGH_SCORE_KEY, 0);
    LoadCharacterScoreMultiplier();
    if (m_ScoreVisualPrefab) m_ScoreVisualsPool.Fill(VISUAL_POOL_SIZE);
    SetBoostMultiplier(1.0f);
    UpdateUI();
}

void ScoreController::OnUpdate() {
    const float width = m_MultiplierText->GetBounds().Size().x + MULTIPLIER_DESCRIPTION_X_OFFSET;
    const float x = width / m_MultiplierText->GetTransform()->Parent()->LocalScale().x;
    m_MultiplierBarRightBound->SetLocalPosition(Vectors::WithX(m_MultiplierBarRightBound->LocalPosition(), x));
}

void ScoreController::LoadCharacterScoreMultiplier() {
    const eCars hero = InGameServiceLocator::Instance()->GetService<PlayerCar>()->CurrentCar();
    const int level = PlayerCarsDataManager::Instance()->CurrentEvolutionLevel(hero);
    m_Tally.CharacterLevelScoreMultiplier = m_Config->GetCharacterScoreMultiplier(level);
}

void ScoreController::AddScore(const ScoreEvent& event) {
    if (!m_EnableScore || BossScoreReached()) return;

    const bool hasBoss = BossDataManager::Instance()->HasBoss();
    const int points = m_Tally.Add(event.Type, event.Modifier, hasBoss);
    if (hasBoss && BossScoreReached() && m_BossPanelHandler) m_BossPanelHandler->OnBossTargetScoreReached();
    if (event.ShouldShowScoreVisual && event.Type != eScoreType::DISTANCE) {
        ShowScoreVisual(m_Config->ToShownPoints(points), event.ScreenPosition);
    }
    UpdateUI();
}

int ScoreController::UIGetScoreToAdd(int scoreValue) const {
    return m_Config->ToShownPoints(GetScoreToAdd(scoreValue));
}

void ScoreController::OnDamageTaken() {
    m_Tally.DropLadder();
    m_MultiplierBar->SetFill(0.0f, false);
    UpdateMultiplierText();
}

void ScoreController::OnRunComplete() {
    SaveManager::Instance()->Save(HIGH_SCORE_KEY, HighScore());
}

void ScoreController::ShowCurrentBossPanel(float delay) {
    if (m_BossPanelHandler) m_BossPanelHandler->ShowCurrentBossPanel(delay);
}

void ScoreController::SetEnableScore(bool isEnabled) {
    m_EnableScore = isEnabled;
    m_MultiplierParent->SetActive(isEnabled);
    m_ScoreText->GetGameObject()->SetActive(isEnabled);
}

void ScoreController::SetBoostMultiplier(float multiplier) {
    m_Tally.BoostMultiplier = multiplier > 0.0f ? multiplier : 1.0f;

    const bool isBoosted = multiplier > 1.0f;
    m_MultiplierFillSprite->SwitchSprite(isBoosted ? BOOSTED_MULTIPLIER_BAR_SPRITE : NORMAL_MULTIPLIER_BAR_SPRITE);
    m_BoostedParticleSystem->Settings().emission = isBoosted;
    m_BoostedVignette->SetEnabled(isBoosted);
    m_MultiplierText->SetSharedMaterial(isBoosted ? m_BoostedMultiplierVisualMaterial : m_MultiplierVisualMaterial);
}

void ScoreController::UpdateUI() {
    const int shown = BossDataManager::Instance()->HasBoss() ? RemainingScore() : Score();
    m_ScoreText->SetText(std::to_string(m_Config->ToShownPoints(shown)));
    m_MultiplierBar->SetFill(m_Tally.FillRatio(), false);
    UpdateMultiplierText();
    if (m_PreviousMultiplierIndex != m_Tally.MultiplierIndex()) {
        OnMultiplierChanged(std::exchange(m_PreviousMultiplierIndex, m_Tally.MultiplierIndex()));
    }
    for (const Ref<TextOutline>& glow : m_TextGlows) glow->Render();
}

void ScoreController::UpdateMultiplierText() {
    m_MultiplierText->SetText("x" + std::to_string(Multiplier()));
}

void ScoreController::OnMultiplierChanged(int previousIndex) {
    MissionEvent({{MissionEvent::OBJECT_ID_KEY, MissionsUtilities::CURRENT_SCORE_MULTIPLIER},
                  {MissionEvent::NEW_VALUE_KEY, Multiplier()}})
        .Dispatch();
    m_MultiplierBar->OnMultiplierChanged(m_Tally.LadderRatio());
    if (previousIndex < 0 || previousIndex >= m_Tally.MultiplierIndex()) return;

    AudioManager::Instance()->PlaySFX(m_MultiplierUpSFX);
    m_MultiplierBar->PlayMultiplierGainedAnimation();

    const Ref<Transform> text = m_MultiplierText->GetTransform();
    Tweens::Kill(text);
    SetCelebrating(true);
    text->SetLocalScale(Vectors::One);
    text->Parent()->SetLocalScale(
        Vector3(Mathf::Lerp(MULTIPLIER_BASE_SIZE, MULTIPLIER_MAX_SIZE, m_Tally.LadderRatio())));
    Tweens::PunchScale(text, MULTIPLIER_PUNCH_SCALE, MULTIPLIER_PUNCH_DURATION, MULTIPLIER_PUNCH_VIBRATO,
                       MULTIPLIER_PUNCH_ELASTICITY)
        .OnComplete({this, [this] { SetCelebrating(false); }});
}

void ScoreController::SetCelebrating(bool isCelebrating) {
    m_MultiplierPulse->SetEnabled(!isCelebrating);
    for (const Ref<TextOutline>& glow : m_TextGlows) glow->SetRenderOnUpdate(isCelebrating);
}

void ScoreController::ShowScoreVisual(int value, Vector2 position) {
    if (!m_ScoreVisualPrefab) return;
    for (const Ref<ScoreVisual>& shown : m_CurrentScoreVisuals) {
        if (glm::distance(position, Vectors::XY(shown->GetTransform()->Position())) <= SCORE_VISUAL_SPACING) {
            position.y += SCORE_VISUAL_SPACING;
        }
    }
    const Ref<ScoreVisual> visual = m_ScoreVisualsPool.Get();
    visual->GetGameObject()->SetActive(true);
    visual->Show(value, {position, 0.0f}, {this, &ScoreController::OnScoreVisualDone});
    m_CurrentScoreVisuals.push_back(visual);
}

Ref<ScoreVisual> ScoreController::CreateScoreVisual() {
    const Ref<ScoreVisual> visual = Instantiate(m_ScoreVisualPrefab, m_ScoreVisualAnchor);
    visual->GetGameObject()->SetActive(false);
    return visual;
}

void ScoreController::OnScoreVisualDone(Ref<ScoreVisual> visual) {
    visual->GetGameObject()->SetActive(false);
    m_ScoreVisualsPool.Release(visual);
    std::erase(m_CurrentScoreVisuals, visual);
}
