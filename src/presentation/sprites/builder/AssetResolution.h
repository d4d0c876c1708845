#pragma once

#include <string>

#include "engine/scene/Object.h"

/// A texture scale at which assets are built.
class AssetResolution {
public:
    static constexpr int DEFAULT_TEXTURE_MAXIMUM_SIZE = 1024;
    static constexpr int DEFAULT_DICING_SIZE = 64;

    static void Describe(Engine::Fields<AssetResolution>& fields);

    float Scale() const { return m_Scale; }
    /// Ignores what is not above 0.
    void SetScale(float scale);
    /// The longest side of a page, in pixels.
    int MaxAtlasSize() const { return m_MaxAtlasSize; }
    void SetMaxAtlasSize(int size) { m_MaxAtlasSize = size; }
    /// The side of a tile of a diced sprite, in pixels.
    int DicingSize() const { return m_DicingSize; }
    /// Ignores what is not above 1.
    void SetDicingSize(int size);
    bool IsEnabled() const { return m_IsEnabled; }
    void SetEnabled(bool isEnabled) { m_IsEnabled = isEnabled; }

    /// "@1.5x"
    std::string ToString() const;
    /// The larger scale comes first.
    int CompareTo(const AssetResolution& other) const { return (m_Scale < other.m_Scale) - (m_Scale > other.m_Scale); }
    bool operator==(const AssetResolution& other) const { return m_Scale == other.m_Scale; }

protected:
    AssetResolution() = default;

private:
    float m_Scale = 1.0f;
    int m_MaxAtlasSize = DEFAULT_TEXTURE_MAXIMUM_SIZE;
    int m_DicingSize = DEFAULT_DICING_SIZE;
    bool m_IsEnabled = true;
};
