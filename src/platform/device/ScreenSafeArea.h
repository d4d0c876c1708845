#pragma once

#include "engine/base/Math.h"

/// The part of the screen that no notch or rounded corner covers: in pixels, or normalized to fractions of the screen.
class ScreenSafeArea {
public:
    static Engine::Rect SafeArea();
    /// Left and bottom.
    static Engine::Vector2Int Insets();
    static Engine::Vector2Int Size();
    static Engine::Vector2 NormalizedInsets();
    static Engine::Vector2 NormalizedSize();

    /// The larger of the two insets on each axis, for layouts that stay centred.
    static Engine::Vector2Int SymmetricInsets();
    static Engine::Vector2 NormalizedSymmetricInsets();
    static Engine::Vector2 NormalizedSymmetricSize();

    static Engine::Rect GetSafeArea() { return SafeArea(); }
    static Engine::Vector2Int GetInsets() { return Insets(); }
    static Engine::Vector2Int GetSize() { return Size(); }
    static Engine::Vector2 GetNormalizedInsets() { return NormalizedInsets(); }
    static Engine::Vector2 GetNormalizedSize() { return NormalizedSize(); }
    static Engine::Vector2Int GetSymmetricInsets() { return SymmetricInsets(); }
    static Engine::Vector2 GetNormalizedSymmetricInsets() { return NormalizedSymmetricInsets(); }
    static Engine::Vector2 GetNormalizedSymmetricSize() { return NormalizedSymmetricSize(); }
};
