#include "engine/assets/Screens.h"
#include "engine/render/Texture.h"
#include "game/meta/economy/previews/CharacterContextLoader.h"
#include "game/meta/economy/previews/CharacterPreview.h"
#include "support/EngineTest.h"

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

}  // namespace
