/*
 * Prepares a parked car context for each hero that is still locked, ready to be borrowed for a
 * preview. A flow notification starts Load, which makes the anchor and requests a template; when
 * that arrives, OnTemplateLoaded copies it per hero and fills m_Contexts. GetContext finds a
 * context by hero, and ReturnContext puts it back under the anchor.
 */
#include "game/meta/economy/previews/CharacterContextLoader.h"

#include "game/foundation/loading/AssetBundleHelper.h"
#include "game/meta/economy/heroes/PlayerCarsDataManager.h"
#include "game/meta/economy/previews/CarPreviewInitializer.h"
#include "game/player/car/CarContext.h"
#include "game/player/forms/RobotRunState.h"
#include "ui/flow/screens/FlowManager.h"

using namespace Engine;

ENGINE_CLASS(CharacterContextLoader, SingletonComponent<CharacterContextLoader>);

void CharacterContextLoader::Initialize() {
    SingletonComponent::Initialize();
    if (!FlowManager::IsInstanceNull()) FlowManager::Instance()->RegisterObserver(this);
}

void CharacterContextLoader::OnDestroy() {
    SingletonComponent::OnDestroy();
    // Tested again here because the flow manager may be gone before this component is destroyed.
    if (!FlowManager::IsInstanceNull()) FlowManager::Instance()->UnregisterObserver(this);
}

// A movie hides the work.
void CharacterContextLoader::OnNotify(Ref<ISubject> subject, const Value& args) {
    const Table* report = args.TryAs<Table>();
    const bool isFlow = static_cast<bool>(subject.As<FlowManager>());
    // The order of the tests matters: the report is null for arguments that are no table, so it is
    // checked before its action is read.
    if (isFlow && report && report->Get("ACTION").ToString() == LOAD_TRIGGER_ACTION) Load();
}

void CharacterContextLoader::Load() {
    if (m_IsLoaded) return;
    m_ContextAnchor = GameObject::Create(ANCHOR_NAME, GetTransform())->GetTransform();
    m_ContextAnchor->SetPosition(ANCHOR_POSITION);
    // With every hero unlocked there is nothing to copy, so the template is not requested. The
    // anchor is made in either case.
    if (std::ssize(PlayerCarsDataManager::Instance()->GetAllUnlockedCars()) < std::ssize(EnumValues<eCars>())) {
        StartRoutine(AssetBundleHelper::GetAssetFromBundleAsyncCoroutine<GameObject>(
            {this, &CharacterContextLoader::OnTemplateLoaded}, "zarvo_resources", PATH_FORMAT));
    }
    // Marks that loading has begun, not that the contexts exist. It keeps a second trigger from
    // making another anchor and another set of copies while the template is still on its way.
    m_IsLoaded = true;
}

void CharacterContextLoader::OnTemplateLoaded(std::string path, Ref<Object> loaded) {
    const Ref<GameObject> original = loaded.As<GameObject>();
    // A failed load leaves m_Contexts as it was.
    if (!original) return;

    const Ref<PlayerCarsDataManager> heroes = PlayerCarsDataManager::Instance();
    for (const eCars character : EnumValues<eCars>()) {
        // Ownership is read when the template arrives, so a hero unlocked since Load gets no copy.
        if (heroes->HasUnlockedCharacter(character)) continue;

        const Ref<GameObject> copy = Instantiate(original);  // awake even while the anchor is hidden
        copy->SetName(fmt::format("{}_{}", original->Name(), character));
        const Ref<CarContext> context = copy->GetComponent<CarContext>();
        ReturnContext(context);
        context->Initialize(character);
        context->SetViewportVelocity(VELOCITY);
        // The gun reads the context's hero data and the world scale of its visuals, so it is set
        // up after the context has been parented and given its hero.
        if (const auto gun = copy->GetComponent<CarPreviewInitializer>())
            gun->Initialize(context, heroes->GetCarStats(character));
        if (const auto run = context->GetState(eCarStates::ROBOT_RUN).As<RobotRunState>()) run->EndFiring();
        m_Contexts[character] = context;
    }
}

Ref<CarContext> CharacterContextLoader::GetContext(eCars character) const {
    const auto found = m_Contexts.find(character);
    // Null is an ordinary answer: the hero was unlocked when the copies were made, or the template
    // has not arrived yet.
    return found != m_Contexts.end() ? found->second : nullptr;
}

void CharacterContextLoader::ReturnContext(Ref<CarContext> context) const {
    context->GetTransform()->SetParent(m_ContextAnchor, Keep::Local);
    // Only the position is put back. Keep::Local carries the local rotation and scale over, so a
    // borrower that changed them has to restore them itself.
    context->GetTransform()->SetLocalPosition(Vectors::Zero);
}

void CharacterContextLoader::ResetContextsToCar() const {
    for (const auto& [character, context] : m_Contexts) {
        if (context && context->IsRobot()) context->GoToCar(nullptr);
    }
}

void CharacterContextLoader::SetAnchorsEnable(bool enable) const {
    // Before Load there is no anchor, and the call does nothing; it is not remembered for later.
    if (m_ContextAnchor) m_ContextAnchor->GetGameObject()->SetActive(enable);
}
