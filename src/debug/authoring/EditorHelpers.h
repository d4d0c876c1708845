#pragma once

#include <string>
#include <vector>

#include "core/random/MinMax.h"
#include "core/touch/ITouchable.h"
#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "game/meta/economy/heroes/CarUtilities.h"
#include "game/run/modes/GameModeIds.h"

class GameEntity;

/// A marker under the finger for screen recordings. It is a tool for the authoring views, so in the game it removes
/// its object as it wakes.
class EditorFinger final : public Engine::Component, public ITouchable {
public:
    static void Describe(Engine::Fields<EditorFinger>& fields);

    bool OnTouchBegan(const TouchEvent& touch) override;
    void OnTouchMoved(const TouchEvent&) override {}
    void OnTouchEnded(const TouchEvent& touch) override;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void ShowFinger(bool show);

    Engine::Ref<Engine::GameObject> m_Finger;
};

/// Lists the road templates that no segment places, for pruning the content.
class DetectUnusedPrefabs final : public Engine::Component {
public:
    DetectUnusedPrefabs() : Component(Passive{}) {}
    static void Describe(Engine::Fields<DetectUnusedPrefabs>& fields);

    static constexpr const char* REPORT_FILE = "uselessPrefabs.txt";

    /// Writes the report beside the content folder and answers what it wrote.
    std::string Go();
    /// A line break and the name of each template that no segment's placement names.
    std::string FindUnused(const std::vector<std::vector<std::string>>& segmentEntityIds) const;
    /// The folder above the content's own: only a last component "Assets" is taken off.
    static std::string ReportFolder(const std::string& dataPath);

private:
    std::vector<Engine::Ref<GameEntity>> m_CheckEntities;
};

/// The lanes drawn under a segment while it is authored.
class SegmentCreatorOverlay final : public Engine::Component {
public:
    SegmentCreatorOverlay() : Component(Passive{}) {}
    static void Describe(Engine::Fields<SegmentCreatorOverlay>& fields);

    static inline int m_NumberOfLanes = 7;
    static inline float m_LaneWidth = 2.5f;
    static inline bool m_ShowUnderlay = true;
    static constexpr const char* DIVIDER_MATERIAL = "Assets/OtherResources/Materials/SegmentCreator.mat";
    static constexpr float DIVIDER_SIZE = 0.1f;

    void RefreshOverlay() {}

private:
    int m_SegmentLength = 1;
    Engine::Color m_DividerColor = Engine::Color(1, 0, 0, 1);
};

/// A segment being authored: its settings, and its road area drawn beneath it while the debug overlays are on.
class SegmentEditorComponent final : public Engine::Component {
public:
    static void Describe(Engine::Fields<SegmentEditorComponent>& fields);

    static constexpr const char* ASSET_FOLDER = "Assets/Resources/Segments";
    static constexpr const char* ASSET_NAME_FORMAT = "{0}.asset";
    static constexpr const char* ASSET_DIRECTORY_FORMAT = "{0}/{1}/{2}";
    static constexpr const char* ASSET_PATH_FORMAT = "{0}/{1}";
    static constexpr const char* ASSET_EXTENSION = ".asset";
    static constexpr const char* BONUS_CRATE_ATTRIBUTE_EXTENSION = "_Bonus";
    static constexpr const char* CURRENCY_CRATE_KEY = "Currency";
    static constexpr const char* AMMO_CRATE_KEY = "Ammo";
    static constexpr const char* ROBOT_WALL_KEY = "RobotWall";
    static constexpr const char* BREAKABLE_WALL_KEY = "BreakableWall";
    static constexpr const char* BARRIER_WALL_KEY = "BarrierWall";
    static constexpr float WALL_CONNECTING_DISTANCE_THRESHOLD = 0.1f;

    struct Box {
        Engine::Vector3 centre;
        Engine::Vector3 size;
        Engine::Color color;
    };
    /// The road area of the segment: 25 units a segment unit, all lanes wide.
    Box Underlay() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void DrawPass();

    std::string m_Type;
    eBiomeId m_Biome = eBiomeId::NONE;
    eTransitionState m_TransitionType = eTransitionState::MAIN;
    MinMaxInt m_Difficulty;
    int m_Length = 1;
    bool m_IsSingleSpawn = false;
    std::vector<ePickup> m_RequiredUnlockedBoost;
    std::string m_AssetPath;
};
