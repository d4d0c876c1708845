/*
 * Pairs a texture scale with the sprite data for it, kept in a dictionary with string keys that
 * callers may change in place.
 */
#pragma once

#include "presentation/sprites/atlas/SpriteData.h"
#include "presentation/sprites/atlas/TavixSpriteDictionary.h"

using DictionaryStringSpriteData = TavixSpriteDictionary<std::string, SpriteData>;

/// An atlas at one texture scale.
class AtlasDataResolution {
public:
    static void Describe(Engine::Fields<AtlasDataResolution>& fields);

    AtlasDataResolution() = default;
    explicit AtlasDataResolution(float scale) : m_Scale(scale) {}

    float Scale() const { return m_Scale; }
    void SetScale(float scale) { m_Scale = scale; }
    DictionaryStringSpriteData& SpriteDataList() { return m_SpriteDataList; }
    const DictionaryStringSpriteData& SpriteDataList() const { return m_SpriteDataList; }
    // Keeps the scale, so the object can be filled again for the same resolution.
    void ClearData() { m_SpriteDataList.Clear(); }
    /// "@1.5x"
    std::string ToString() const;

private:
    float m_Scale = 1.0f;
    DictionaryStringSpriteData m_SpriteDataList;
};
