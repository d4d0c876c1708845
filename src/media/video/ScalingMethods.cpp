/*
 * Computes the size at which a picture of one shape is shown in an area of another, with one
 * function for each scaling code.
 */
#include "media/video/ScalingMethods.h"

using Engine::Vector2;

namespace TavixStudios::Videos::Utilities {

// Returns null for a code outside 0 to 5, so callers must check before calling the result.
ScalingMethods::ScalingMethod ScalingMethods::GetMethod(int aspectRatio) {
    switch (aspectRatio) {
        case 0: return &NoScaling;
        case 1: return &FitVertically;
        case 2: return &FitHorizontally;
        case 3: return &FitInside;
        case 4: return &FitOutside;
        case 5: return &Stretch;
        default: return nullptr;
    }
}

Vector2 ScalingMethods::NoScaling(Vector2 source, Vector2) {
    return source;
}

Vector2 ScalingMethods::FitVertically(Vector2 source, Vector2 target) {
    return {(source.x * target.y) / source.y, target.y};
}

Vector2 ScalingMethods::FitHorizontally(Vector2 source, Vector2 target) {
    return {target.x, (source.y * target.x) / source.x};
}

Vector2 ScalingMethods::FitInside(Vector2 source, Vector2 target) {
    const float sourceRatio = source.x / source.y;
    const float targetRatio = target.x / target.y;
    // The smaller of the two factors wins: 400x300 in 1000x500 is scaled by 1.67 to about 667x500.
    const float factor = sourceRatio > targetRatio ? target.x / source.x : target.y / source.y;
    return {source.x * factor, source.y * factor};
}

// Covers the target and lets one side overhang: 400x300 over 1000x500 becomes 1000x750.
Vector2 ScalingMethods::FitOutside(Vector2 source, Vector2 target) {
    const float sourceRatio = GetAspectRatio(source);
    const float targetRatio = GetAspectRatio(target);
    if (targetRatio < sourceRatio) return {target.y * sourceRatio, target.y};
    const float width = target.y * targetRatio;
    return {width, width / sourceRatio};
}

Vector2 ScalingMethods::Stretch(Vector2, Vector2 target) {
    return target;
}

// Gives 0 for a size with an empty side instead of dividing by zero.
float ScalingMethods::GetAspectRatio(Vector2 size) {
    return size.x == 0 || size.y == 0 ? 0.0f : size.x / size.y;
}

}  // namespace TavixStudios::Videos::Utilities
