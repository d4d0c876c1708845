#pragma once

#include <cmath>
#include <vector>

#include "presentation/sprites/builder/AssetResolution.h"

/// One page of a build.
class AtlasBuilderResolutionAtlas {
public:
    static void Describe(Engine::Fields<AtlasBuilderResolutionAtlas>& fields);

    AtlasBuilderResolutionAtlas() = default;
    AtlasBuilderResolutionAtlas(float wastage, int width, int height)
        : m_Wastage(wastage), m_Width(width), m_Height(height) {}

    /// "1024 x 512, 12.50% of wastage"
    std::string ToString() const;

private:
    float m_Wastage = 0.0f;  // percent
    int m_Width = 0;
    int m_Height = 0;
};

/// A resolution to build, with what its last build gave.
class AtlasBuilderResolution : public AssetResolution {
public:
    static void Describe(Engine::Fields<AtlasBuilderResolution>& fields);

    std::vector<AtlasBuilderResolutionAtlas>& Atlases() { return m_Atlases; }
    /// The share of pixels that sprites have in common.
    float Reuse() const { return std::isnan(m_Reuse) ? 0.0f : m_Reuse; }
    void SetReuse(float reuse) { m_Reuse = reuse; }

private:
    std::vector<AtlasBuilderResolutionAtlas> m_Atlases;
    float m_Reuse = 0.0f;
};
