/*
 * Emits, ages and draws the particles of one system. Play rewinds a clock, and Simulate, hooked to
 * the Particles phase while the component is enabled, steps it: Advance moves the live particles,
 * then EmitDue lets go what the clock and the way travelled have made due. Clock, bursts done and
 * the fraction of a particle still owed carry over between steps. Stopping ends only the emission,
 * so a stopped system is simulated until its last particle is gone.
 */
#include "engine/render/particles/ParticleSystem.h"

#include "engine/assets/Fields.h"
#include "engine/base/AppState.h"
#include "engine/render/particles/Teleport.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace Engine {

// Reads a range as a vector of two numbers, x first and y second. The ends are taken as they
// stand, so a reversed pair is not swapped here.
template <>
struct Codec<FloatRange> {
    static void Read(FloatRange& range, const Node& node, ContentReader& reader) {
        const Vector2 ends = ReadField<Vector2>(node, reader);
        range = {ends.x, ends.y};
    }
};

ENGINE_CLASS(ParticleSystem, Renderer);

namespace {

constexpr float PREWARM_STEP = 0.1f;
// Keeps the division in EmitDue from dividing by zero when a looping system has a duration of 0.
constexpr float SHORTEST_LOOP = 0.01f;

struct ParticleSeeds {
    std::uint32_t last = 0;
};

}  // namespace

// Counted among particle systems alone: drawing makes textures and materials of its own, so a seed taken from the
// object count would change with whether anything is drawn.
std::uint32_t ParticleSystem::NextSeed() {
    // Counts up before returning, so the first system gets 1. The swarm's initializer calls this,
    // so a system takes its seed when it is constructed, whether or not it ever plays.
    return ++AppState<ParticleSeeds>().last;
}

// ParticleSettings is a private base, so these member pointers are usable by Fields only because
// the class names it a friend.
void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
    fields.Optional("duration", &ParticleSettings::duration);
    fields.Optional("startDelay", &ParticleSettings::startDelay);
    fields.Optional("loop", &ParticleSettings::loop);
    fields.Optional("playOnAwake", &ParticleSettings::playOnAwake);
    fields.Optional("prewarm", &ParticleSettings::prewarm);
    fields.Optional("unscaledTime", &ParticleSettings::unscaledTime);
    fields.Optional("space", &ParticleSettings::space);
    fields.Optional("maxParticles", &ParticleSettings::maxParticles);
    fields.Optional("emission", &ParticleSettings::emission);
    fields.Optional("burst", &ParticleSettings::burst);
    fields.Optional("rate", &ParticleSettings::rate);
    fields.Optional("rateOverDistance", &ParticleSettings::rateOverDistance);
    fields.Optional("box", &ParticleSettings::box);
    fields.Optional("radius", &ParticleSettings::radius);
    fields.Optional("direction", &ParticleSettings::direction);
    fields.Optional("spread", &ParticleSettings::spread);
    fields.Optional("lifetime", &ParticleSettings::lifetime);
    fields.Optional("speed", &ParticleSettings::speed);
    fields.Optional("size", &ParticleSettings::size);
    fields.Optional("rotation", &ParticleSettings::rotation);
    fields.Optional("spin", &ParticleSettings::spin);
    fields.Optional("color", &ParticleSettings::color);
    fields.Optional("colors", &ParticleSettings::colors);
    fields.Optional("gravity", &ParticleSettings::gravity);
    fields.Optional("drag", &ParticleSettings::drag);
    fields.Optional("sizeOverLife", &ParticleSettings::sizeOverLife);
    fields.Optional("colorOverLife", &ParticleSettings::colorOverLife);
    fields.Optional("fadeIn", &ParticleSettings::fadeIn);
    fields.Optional("fadeOut", &ParticleSettings::fadeOut);
    fields.Optional("atlas", &ParticleSettings::atlas);
    fields.Optional("sprites", &ParticleSettings::sprites);
    fields.Optional("frames", &ParticleSettings::frames);
    fields.Optional("additive", &ParticleSettings::additive);
    fields.Optional("alignToVelocity", &ParticleSettings::alignToVelocity);
    fields.Optional("stretch", &ParticleSettings::stretch);
}

void ParticleSystem::Play(Children children) {
    for (const auto& system : SystemsBelow(children)) system->Play(Children::Exclude);
    if (!GetGameObject()->IsActiveInHierarchy() || !IsEnabled()) return;

    // Must be worked out before the state is overwritten on the next line, as it depends on the
    // old one.
    const bool goesOn = IsPaused() || (IsPlaying() && HasEmissionLeft());
    m_State = State::Playing;
    if (goesOn) return;

    m_IsEmitting = true;
    m_Clock = 0.0;
    m_BurstsDone = 0;
    m_ParticlesOwed = 0.0f;
    // With no last position the first step measures no travel, so moving the object between Play
    // and that step lets nothing go for the distance.
    m_LastPosition.reset();
}

void ParticleSystem::Stop(Children children) {
    for (const auto& system : SystemsBelow(children)) system->Stop(Children::Exclude);
    m_State = State::Stopped;
    m_IsEmitting = false;
}

void ParticleSystem::Pause(Children children) {
    for (const auto& system : SystemsBelow(children)) system->Pause(Children::Exclude);
    // A stopped system with no particles stays stopped; were it paused, the next Play would resume
    // it rather than start it afresh.
    if (IsAlive(Children::Exclude)) m_State = State::Paused;
}

void ParticleSystem::Clear(Children children) {
    for (const auto& system : SystemsBelow(children)) system->Clear(Children::Exclude);
    m_Swarm.Clear();
    // Simulate skips paused systems, so one with neither particles nor emission left would never
    // reach its own Stop and would count as alive for good.
    if (IsPaused() && !HasEmissionLeft()) Stop(Children::Exclude);
}

void ParticleSystem::Emit(int count) {
    if (!GetGameObject()->IsActiveInHierarchy() || !IsEnabled()) return;
    const Matrix4 emitterToSpace = EmitterToSpace();
    for (int i = 0; i < std::min(count, maxParticles); ++i) m_Swarm.Spawn(emitterToSpace, 0.0f);
}

bool ParticleSystem::IsAlive(Children children) const {
    const auto isAlive = [](const auto& system) { return system->IsAlive(Children::Exclude); };
    return !IsStopped() || ParticleCount() > 0 || std::ranges::any_of(SystemsBelow(children), isAlive);
}

// The search also finds this system, which is taken out so that callers can recurse without
// handling it twice. Inactive objects are not searched.
std::vector<Ref<ParticleSystem>> ParticleSystem::SystemsBelow(Children children) const {
    if (children == Children::Exclude) return {};
    std::vector<Ref<ParticleSystem>> systems = GetComponentsInChildren<ParticleSystem>();
    std::erase(systems, this);
    return systems;
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    FrameLoop::At(FramePhase::Particles).Add(this, &ParticleSystem::Simulate);
    if (playOnAwake) Play(Children::Exclude);
}

void ParticleSystem::OnDisable() {
    FrameLoop::At(FramePhase::Particles).Remove(this, &ParticleSystem::Simulate);
    Stop(Children::Exclude);
    m_Swarm.Clear();
    Renderer::OnDisable();
}

void ParticleSystem::Simulate() {
    if (IsPaused() || !IsAlive(Children::Exclude)) return;

    // The clock is 0 only until the first step after Play, so this runs once per start. Looping
    // keeps emission going, which moves the clock on and ends the loop: with no delay and a
    // longest life of 2 seconds it takes 20 steps.
    if (prewarm && loop && m_IsEmitting && m_Clock == 0.0) {
        while (m_Clock < startDelay + lifetime.max) Advance(PREWARM_STEP);
    }
    const float seconds = unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    // While time stands still the last position is kept too, so the way covered meanwhile counts
    // in the next step that runs.
    if (seconds > 0.0f) Advance(seconds);
    if (!HasEmissionLeft() && ParticleCount() == 0) Stop(Children::Exclude);
}

void ParticleSystem::Advance(float seconds) {
    const Vector3 position = GetTransform()->Position();
    const Vector3 travel = position - m_LastPosition.value_or(position);
    m_LastPosition = position;

    // Existing particles move first. New ones are spawned with their age already given, and moving
    // the swarm afterwards would count that time twice.
    m_Swarm.Advance(seconds);
    if (HasEmissionLeft()) EmitDue(seconds, IsTeleport(travel) ? Vectors::Zero : travel);
}

void ParticleSystem::EmitDue(float seconds, Vector3 travel) {
    // Time within the delay earns nothing: with a delay of 1, a step from 0.9 to 1.2 counts from 0
    // to 0.2.
    const double before = std::max(m_Clock - startDelay, 0.0);
    m_Clock += seconds;
    const double now = m_Clock - startDelay;
    if (now < 0.0) return;

    // A looping system owes one burst per loop begun: at 2.5 seconds with a duration of 1, that
    // makes 3. Several loops passed in one step still give a single burst.
    const int burstsDue = loop ? 1 + static_cast<int>(now / std::max(duration, SHORTEST_LOOP)) : 1;
    // The exchange comes before the emission test, so bursts that fall due while emission is off
    // are counted as done and not made up later.
    if (std::exchange(m_BurstsDone, burstsDue) < burstsDue && emission) Emit(burst);
    if (!emission) return;

    const double until = loop ? now : std::min<double>(now, duration);
    m_ParticlesOwed += rate * static_cast<float>(until - before) + rateOverDistance * glm::length(travel);
    const int count = Mathf::Clamp(Mathf::FloorToInt(m_ParticlesOwed), 0, maxParticles);
    // Only the fraction is carried over. At a rate of 25 and steps of 0.1 seconds, 2.5 are owed: 2
    // go now, and the 0.5 left makes 3 in the next step. Whole particles above the maximum are
    // forgotten.
    m_ParticlesOwed -= std::floor(m_ParticlesOwed);

    // Spread over the frame's time and way, or a fast emitter would leave clumps.
    for (int i = count - 1; i >= 0; --i) {
        // Counts down so that the oldest is added first, as the swarm's order requires. Four
        // particles get 0.75, 0.5, 0.25 and 0, the last leaving at the end of the step.
        const float earliness = static_cast<float>(i) / static_cast<float>(count);
        Matrix4 emitterToSpace = EmitterToSpace();
        // Moves the origin back along the way travelled. In local space the particles go along
        // with the object, so there is nothing to move back.
        if (space == ParticleSpace::World) emitterToSpace[3] -= Vector4(travel * earliness, 0.0f);
        m_Swarm.Spawn(emitterToSpace, seconds * earliness);
    }
}

bool ParticleSystem::HasEmissionLeft() const {
    // The burst count matters for a one-shot with no delay and a duration of 0: the clock test
    // fails from the start, yet its burst is still to come.
    return m_IsEmitting && (loop || m_BurstsDone == 0 || m_Clock < startDelay + duration);
}

// Counterpart of SpaceToWorld: one of the two is the identity and the other the object's matrix,
// so together they apply the object's transform exactly once.
Matrix4 ParticleSystem::EmitterToSpace() const {
    return space == ParticleSpace::World ? GetTransform()->LocalToWorld() : Matrix4(1.0f);
}

Matrix4 ParticleSystem::SpaceToWorld() const {
    return space == ParticleSpace::World ? Matrix4(1.0f) : GetTransform()->LocalToWorld();
}

Bounds ParticleSystem::ComputeBounds() const {
    // Without particles there is nothing to measure, so the bounds shrink to a point at the
    // object.
    if (ParticleCount() == 0) return {GetTransform()->Position(), Vectors::Zero};
    return m_Painter.Measure(m_Swarm.Particles()).Transformed(SpaceToWorld());
}

void ParticleSystem::Draw(Batch& batch) {
    const Ref<Material> material = SharedMaterial();
    if (material && ParticleCount() > 0) m_Painter.Draw(batch, *material, m_Swarm.Particles(), SpaceToWorld());
}

}  // namespace Engine
