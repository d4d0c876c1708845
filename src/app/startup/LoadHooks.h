#pragma once

namespace App {

/// What runs before the first scene wakes, in order.
void RunHooksBeforeFirstScene();
/// What runs once the first scene has loaded, in order.
void RunHooksAfterFirstScene();

}  // namespace App
