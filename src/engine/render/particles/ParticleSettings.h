#pragma once

#include <string>
#include <vector>

#include "engine/base/Curve.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Gradient.h"

namespace Engine {

/// Each particle draws its own value from between the two. Content writes one number, or [min, max].
struct FloatRange {
    FloatRange(float constant = 0.0f) : min(constant), max(constant) {}
    FloatRange(float lowest, float highest) : min(lowest), max(highest) {}

    float min;
    float max;
};

/// Local particles move, turn and scale with their emitter; World ones stay as they were let go.
enum class ParticleSpace { Local, World };
ENGINE_ENUM(ParticleSpace, Local, World);

/// All that is authored about a particle system, under these names. Any of it may be changed while it plays.
/// Times are in seconds, angles in degrees anticlockwise, and lengths in the emitter's local units.
struct ParticleSettings {
    float duration = 1.0f;  ///< Of the emission, or of one loop of it.
    float startDelay = 0.0f;
    bool loop = false;
    bool playOnAwake = true;  ///< Whenever it is enabled.
    bool prewarm = false;     ///< A loop starts as if it had been running for a while.
    bool unscaledTime = false;
    ParticleSpace space = ParticleSpace::Local;
    int maxParticles = 200;

    bool emission = true;           ///< Switches the three below, but not Emit.
    int burst = 0;                  ///< At the start of each loop.
    float rate = 0.0f;              ///< Per second.
    float rateOverDistance = 0.0f;  ///< Per world unit that the emitter moves.

    Vector2 box;             ///< Particles start anywhere in a rectangle of this size,
    FloatRange radius;       ///< and this far along their direction.
    float direction = 0.0f;  ///< 0 is up.
    float spread = 360.0f;   ///< The whole width of the fan around the direction.

    FloatRange lifetime = 1.0f;
    FloatRange speed;
    FloatRange size = 1.0f;  ///< Of the picture's longer side.
    FloatRange rotation;
    FloatRange spin;  ///< Per second.
    Color color = Color::White;
    std::vector<Color> colors;  ///< Each particle is tinted by one of these as well.

    Vector2 gravity;
    float drag = 0.0f;            ///< Speed falls to 1/e in 1/drag seconds.
    AnimationCurve sizeOverLife;  ///< A factor, over 0 to 1. Without keys it is 1.
    Gradient colorOverLife;
    float fadeIn = 0.0f;  ///< Shares of the lifetime.
    float fadeOut = 0.0f;

    std::string atlas = "Effects";
    std::vector<std::string> sprites;  ///< Each particle shows one of these,
    std::string frames;                ///< or plays Name_00, Name_01... over its life. Else the material's texture.
    bool additive = false;             ///< Chooses the material when none is set.
    bool alignToVelocity = false;      ///< The picture's top leads.
    float stretch = 0.0f;              ///< An aligned picture grows longer by the way it travels in this time.
};

}  // namespace Engine
