#pragma once

#include "engine/base/Color.h"
#include "engine/base/Curve.h"

namespace Engine {
class AudioClip;
class LineRenderer;
class Material;
class ParticleSystem;
}  // namespace Engine
class WorldShifter;

/// Skid marks, smoke and their sounds behind a vehicle's wheels.
class TireTracks final : public Engine::Component {
public:
    using Clip = Engine::Ref<Engine::AudioClip>;

    static constexpr int MAX_POINTS_IN_TRACK = 100;
    static constexpr int MAX_SETS_OF_TRACKS = 5;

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

private:
    /// One wheel's mark while it is being laid. The keys hold the intensity at each point.
    struct Track {
        void AddPoint(Engine::Vector3 position, float intensity);

        Engine::Ref<Engine::LineRenderer> line;
        std::vector<Engine::Keyframe> keys;
        float length = 0.0f;
    };

    void Start() override;

    void StartTracks(float intensity, bool isCuttingLongTireMark);
    Engine::Ref<Engine::LineRenderer> TakeLine();
    void AddPoint(float intensity);
    void EmitSmoke(float intensity);
    void EndTracks();

    std::vector<Engine::Ref<Engine::Transform>> m_Anchors;
    float m_LineWidth = 0.0f;
    Engine::Ref<Engine::Material> m_LineMaterial;
    std::vector<Engine::Ref<Engine::ParticleSystem>> m_Particles;
    Engine::Ref<WorldShifter> m_Shifter;
    float m_AngleOnThreshold = 30.0f;
    float m_AngleOffThreshold = 10.0f;
    float m_VelocityOnThreshold = 0.7f;
    float m_VelocityOffThreshold = 0.3f;
    float m_VelocityScreechRatioThreshold = 20.0f;
    Engine::Color m_TrackColor = Engine::Color::Clear;
    bool m_IsTrackEnabled = false;
    std::vector<Clip> m_ScreechSFXs;

    std::deque<Engine::Ref<Engine::LineRenderer>> m_LinePool;  // oldest first
    std::vector<Track> m_CurrentLines;
    std::string m_TerrainID;
    Clip m_CurrentTrackSFXStart;
    Clip m_CurrentTrackSFXLoop;
    Clip m_CurrentTrackSFXEnd;
};
