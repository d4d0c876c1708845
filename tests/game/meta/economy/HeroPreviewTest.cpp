#include "engine/assets/Screens.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneManager.h"
#include "game/meta/economy/heroes/PlayerCarsDataManager.h"
#include "game/meta/economy/heroselect/CharacterSelectScroller.h"
#include "game/meta/economy/heroselect/CharacterSelectView.h"
#include "game/meta/economy/heroselect/EvolvePopup.h"
#include "game/meta/economy/previews/CarPreviewInitializer.h"
#include "game/meta/economy/previews/CharacterContextLoader.h"
#include "game/meta/economy/previews/CharacterData.h"
#include "game/meta/economy/previews/CharacterPreview.h"
#include "game/player/car/CarContext.h"
#include "game/player/projectiles/ProjectileComponent.h"
#include "media/audio/AudioManager.h"
#include "support/EngineTest.h"
#include "ui/flow/screens/FlowManager.h"
#include "ui/widgets/buttons/UIButton.h"
#include "ui/widgets/scrolling/ScrollItemController.h"

using namespace Engine;

namespace {

/// Drawn off screen, where pictures are decoded ahead of their first draw.
class HeroPreview : public EngineTest {
protected:
    HeroPreview() : EngineTest([](Platform& platform) { platform.display = DisplayMode::Offscreen; }) {}

    void UnloadAfter(int frames) {
        Step(frames);
        Resources::UnloadUnusedAssets();
        Step();
    }
};

class HeroSelectScreen : public EngineTest {
protected:
    HeroSelectScreen() : EngineTest(ScreenOf(540, 960)) {}

    /// The screen open on its only owned hero, whose stats are full, so that it can evolve.
    Ref<CharacterSelectView> OpenOnAnEvolvingHero() {
        const Ref<PlayerCarsDataManager> heroes = PlayerCarsDataManager::Instance();
        heroes->UnlockCar(eCars::ZARVO, false);
        while (!heroes->CanEvolve(eCars::ZARVO)) {
            for (const eStat stat : {eStat::HEALTH, eStat::BLASTER}) {
                if (heroes->CanUpgradeStat(eCars::ZARVO, stat)) heroes->UpgradeStat(eCars::ZARVO, stat, false);
            }
        }
        SceneManager::LoadSceneNow("Menus/CharacterSelect");
        const Ref<CharacterSelectView> screen = FindObjectOfType<CharacterSelectView>();
        Step();
        screen->OnViewLoaded({});
        screen->OpenView({});
        RunFor(0.5f);
        return screen;
    }

    /// The stats ride on the card in focus, so their buttons go by name.
    static Ref<UIButton> ButtonNamed(const Ref<CharacterSelectView>& screen, std::string_view name) {
        for (const Ref<UIButton>& button : screen->GetComponentsInChildren<UIButton>(Search::IncludeInactive)) {
            if (button->GetGameObject()->Name() == name) return button;
        }
        return nullptr;
    }
};

// A locked hero's form is built early and parked out of sight for the locked-hero popup; its pages wait decoded only
// until the screens it was built under are replaced, and are decoded again as soon as the popup is given the hero.
TEST_F(HeroPreview, AParkedHerosPagesGoWithTheirScreensAndAreDecodedAgainForThePopup) {
    const Ref<CharacterContextLoader> loader = CharacterContextLoader::Instance();
    loader->Load();
    ASSERT_TRUE(RunUntil([&] { return loader->GetContext(eCars::GARVEL) != nullptr; }));
    const Ref<Texture> page = Resources::Load<Texture>("Atlases/Pages/HeroGarvel_Page0");
    ASSERT_TRUE(page);
    UnloadAfter(60);
    EXPECT_TRUE(page->IsHeld());

    Resources::ReplaceScreens();
    UnloadAfter(60);
    EXPECT_FALSE(page->IsHeld());

    const Ref<CharacterPreview> preview = Make<CharacterPreview>(
        "{CharacterPreview: {m_ContextAnchor: ., m_ScalingAnchor: ./Scaling}, children: {Scaling: {}}}");
    preview->SetCharacter(eCars::GARVEL);
    EXPECT_TRUE(page->IsHeld());
}

// A parked form is in world units, as a run's car is, so its guns sit where the hero's data puts them.
TEST_F(HeroPreview, AParkedHerosGunsSitAtItsFiringAnchors) {
    const Ref<CharacterContextLoader> loader = CharacterContextLoader::Instance();
    loader->Load();
    ASSERT_TRUE(RunUntil([&] { return loader->GetContext(eCars::WENNA) != nullptr; }));
    const Ref<CarContext> form = loader->GetContext(eCars::WENNA);
    const CharacterData& hero = *form->CurrentCharacterData();
    ASSERT_NE(hero.m_RightFiringAnchor, Vector2());
    EXPECT_EQ(form->GetTransform()->Find("Gun/Right")->LocalPosition(), Vector3(hero.m_RightFiringAnchor, 0.0f));
    EXPECT_EQ(form->GetTransform()->Find("Gun/Left")->LocalPosition(), Vector3(hero.m_LeftFiringAnchor, 0.0f));

    // Visuals drawn larger carry their guns out with them.
    form->AnimatedVisualParent()->SetLocalScale(Vector3(2.0f));
    form->GetComponent<CarPreviewInitializer>()->Initialize(
        form, PlayerCarsDataManager::Instance()->GetCarStats(hero.Character()));
    EXPECT_EQ(form->GetTransform()->Find("Gun/Right")->LocalPosition(), Vector3(hero.m_RightFiringAnchor * 2.0f, 0.0f));
}

// Should the hero in focus be locked when the screen opens, the play control shows at half strength; its hidden parts
// stay as they are.
TEST_F(HeroSelectScreen, DimsItsPlayControlForALockedHero) {
    SceneManager::LoadSceneNow("Menus/CharacterSelect");
    const Ref<CharacterSelectView> screen = FindObjectOfType<CharacterSelectView>();
    ASSERT_TRUE(screen);
    const Ref<Transform> play = screen->GetTransform()->Find("Content/Stats/Anchor/PlayGroup/Play");
    ASSERT_TRUE(play);
    Step();
    PlayerCarsDataManager::Instance()->UnlockCar(eCars::ZARVO, false);
    PlayerCarsDataManager::Instance()->SetPreviouslySelectedCharacter(eCars::BRENTA);
    screen->OnViewLoaded({});
    // Nothing holds the sprites' pages here, as no screen is drawn: plain materials stand in for them.
    const std::vector<Ref<Renderer>> renderers = play->GetGameObject()->GetComponentsInChildren<Renderer>();
    ASSERT_GE(renderers.size(), 2u);
    renderers.front()->SetEnabled(false);
    std::vector<Owned<Material>> pages;
    for (const Ref<Renderer>& renderer : renderers) {
        pages.push_back(Create<Material>());
        pages.back()->SetColor(Color(1, 1, 1, 0.8f));
        renderer->SetSharedMaterial(pages.back());
    }

    screen->OpenView({});
    for (const Ref<Renderer>& renderer : renderers) {
        EXPECT_FLOAT_EQ(renderer->GetMaterial()->GetColor().a, renderer->IsEnabled() ? 0.5f : 0.8f)
            << renderer->GetGameObject()->Name();
    }

    // A swipe to another hero and back to the owned one: it plays at full strength again.
    const Ref<ScrollItemController> carousel = screen->GetComponentInChildren<ScrollItemController>();
    const auto& heroes = *carousel->GetScrollData().As<CharacterSelectScroller>();
    for (const eCars hero : {eCars::BRENTA, eCars::ZARVO}) {
        carousel->ScrollTo(3000, heroes.IndexOf(hero), true, false);
        RunFor(1);
        ASSERT_EQ(PlayerCarsDataManager::Instance()->PreviouslySelectedCharacter(), hero);
    }
    for (const Ref<Renderer>& renderer : renderers)
        EXPECT_FLOAT_EQ(renderer->GetMaterial()->GetColor().a, 0.8f) << renderer->GetGameObject()->Name();
}

// An arrow pressed at the carousel's end turns nothing, so no snap follows that would give the evolve arrow back its
// touch: it keeps it. An arrow that turns the carousel holds it until the next card settles.
TEST_F(HeroSelectScreen, AnArrowThatTurnsNothingLeavesTheEvolveArrowWorking) {
    const Ref<CharacterSelectView> screen = OpenOnAnEvolvingHero();
    const Ref<UIButton> openEvolve = ButtonNamed(screen, "OpenEvolve");
    ASSERT_TRUE(openEvolve->IsEnabled());

    ButtonNamed(screen, "Previous")->ButtonFiredResponse.Raise();
    Step();
    EXPECT_TRUE(openEvolve->IsEnabled());
    ButtonNamed(screen, "Next")->ButtonFiredResponse.Raise();
    EXPECT_FALSE(openEvolve->IsEnabled());
}

// The open evolve popup swallows the back button; turned off, it gives back only its own handler: the screen
// refreshes under a store on every change of fuel, and the store's back button must survive that.
TEST_F(HeroSelectScreen, TheEvolvePopupHoldsTheBackButtonWhileOpenAndLeavesOtherScreensAlone) {
    const Ref<CharacterSelectView> screen = OpenOnAnEvolvingHero();
    const Ref<EvolvePopup> popup = screen->GetComponentInChildren<EvolvePopup>();
    const Ref<FlowManager> flow = FlowManager::Instance();
    popup->ManuallyEnable();
    EXPECT_TRUE(flow->OnBackButtonPressed().IsOwnedBy(popup));
    popup->TurnOff();
    EXPECT_FALSE(flow->OnBackButtonPressed());

    flow->SetOnBackButtonPressed({screen, [] {}});
    popup->TurnOff();
    EXPECT_TRUE(flow->OnBackButtonPressed().IsOwnedBy(screen));
}

// The screen reopens an open evolve popup on every refresh, as each unit of fuel brings; the popup's looping sound
// goes on rather than starting again, and ends with the popup should the screen go while it is open.
TEST_F(HeroSelectScreen, ReopeningTheEvolvePopupLeavesItsSoundGoingUntilThePopupGoes) {
    const Ref<EvolvePopup> popup = OpenOnAnEvolvingHero()->GetComponentInChildren<EvolvePopup>();
    popup->ManuallyEnable();
    RunFor(0.5f);
    popup->ManuallyEnable();
    EXPECT_FALSE(HasWarned(EvolvePopup::EVOLVE_POPUP_LOOPING_SFX_KEY));

    ASSERT_TRUE(AudioManager::Instance()->IsLoopingSFXPlaying(EvolvePopup::EVOLVE_POPUP_LOOPING_SFX_KEY));
    Destroy(popup->GetGameObject());
    RunFor(3);  // its closing clip
    EXPECT_FALSE(AudioManager::Instance()->IsLoopingSFXPlaying(EvolvePopup::EVOLVE_POPUP_LOOPING_SFX_KEY));
}

// The forms are built while the first movie plays, once, and only for heroes still locked.
TEST_F(HeroPreview, OnlyTheFlowsMovieBuildsTheParkedFormsAndOnlyOnce) {
    for (const eCars hero : EnumValues<eCars>()) PlayerCarsDataManager::Instance()->UnlockCar(hero, false);
    const Ref<CharacterContextLoader> loader = CharacterContextLoader::Instance();
    const Value movie(Table{{"ACTION", "PLAY_MOVIE"}});
    loader->OnNotify(loader, movie);
    EXPECT_FALSE(loader->GetTransform()->Find(CharacterContextLoader::ANCHOR_NAME));
    loader->OnNotify(FlowManager::Instance(), movie);
    loader->OnNotify(FlowManager::Instance(), movie);
    EXPECT_EQ(loader->GetTransform()->ChildCount(), 1);
    RunFor(1);
    for (const eCars hero : EnumValues<eCars>()) EXPECT_FALSE(loader->GetContext(hero)) << EnumName(hero);

    const Ref<CharacterPreview> preview = Make<CharacterPreview>(
        "{CharacterPreview: {m_ContextAnchor: ., m_ScalingAnchor: ./Scaling}, children: {Scaling: {}}}");
    preview->SetCharacter(eCars::GARVEL);
    Step();
    EXPECT_EQ(preview->GetTransform()->Find("Scaling")->ChildCount(), 0);
}

// A parked robot fires into the small card it is shown in: each shot goes at the card's top, so the three pooled
// shots carry the whole stream, and none is drawn over the screen around the card.
TEST_F(HeroPreview, AParkedRobotsShotsStayInItsCardAndInItsThreePooledShots) {
    const Ref<CharacterContextLoader> loader = CharacterContextLoader::Instance();
    loader->Load();
    ASSERT_TRUE(RunUntil([&] { return loader->GetContext(eCars::BRENTA) != nullptr; }));
    const Ref<CarContext> form = loader->GetContext(eCars::BRENTA);
    form->GoToRobot();
    ASSERT_TRUE(RunUntil([&] { return form->IsIn(eCarStates::ROBOT_RUN); }, 3.0f));
    const Ref<Transform> gun = form->GetTransform()->Find("Gun");
    float highest = 0.0f;
    for (int frame = 0; frame < 300; ++frame) {
        Step();
        for (const auto& shot : gun->GetComponentsInChildren<ProjectileComponent>()) {
            highest = std::max(highest, shot->GetTransform()->LocalPosition().y);
        }
    }
    EXPECT_GT(highest, 1.0f);
    EXPECT_LT(highest, 3.0f);
    EXPECT_EQ(gun->GetComponentsInChildren<ProjectileComponent>(Search::IncludeInactive).size(), 3);
}

}  // namespace
