#pragma once

#include "media/audio/UIAudioController.h"

using eMenuSound = UIAudioController::eAudioClipType;

/// Through the navigation bar, which keeps the menus' clips.
void PlayMenuSound(eMenuSound sound);
