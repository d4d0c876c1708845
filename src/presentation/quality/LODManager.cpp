/*
 * Keeps the device's score and tier, and a smoothed frame time for a debug readout. On
 * initialization the tier is loaded from the save. A reported score sets the tier only if none is
 * known, and listeners are then told either way. Score, tier and display switch live in
 * application state, so the static getters need no instance.
 */
#include "presentation/quality/LODManager.h"

#include "core/logging/DisplayDebugButtons.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/device/Screen.h"
#include "engine/scene/Time.h"
#include "engine/text/Font.h"
#include "engine/text/TextMesher.h"
#include "persistence/save/SaveManager.h"

using namespace Engine;

namespace LOD {

namespace {

using enum LODManager::eLODLevels;

constexpr std::string_view kTierKey = "CURRENT_PERFORMANCE";
constexpr float kSmoothing = 0.1f;

struct Performance {
    int score = 0;
    LODManager::eLODLevels tier = NONE;
    bool displaysScore = true;
};

}  // namespace

ENGINE_CLASS(LODManager, SingletonComponent<LODManager>);

LODManager::eLODLevels LODManager::CurrentTier() {
    return AppState<Performance>().tier;
}

int LODManager::PerformanceScore() {
    return AppState<Performance>().score;
}

bool LODManager::DisplayPerformanceScore() {
    return AppState<Performance>().displaysScore;
}

void LODManager::SetDisplayPerformanceScore(bool displays) {
    AppState<Performance>().displaysScore = displays;
}

void LODManager::Initialize() {
    SingletonComponent::Initialize();
    const int savedTier = LoadPrevPerformance();
    const auto saved = static_cast<eLODLevels>(savedTier);
    // A tier that is none of ours is measured again, as if it had never been saved.
    if (!IsEnumDefined(saved))
        Log::Error("The saved performance tier {} is no tier; the device is measured again.", savedTier);
    AppState<Performance>().tier = IsEnumDefined(saved) ? saved : NONE;
    // The score is displayed by default only when the device still has to be measured.
    SetDisplayPerformanceScore(CurrentTier() == NONE);
}

void LODManager::Update() {
    // Each frame closes a tenth of the gap: from 0.020 s, a frame of 0.030 s moves the value to
    // 0.021 s, so single spikes hardly show.
    deltaTime += (Time::DeltaTime() - deltaTime) * kSmoothing;
}

void LODManager::SetDevicePerformace(int score) {
    AppState<Performance>().score = score;
    // A known tier stands whatever the new score is. The event below is raised even so, because
    // listeners rely on it to apply the tier.
    if (CurrentTier() == NONE) CalculateLODGroup();
    OnScoreDetermined.Raise();
}

void LODManager::CalculateLODGroup() {
    Performance& performance = AppState<Performance>();
    // The checks climb, so the last one that passes decides: 8999 is LOW, 9000 and 19999 are
    // MEDIUM, 20000 is HIGH.
    performance.tier = LOW;
    if (performance.score >= MIN_TIER_VALUE) performance.tier = MEDIUM;
    if (performance.score >= MED_TIER_VALUE) performance.tier = HIGH;
    SavePrevPerformance();
}

int LODManager::LoadPrevPerformance() const {
    return SaveManager::Instance()->Load(kTierKey, static_cast<int>(NONE));
}

void LODManager::SavePrevPerformance() const {
    // The tier is saved as its number, so reordering the enumerators would change the meaning of
    // existing saves.
    SaveManager::Instance()->Save(kTierKey, static_cast<int>(CurrentTier()));
}

void LODManager::ShowFPS(Batch& overlay) const {
    if (!DisplayDebugButtons::DisplayDebugButton()) return;
    // Two percent of the screen's height, multiplied first because this is integer arithmetic:
    // 1080 gives 21, while dividing first would give 20.
    const int height = Screen::Height() * 2 / 100;
    TextStyle style;
    style.size = static_cast<float>(height);

    // A band along the top of the screen, whose pixels count upwards.
    const Rect band(0.0f, static_cast<float>(Screen::Height() - height), Screen::Size().x, static_cast<float>(height));
    // A smoothed time of 0.02 s reads "20.0 ms (50 fps)".
    const TextLayout text(fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000.0f, 1.0f / deltaTime), style);
    const Rect box = text.Place(band, TextAnchor::UpperLeft);
    AddText(overlay, *Font::DefaultMaterial(), Matrix4(1.0f), box, text.Characters(), Color::White);
}

}  // namespace LOD
