#pragma once

#include <span>

#include "engine/base/Color.h"

/// Hue in degrees from 0 to 360; saturation, lightness and alpha from 0 to 1. Whatever is written is clamped.
class HSLColor {
public:
    static HSLColor FromRGBA(Engine::Color color);

    HSLColor(float h, float s, float l, float a = 1.0f);
    HSLColor(Engine::Color color) : HSLColor(FromRGBA(color)) {}

    float h() const { return m_h; }
    float s() const { return m_s; }
    float l() const { return m_l; }
    float a() const { return m_a; }
    void SetH(float h) { m_h = Engine::Mathf::Clamp(h, 0.0f, 360.0f); }
    void SetS(float s) { m_s = Engine::Mathf::Clamp01(s); }
    void SetL(float l) { m_l = Engine::Mathf::Clamp01(l); }
    void SetA(float a) { m_a = Engine::Mathf::Clamp01(a); }

    Engine::Color ToRGBA() const;
    operator Engine::Color() const { return ToRGBA(); }

private:
    float m_h;
    float m_s;
    float m_l;
    float m_a;
};

/// Hues are averaged the short way round the circle.
namespace HSLUtility {

HSLColor Average(HSLColor color1, HSLColor color2, float t);
Engine::Color AverageColor(Engine::Color color1, Engine::Color color2, float t);
/// Both give white for no colours.
HSLColor Average(std::span<const HSLColor> colors);
Engine::Color AverageColor(std::span<const Engine::Color> colors);

}  // namespace HSLUtility
