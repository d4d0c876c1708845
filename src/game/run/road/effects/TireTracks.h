#pragma once

#include <array>

#include "core/observer/Observer.h"
#include "engine/base/Color.h"
#include "engine/base/Curve.h"

namespace Engine {
class AudioClip;
class LineRenderer;
class Material;
class ParticleSystem;
}  // namespace Engine
class WorldShifter;

namespace TavixStudios::Velkar::GameScene {

/// Skid marks, smoke and their sounds behind a vehicle's wheels.
class TireTracks final : public Observer {
public:
    using Clip = Engine::Ref<Engine::AudioClip>;

    static constexpr float DEFAULT_ANGLE_ON_THRESHOLD = 30.0f;    // degrees
    static constexpr float DEFAULT_ANGLE_OFF_THRESHOLD = 10.0f;   // degrees
    static constexpr float DEFAULT_VELOCITY_ON_THRESHOLD = 0.7f;  // units per second
    static constexpr float DEFAULT_VELOCITY_OFF_THRESHOLD = 0.3f;
    static constexpr float DEFAULT_VELOCITY_SCREECH_RATIO_THRESHOLD = 20.0f;
    static constexpr float SCREECH_REPLAY_DELAY = 0.5f;  // seconds within which a screech does not start again
    static constexpr float MIN_SCREECH_VELOCITY_ON_THRESHOLD = 0.5f;
    static constexpr int MAX_POINTS_IN_TRACK = 100;
    static constexpr int MAX_SETS_OF_TRACKS = 5;
    static inline const Engine::Color DEFAULT_COLOR = Engine::Color::Clear;  // transparent black
    static constexpr int NUM_CORNER_VERTICES = 0;  // the engine's lines have square corners anyway
    static constexpr int NUM_END_CAP_VERTICES = 5;
    static constexpr std::string_view TRACK_RENDERER_NAME = "Track";
    static constexpr float MIN_SMOKE_SIZE_BASE_VALUE = 3.5f;
    static constexpr float MAX_SMOKE_SIZE_MULTIPLIER = 1.3f;
    static constexpr float MAX_SMOKE_SIZE_BASE_VALUE = 3.5f;
    static inline const std::vector<Engine::Keyframe> EMPTY_KEY_FRAMES{};

    using Keyframes = std::array<Engine::Keyframe, MAX_POINTS_IN_TRACK>;

    static void Describe(Engine::Fields<TireTracks>& fields);

    /// One local position for each anchor.
    void Initialize(const std::vector<Engine::Vector2>& tireTrackPositions);

    /// `angle` is the unsigned one, in degrees, between the movement and the way the vehicle faces.
    void ShowTireMarks(Engine::Vector2 deltaMovement, float angle, bool isEnabled);
    /// An intensity of 0 ends the marks.
    void ShowTireMarks(float intensity, bool playScreechSFX);

    void ChangeTerrain(const std::string& terrain, float angleOnThreshold, float angleOffThreshold,
                       float velocityOnThreshold, float velocityOffThreshold, Engine::Color trackColor,
                       bool isTrackEnabled, std::vector<Clip> trackScreechSFX, Clip trackStartSFX, Clip trackLoopSFX,
                       Clip trackEndSFX);

    void OnWorldShifted(Engine::Vector3 distance);

    void StartTracks(float intensity, bool isCuttingLongTireMark);
    /// At each anchor, or at the given points.
    void AddPoint(float intensity, const std::vector<Engine::Vector3>* pointOverrides = nullptr);
    void ResetLine(Engine::LineRenderer& line) const;
    /// Gives the new length. The keys hold the intensity at each point, along the line from 0 to 1.
    static float AddPoint(Engine::LineRenderer& line, float intensity, Engine::Vector3 position, float oldLineLength,
                          Keyframes& keyframes);
    static void ResetKeyframes(Keyframes& keyframes);

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    Engine::Ref<Engine::LineRenderer> TakeLine();
    void EmitSmoke(float intensity);
    void EndTracks();

    std::vector<Engine::Ref<Engine::Transform>> m_Anchors;
    float m_LineWidth = 0.0f;
    Engine::Ref<Engine::Material> m_LineMaterial;
    std::vector<Engine::Ref<Engine::ParticleSystem>> m_Particles;
    Engine::Ref<WorldShifter> m_Shifter;
    float m_AngleOnThreshold = DEFAULT_ANGLE_ON_THRESHOLD;
    float m_AngleOffThreshold = DEFAULT_ANGLE_OFF_THRESHOLD;
    float m_VelocityOnThreshold = DEFAULT_VELOCITY_ON_THRESHOLD;
    float m_VelocityOffThreshold = DEFAULT_VELOCITY_OFF_THRESHOLD;
    float m_VelocityScreechRatioThreshold = DEFAULT_VELOCITY_SCREECH_RATIO_THRESHOLD;
    Engine::Color m_TrackColor = DEFAULT_COLOR;
    bool m_IsTrackEnabled = false;
    std::vector<Clip> m_ScreechSFXs;

    std::deque<Engine::Ref<Engine::LineRenderer>> m_LinePool;       // oldest first
    std::vector<Engine::Ref<Engine::LineRenderer>> m_CurrentLines;  // one for each anchor while marks are laid
    std::vector<Keyframes> m_CurrentKeyframes;
    std::vector<float> m_CurrentLineLengths;
    std::string m_TerrainID;
    Clip m_CurrentTrackSFXStart;
    Clip m_CurrentTrackSFXLoop;
    Clip m_CurrentTrackSFXEnd;
};

}  // namespace TavixStudios::Velkar::GameScene
