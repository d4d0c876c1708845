#pragma once

#include "game/enemies/turrets/BaseTurret.h"

/// A hub that turns up to four beams. Each placement may set their number, their length and the turn.
class LaserWindmillTurret final : public TavixStudios::Velkar::GameScene::BaseTurret {
public:
    static constexpr std::string_view WINDMILL_ROTATION_SPEED = "WINDMILL_ROTATION";
    static constexpr std::string_view WINDMILL_CLOCKWISE = "WINDMILL_CLOCKWISE";
    static constexpr std::string_view LASER_ACTIVE_COUNT = "LASER_ACTIVE_COUNT";
    static constexpr std::string_view LASER_LENGTH = "LASER_LENGTH";
    // The bounds of what a segment may author.
    static constexpr int MIN_LASER = 0;
    static constexpr int MAX_LASER = 4;
    static constexpr float MIN_LASER_LENGTH = 0.25f;
    static constexpr float MAX_LASER_LENGTH = 3.0f;

    static void Describe(Engine::Fields<LaserWindmillTurret>& fields);

    void OnDataLoaded(const GameEntityData& data) override;
    void OnPhysicsUpdate() override;
    /// For a tool that edits a placement: writes this windmill's values into its entity's data, a key each.
    void WriteSettings();

private:
    void Awake() override;
    void OnDestroy() override;
    void Init() override;
    void BecameVisible() override;
    void BecameInvisible() override;

    Engine::Ref<Engine::Transform> m_RotationBase;
    float m_RotationSpeed = 50.0f;  // degrees per second
    bool m_Clockwise = true;
    std::vector<Engine::Ref<Engine::GameObject>> m_Lasers;
    int m_AmountOfLasersActive = 4;
    float m_LengthOfLasers = 1.0f;  // the arms' scale in x
    std::vector<Engine::Ref<VisibilityUpdater>> m_ExtraVisibilityUpdaters;

    // A placement's settings; the fields above stay the template's, for its next placement.
    float m_PlacedSpeed = 0.0f;
    int m_Sign = 1;  // -1 when clockwise
    float m_CurrentRotation = 0.0f;
    int m_VisiblityCount = 0;
};
