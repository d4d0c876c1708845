/*
 * Draws skid marks as one line per anchor, with smoke and sound, for as long as a slide lasts.
 * ShowTireMarks turns movement into an intensity, which starts a set of lines, adds a point to
 * each, or ends the set. Ending a set only lets go of its lines: they stay in the pool, and on the
 * road, until TakeLine needs them again. The lines, their lengths and their keyframes are parallel
 * lists indexed by anchor, so they are reset together.
 */
#include "game/run/road/effects/TireTracks.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "game/foundation/loop/InGameServiceLocator.h"
#include "game/run/road/WorldShifter.h"
#include "media/audio/AudioManager.h"

using namespace Engine;

namespace TavixStudios::Velkar::GameScene {

ENGINE_CLASS(TireTracks, Observer);

void TireTracks::Describe(Fields<TireTracks>& fields) {
    fields.Required("m_Anchors", &TireTracks::m_Anchors);
    fields.Required("m_LineWidth", &TireTracks::m_LineWidth);
    fields.Required("m_LineMaterial", &TireTracks::m_LineMaterial);
    fields.Required("m_Particles", &TireTracks::m_Particles);
    fields.Optional("m_Shifter", &TireTracks::m_Shifter);
    fields.Optional("m_AngleOnThreshold", &TireTracks::m_AngleOnThreshold);
    fields.Optional("m_AngleOffThreshold", &TireTracks::m_AngleOffThreshold);
    fields.Optional("m_VelocityOnThreshold", &TireTracks::m_VelocityOnThreshold);
    fields.Optional("m_VelocityOffThreshold", &TireTracks::m_VelocityOffThreshold);
    fields.Optional("m_VelocityScreechRatioThreshold", &TireTracks::m_VelocityScreechRatioThreshold);
    fields.Optional("m_TrackColor", &TireTracks::m_TrackColor);
    fields.Optional("m_IsTrackEnabled", &TireTracks::m_IsTrackEnabled);
    fields.Optional("m_ScreechSFXs", &TireTracks::m_ScreechSFXs);
}

void TireTracks::Awake() {
    // StartTracks and AddPoint index this by anchor with at(), so it needs its full size before
    // the first mark.
    m_CurrentKeyframes.resize(m_Anchors.size());
}

void TireTracks::Start() {
    Observer::Start();
    if (!m_Shifter) m_Shifter = InGameServiceLocator::Find<WorldShifter>();
    if (m_Shifter) m_Shifter->OnWorldShifted.Add(this, &TireTracks::OnWorldShifted);
    for (const Ref<ParticleSystem>& smoke : m_Particles) {
        // The smoke systems play from the start but emit nothing; from here on, marks switch only
        // the emission.
        smoke->Settings().emission = false;
        smoke->Play();
    }
}

void TireTracks::OnDestroy() {
    Observer::OnDestroy();
    if (m_Shifter) m_Shifter->OnWorldShifted.Remove(this, &TireTracks::OnWorldShifted);
}

void TireTracks::Initialize(const std::vector<Vector2>& tireTrackPositions) {
    // Surplus anchors or positions are ignored, but each anchor that is moved must have a smoke
    // system at the same index.
    for (size_t i = 0; i < std::min(m_Anchors.size(), tireTrackPositions.size()); ++i) {
        m_Anchors[i]->SetLocalPosition({tireTrackPositions[i], 0.0f});
        m_Particles.at(i)->GetTransform()->SetLocalPosition({tireTrackPositions[i], 0.0f});
    }
}

void TireTracks::ShowTireMarks(Vector2 deltaMovement, float angle, bool isEnabled) {
    m_IsTrackEnabled = isEnabled;
    const float sideways = std::abs(deltaMovement.x);
    if (!isEnabled || deltaMovement == Vector2() || sideways < m_VelocityOnThreshold) return EndTracks();

    // The two factors multiply, so either at zero ends the tracks. With angle thresholds of 10 for
    // off and 30 for on, an angle of 20 contributes 0.5. The angle is used as given, whereas the
    // sideways movement was made absolute.
    const float intensity = Mathf::InverseLerp(m_AngleOffThreshold, m_AngleOnThreshold, angle) *
                            Mathf::InverseLerp(m_VelocityOffThreshold, m_VelocityOnThreshold, sideways);
    // The minimum keeps a terrain with a very low velocity threshold from screeching at a slight
    // slide.
    const float screechSpeed =
        std::max(m_VelocityOnThreshold, MIN_SCREECH_VELOCITY_ON_THRESHOLD) * m_VelocityScreechRatioThreshold;
    ShowTireMarks(intensity, sideways >= screechSpeed);
}

void TireTracks::ShowTireMarks(float intensity, bool playScreechSFX) {
    if (intensity <= 0.0f) return EndTracks();

    if (m_CurrentLines.empty()) {
        StartTracks(intensity, false);
    } else {
        AddPoint(intensity);
    }
    EmitSmoke(intensity);
    if (playScreechSFX && !m_ScreechSFXs.empty()) {
        AudioManager::Instance()->PlayRandomSFXClamped(m_ScreechSFXs, SCREECH_REPLAY_DELAY);
    }
}

void TireTracks::EmitSmoke(float intensity) {
    for (size_t i = 0; i < std::min(m_Particles.size(), m_CurrentLines.size()); ++i) {
        const auto points = m_CurrentLines[i]->Positions();
        // The smoke is turned along the last stretch of the track. A line with a single point has
        // no direction yet, hence the zero heading.
        const Vector3 heading = points.size() > 1 ? points.back() - points[points.size() - 2] : Vectors::Zero;
        ParticleSettings& smoke = m_Particles[i]->Settings();
        smoke.size = {intensity + MIN_SMOKE_SIZE_BASE_VALUE,
                      intensity * MAX_SMOKE_SIZE_MULTIPLIER + MAX_SMOKE_SIZE_BASE_VALUE};
        smoke.rotation = Vectors::SignedAngle(Vector2(0.0f, 1.0f), Vectors::XY(heading));
        smoke.emission = true;
    }
}

void TireTracks::EndTracks() {
    m_CurrentLines.clear();
    for (const Ref<ParticleSystem>& smoke : m_Particles) smoke->Settings().emission = false;
    if (m_CurrentTrackSFXLoop && AudioManager::Instance()->IsLoopingSFXPlaying(m_TerrainID)) {
        AudioManager::Instance()->RemoveLoopingSFX(m_TerrainID);
    }
}

void TireTracks::StartTracks(float intensity, bool isCuttingLongTireMark) {
    std::vector<Vector3> cutAt;
    if (isCuttingLongTireMark) {
        // The end points must be read before the current lines are let go, as the new lines start
        // from them.
        for (const Ref<LineRenderer>& line : m_CurrentLines) cutAt.push_back(line->Positions().back());
    }
    m_CurrentLines.clear();
    for (size_t i = 0; i < m_Anchors.size(); ++i) m_CurrentLines.push_back(TakeLine());
    for (size_t i = 0; i < m_CurrentLines.size(); ++i) {
        ResetLine(*m_CurrentLines[i]);
        ResetKeyframes(m_CurrentKeyframes.at(i));
    }
    m_CurrentLineLengths.assign(m_CurrentLines.size(), 0.0f);
    // A cut track gets the old end as its first point and the wheel's present place as its second,
    // so the mark goes on without a gap.
    if (isCuttingLongTireMark) AddPoint(intensity, &cutAt);
    AddPoint(intensity);
    for (const Ref<ParticleSystem>& smoke : m_Particles) smoke->Play();
    // A set that merely continues a long mark finds the loop already playing and leaves it alone.
    if (m_CurrentTrackSFXLoop && m_IsTrackEnabled && !AudioManager::Instance()->IsLoopingSFXPlaying(m_TerrainID)) {
        AudioManager::Instance()->PlayLoopingSFX(m_TerrainID, m_CurrentTrackSFXStart, m_CurrentTrackSFXLoop,
                                                 m_CurrentTrackSFXEnd, 1.0f, false);
    }
}

// Creates lines until the pool holds its full number of sets, then takes the oldest from the
// front. Each line goes to the back as it is handed out, so the marks that vanish first are those
// made longest ago. With 4 anchors and a limit of 10 sets, the 41st request would reuse the first
// line.
Ref<LineRenderer> TireTracks::TakeLine() {
    Ref<LineRenderer> line;
    if (m_LinePool.size() < m_Anchors.size() * MAX_SETS_OF_TRACKS) {
        line = GameObject::Create(std::string(TRACK_RENDERER_NAME), GetTransform())->AddComponent<LineRenderer>();
        line->SetWidthMultiplier(m_LineWidth);
        line->SetCapVertices(NUM_END_CAP_VERTICES);
        line->SetUseWorldSpace(true);
        line->SetSharedMaterial(m_LineMaterial);
    } else {
        line = m_LinePool.front();
        m_LinePool.pop_front();
    }
    m_LinePool.push_back(line);
    return line;
}

void TireTracks::ResetLine(LineRenderer& line) const {
    line.SetPositionCount(0);
    line.SetWidthMultiplier(m_LineWidth);
    line.SetWidthCurve(AnimationCurve(EMPTY_KEY_FRAMES));
    // The colour is fixed when a line is taken, so older marks keep the colour of the terrain they
    // were made on.
    line.SetColorGradient(Gradient::Between(m_TrackColor, m_TrackColor));
}

void TireTracks::ResetKeyframes(Keyframes& keyframes) {
    constexpr float PAST_THE_END = 1.01f;
    // The whole array goes into the width curve, including keys not yet used. Past 1 they lie
    // beyond the end of the line and do not narrow it.
    keyframes.fill({PAST_THE_END, 0.0f});
}

void TireTracks::AddPoint(float intensity, const std::vector<Vector3>* pointOverrides) {
    if (m_CurrentLines.empty()) return;
    // The lines of a set grow together, so the first speaks for all. Each point also takes a
    // keyframe, so this limit bounds the keyframe index too. StartTracks adds the pending point
    // itself, and its fresh lines have no points, which stops the two methods from calling each
    // other again.
    if (m_CurrentLines.front()->PositionCount() > MAX_POINTS_IN_TRACK - 1) return StartTracks(intensity, true);
    const size_t count = std::min({m_CurrentLines.size(), m_Anchors.size(), m_CurrentLineLengths.size()});
    for (size_t i = 0; i < count; ++i) {
        const Vector3 point = pointOverrides ? pointOverrides->at(i) : m_Anchors[i]->Position();
        m_CurrentLineLengths[i] =
            AddPoint(*m_CurrentLines[i], intensity, point, m_CurrentLineLengths[i], m_CurrentKeyframes.at(i));
    }
}

float TireTracks::AddPoint(LineRenderer& line, float intensity, Vector3 position, float oldLineLength,
                           Keyframes& keyframes) {
    const int index = line.PositionCount();
    line.SetPositionCount(index + 1);
    line.SetPosition(index, position);
    float step = 0.0f;
    if (index > 0) {
        step = glm::distance(line.GetPosition(index - 1), position);
        // Earlier keys keep their places along the longer line. Two first points on one spot leave them where they are.
        const float shrink = step + oldLineLength > 0.0f ? oldLineLength / (step + oldLineLength) : 1.0f;
        // Key times are fractions of the length. Points at 0, 1 and 3 have keys 0, 0.33 and 1; a
        // step of 1 makes the length 4, so they shrink by 0.75 to 0, 0.25 and 0.75, and the new
        // point takes 1. Unused keys are not scaled.
        for (int key = 0; key < index; ++key) keyframes[key].time *= shrink;
    }
    // The intensity becomes the width at this point, as a share of the line's width multiplier.
    keyframes[index] = {index > 0 ? 1.0f : 0.0f, intensity};
    line.SetWidthCurve(AnimationCurve({keyframes.begin(), keyframes.end()}));
    return oldLineLength + step;
}

void TireTracks::ChangeTerrain(const std::string& terrain, float angleOnThreshold, float angleOffThreshold,
                               float velocityOnThreshold, float velocityOffThreshold, Color trackColor,
                               bool isTrackEnabled, std::vector<Clip> trackScreechSFX, Clip trackStartSFX,
                               Clip trackLoopSFX, Clip trackEndSFX) {
    // The loop is registered under the terrain's id, so the old one must be stopped before the id
    // is replaced.
    if (AudioManager::Instance()->IsLoopingSFXPlaying(m_TerrainID)) {
        AudioManager::Instance()->StopLoopingSFX(m_TerrainID, false);
    }
    m_TerrainID = terrain;
    m_AngleOnThreshold = angleOnThreshold;
    m_AngleOffThreshold = angleOffThreshold;
    m_VelocityOnThreshold = velocityOnThreshold;
    m_VelocityOffThreshold = velocityOffThreshold;
    m_TrackColor = trackColor;
    m_IsTrackEnabled = isTrackEnabled;
    m_ScreechSFXs = std::move(trackScreechSFX);
    m_CurrentTrackSFXStart = trackStartSFX;
    m_CurrentTrackSFXLoop = trackLoopSFX;
    m_CurrentTrackSFXEnd = trackEndSFX;
    // Comes last, so that the new lines and the new loop use the values just set. The set opens
    // with zero width at the anchors, and the next mark continues it.
    StartTracks(0.0f, false);
}

void TireTracks::OnWorldShifted(Vector3 distance) {
    // Goes through the pool rather than the current lines, because finished marks still lie on the
    // road and hold world positions too.
    for (const Ref<LineRenderer>& line : m_LinePool) {
        for (int i = 0; i < line->PositionCount(); ++i) line->SetPosition(i, line->GetPosition(i) + distance);
    }
    for (const Ref<ParticleSystem>& smoke : m_Particles) {
        for (Particle& particle : smoke->Particles()) particle.position += distance;
    }
    // The next set begins with the next mark: begun now, it would start where the wheels stood before they were moved,
    // or where a pooled car waits off the road, and run from there to wherever that car next skids.
    m_CurrentLines.clear();
}

}  // namespace TavixStudios::Velkar::GameScene
