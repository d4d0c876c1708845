/*
 * Holds what is kept for one picture of an atlas: its path, a name that follows from the path, an
 * anchor and two flags. The name has no public setter of its own; it changes through
 * SetTexturePath, and the list that sorts pictures by name relies on it. The inline setters each
 * store one value and touch nothing else.
 */
#pragma once

#include <string>

#include "engine/base/EnumNames.h"
#include "engine/scene/Object.h"

/// One source picture of an atlas.
class TavixSpriteAtlasBuilderTextureInfo {
public:
    enum class eSpriteAnchor {
        TOP_LEFT,
        TOP_CENTER,
        TOP_RIGHT,
        MIDDLE_LEFT,
        MIDDLE_CENTER,
        MIDDLE_RIGHT,
        BOTTOM_LEFT,
        BOTTOM_CENTER,
        BOTTOM_RIGHT,
        CUSTOM
    };
    friend ENGINE_ENUM(eSpriteAnchor, TOP_LEFT, TOP_CENTER, TOP_RIGHT, MIDDLE_LEFT, MIDDLE_CENTER, MIDDLE_RIGHT,
                       BOTTOM_LEFT, BOTTOM_CENTER, BOTTOM_RIGHT, CUSTOM);

    static void Describe(Engine::Fields<TavixSpriteAtlasBuilderTextureInfo>& fields);

    TavixSpriteAtlasBuilderTextureInfo() = default;
    // Goes through SetTexturePath instead of filling m_TexturePath, so that the name is set along
    // with the path.
    explicit TavixSpriteAtlasBuilderTextureInfo(std::string path) { SetTexturePath(std::move(path)); }

    const std::string& TexturePath() const { return m_TexturePath; }
    /// Also sets the name, to the path's file name without its extension.
    void SetTexturePath(std::string path);
    const std::string& Name() const { return m_Name; }

    eSpriteAnchor Anchor() const { return m_Anchor; }
    // Leaves the custom coordinates alone, so they outlast a switch from CUSTOM to another anchor
    // and back.
    void SetAnchor(eSpriteAnchor anchor) { m_Anchor = anchor; }
    float CustomAnchorX() const { return m_CustomAnchorX; }
    void SetCustomAnchorX(float x) { m_CustomAnchorX = x; }
    float CustomAnchorY() const { return m_CustomAnchorY; }
    void SetCustomAnchorY(float y) { m_CustomAnchorY = y; }
    bool OverlapVertices() const { return m_OverlapVertices; }
    void SetOverlapVertices(bool overlaps) { m_OverlapVertices = overlaps; }
    // Reports the stored flag, without looking at the path.
    bool IsEmpty() const { return m_IsEmpty; }
    void SetEmpty(bool isEmpty) { m_IsEmpty = isEmpty; }

private:
    std::string m_TexturePath;
    std::string m_Name;
    eSpriteAnchor m_Anchor = eSpriteAnchor::MIDDLE_CENTER;
    float m_CustomAnchorX = 0.0f;
    float m_CustomAnchorY = 0.0f;
    bool m_OverlapVertices = false;
    bool m_IsEmpty = false;
};
