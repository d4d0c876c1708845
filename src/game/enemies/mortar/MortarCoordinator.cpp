/*
 * Sets up a mortar boss and then plays its entry. BeginMortarSequence readies the lesson,
 * registers with a boss mode, places and initializes the boss, and hands the shot controller its
 * templates. Trigger later starts the timeline, and Update watches for its end to release the boss
 * from its intro. BeginMortarSequence is to come before Trigger, as the boss gets its health, car
 * and configuration there.
 */
#include "game/enemies/mortar/MortarCoordinator.h"

#include "engine/animation/timeline/TimelineDirector.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Transform.h"
#include "game/enemies/common/EnemyConfig.h"
#include "game/enemies/modes/GameModeBossState.h"
#include "game/enemies/mortar/EnemyMortar.h"
#include "game/enemies/mortar/MortarConfig.h"
#include "game/enemies/mortar/MortarCrater.h"
#include "game/enemies/mortar/MortarOnboardingController.h"
#include "game/enemies/mortar/MortarShot.h"
#include "game/enemies/mortar/MortarShotController.h"
#include "game/foundation/configs/ConfigLoader.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/run/modes/GameModeContext.h"
#include "game/run/modes/GameModeController.h"

using namespace Engine;

ENGINE_CLASS(MortarCoordinator, GameEntityTriggerable);

void MortarCoordinator::Describe(Fields<MortarCoordinator>& fields) {
    fields.Required("m_OnboardingController", &MortarCoordinator::m_OnboardingController);
    fields.Optional("m_StartAnchor", &MortarCoordinator::m_StartAnchor);
    fields.Required("m_Mortar", &MortarCoordinator::m_Mortar);
    fields.Required("m_ShotController", &MortarCoordinator::m_ShotController);
    fields.Required("m_Timeline", &MortarCoordinator::m_Timeline);
    fields.Required("m_Sequence", &MortarCoordinator::m_Sequence);
}

void MortarCoordinator::OnValidate() {
    GameEntityTriggerable::OnValidate();
    m_Sequence->Validate(m_Timeline->GetTransform());
}

void MortarCoordinator::BeginMortarSequence() {
    if (m_OnboardingController) m_OnboardingController->Initialize(GetPlayerCar(), m_Mortar);
    const auto mode = InGameServiceLocator::Find<GameModeContext>()->CurrentGameModeState();
    // The cast gives null in any other mode, and the fight then goes on unregistered.
    if (const Ref<GameModeBossState> bossMode = mode.As<GameModeBossState>()) bossMode->RegisterBoss(this);

    // Without a boss, the lesson and the registration above have still been done, but no templates
    // are picked.
    if (!m_Mortar) return;
    // With no anchor the boss stays where its transform already is.
    if (m_StartAnchor) {
        m_Mortar->GetTransform()->SetPosition(m_StartAnchor->Position());
        m_Mortar->GetTransform()->SetRotation(m_StartAnchor->Rotation());
    }

    const Ref<ConfigLoader> configs = ConfigLoader::Instance();
    m_Config = configs->GetEnemyConfig();
    // A difficulty of 0 or less counts as level 1. The same level picks the health from the list.
    const int level = std::max(InGameServiceLocator::Find<GameModeController>()->DifficultyLevel(), 1);
    m_Mortar->SetMortarOnboardingController(m_OnboardingController);
    m_Mortar->Initialize(MortarConfig::AtLevel(configs->GetMortarConfig()->Health, level), GetPlayerCar(), m_Config,
                         m_Random);
    PickShotTemplates();
}

// Finds the templates by their components, not by their paths. Resources that are not game objects
// are skipped, and one prefab may serve as both shot and crater.
void MortarCoordinator::PickShotTemplates() {
    for (const auto& [path, resource] : m_LoadedResources) {
        const Ref<GameObject> prefab = resource.As<GameObject>();
        if (!prefab) continue;
        if (const auto shot = prefab->GetComponent<MortarShot>()) m_ShotController->SetShotPrefab(shot);
        if (const auto crater = prefab->GetComponent<MortarCrater>()) {
            m_ShotController->SetCraterPrefab(crater);
            // This initializes the template itself, before any crater is made from it here.
            crater->Initialize(Colorizer);
        }
    }
}

void MortarCoordinator::Trigger(Ref<GameEntity> ge, const List& parameters) {
    GameEntityTriggerable::Trigger(ge, parameters);
    m_Timeline->Play(m_Sequence);
    m_SequenceStarted = true;
}

void MortarCoordinator::Update() {
    // The flag tells a timeline that has finished from one that has not been started, since
    // neither is playing. Clearing it makes the boss's Trigger run once for each start.
    if (!m_SequenceStarted || m_Timeline->IsPlaying()) return;
    m_SequenceStarted = false;
    m_Mortar->Trigger();
}

void MortarCoordinator::OnPlayerRevived() {
    m_ShotController->OnPlayerRevived();
}

// Drops the listeners on the boss's events, so that none is called on behalf of an entity that has
// been removed.
void MortarCoordinator::OnRemoved() {
    GameEntityTriggerable::OnRemoved();
    m_Mortar->OnIntroSequenceComplete.Clear();
    m_Mortar->OnDeath.Clear();
}
