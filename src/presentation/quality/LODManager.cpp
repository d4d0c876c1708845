#include "presentation/quality/LODManager.h"

#include "core/logging/DisplayDebugButtons.h"
#include "engine/assets/Fields.h"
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
    const auto saved = static_cast<eLODLevels>(LoadPrevPerformance());
    AppState<Performance>().tier = IsEnumDefined(saved) ? saved : NONE;
    SetDisplayPerformanceScore(CurrentTier() == NONE);
}

void LODManager::Update() {
    m_DeltaTime += (Time::DeltaTime() - m_DeltaTime) * kSmoothing;
}

void LODManager::SetDevicePerformace(int score) {
    AppState<Performance>().score = score;
    if (CurrentTier() == NONE) CalculateLODGroup();
    OnScoreDetermined.Raise();
}

void LODManager::CalculateLODGroup() {
    Performance& performance = AppState<Performance>();
    performance.tier = LOW;
    if (performance.score >= MIN_TIER_VALUE) performance.tier = MEDIUM;
    if (performance.score >= MED_TIER_VALUE) performance.tier = HIGH;
    SavePrevPerformance();
}

int LODManager::LoadPrevPerformance() const {
    return SaveManager::Instance()->Load(kTierKey, static_cast<int>(NONE));
}

void LODManager::SavePrevPerformance() const {
    SaveManager::Instance()->Save(kTierKey, static_cast<int>(CurrentTier()));
}

void LODManager::ShowFPS(Batch& overlay) const {
    if (!DisplayDebugButtons::DisplayDebugButton()) return;
    TextStyle style;
    style.size = static_cast<float>(Screen::Height() * 2 / 100);

    const TextLayout text(fmt::format("{:.1f} ms ({:.0f} fps)", m_DeltaTime * 1000.0f, 1.0f / m_DeltaTime), style);
    const Rect box = text.Place({0.0f, 0.0f, Screen::Size().x, Screen::Size().y}, TextAnchor::UpperLeft);
    AddText(overlay, *Font::DefaultMaterial(), Matrix4(1.0f), box, text.Characters(), Color::White);
}

}  // namespace LOD
