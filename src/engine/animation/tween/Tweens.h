#pragma once

#include <string>
#include <vector>

#include "engine/animation/tween/Tween.h"
#include "engine/base/Math.h"

namespace Engine {
class GameObject;
class Material;
class Transform;
}  // namespace Engine

/// Every tween starts playing with the next update of its kind, ends exactly on its target, and dies silently with its
/// owner: the transform or material that it changes, or the owner of its setter.
namespace Engine::Tweens {

Tween Value(float from, float to, float duration, Action<float> setter);

Tween Move(Ref<Transform> target, Vector3 position, float duration);
Tween LocalMove(Ref<Transform> target, Vector3 position, float duration);
/// One axis alone; the others stay free.
Tween LocalMoveX(Ref<Transform> target, float x, float duration);
Tween LocalMoveY(Ref<Transform> target, float y, float duration);
Tween Scale(Ref<Transform> target, Vector3 scale, float duration);
Tween ScaleY(Ref<Transform> target, float y, float duration);
/// To Euler angles in degrees, the shortest way round.
Tween Rotate(Ref<Transform> target, Vector3 angles, float duration);
Tween LocalRotate(Ref<Transform> target, Vector3 angles, float duration);
/// From where the target is, in straight lines through the points; the ease applies to the distance covered.
Tween Path(Ref<Transform> target, std::vector<Vector3> points, float duration);
Tween LocalPath(Ref<Transform> target, std::vector<Vector3> points, float duration);

/// Swings out by `punch` and settles where it began: `vibrato` swings a second (two in all at least), the backward
/// ones scaled by `elasticity`. A punch or shake first completes any other on that property, so that none drifts.
Tween PunchPosition(Ref<Transform> target, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
Tween PunchRotation(Ref<Transform> target, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
Tween PunchScale(Ref<Transform> target, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
/// Swings in x and y; each swing turns back, give or take `randomness` degrees.
Tween ShakeScale(Ref<Transform> target, float duration, float strength, int vibrato = 10, float randomness = 90.0f,
                 bool fadeOut = true);

Tween MaterialFloat(Ref<Material> target, std::string property, float value, float duration);
Tween MaterialAlpha(Ref<Material> target, float alpha, float duration);

Sequence NewSequence(CallbackOwner owner);

/// The update kind of tweens made from now on.
void SetDefaultUpdate(TweenUpdate update);
TweenUpdate DefaultUpdate();
/// Advances the Manual tweens.
void ManualUpdate(float deltaTime, float unscaledDeltaTime);
/// Hands the running tweens of one update kind to another, as when the stepping that drove them ends.
void MoveUpdate(TweenUpdate from, TweenUpdate to);

void PauseAll();
void PlayAll();
/// Kills the tweens with that owner or id.
void Kill(const CallbackOwner& ownerOrId, bool complete = false);
/// Kills the tweens of every component on or below the object, as when it returns to a pool.
void KillAllUnder(Ref<GameObject> object);

}  // namespace Engine::Tweens
