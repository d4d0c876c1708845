/*
 * Builds small sprite atlases as text content, so that sprite tests need no real atlas files.
 * AddAtlas registers a page material and the atlas that uses it, and Resolution writes the sprite
 * records for one scale. A test can pass several resolutions joined by commas to get an atlas with
 * several scales.
 */
#pragma once

#include <fmt/format.h>

#include "support/EngineTest.h"

/// Has the atlas "Test", with the unit squares F_00 to F_03 and the 100 x 60 nine-slice Panel, and the atlas "Other".
class SpriteFixture : public EngineTest {
protected:
    SpriteFixture() {
        AddAtlas("Test");
        AddAtlas("Other");
    }

    /// The description of one resolution. Its material is `material`, which must exist.
    static std::string Resolution(float scale, const std::string& material) {
        constexpr const char* uvs = "uvs: [[0, 0], [1, 0], [0, 1], [1, 1]]";
        std::string records;
        for (int i = 0; i < 4; ++i) {
            // Doubled braces come out of fmt::format as single ones.
            records += fmt::format(
                "{{name: F_0{}, vertices: [[0, 0], [1, 0], [0, 1], [1, 1]], {}, size: [1, 1], material: '{}'}}, ", i,
                uvs, material);
        }
        // The border reads left 10, top 6, right 20, bottom 12, all different so that swapped
        // sides show up.
        records += fmt::format(
            "{{name: Panel, vertices: [[-50, -30], [50, -30], [-50, 30], [50, 30]], {}, "
            "size: [100, 60], border: [10, 6, 20, 12], material: '{}'}}",
            uvs, material);
        return fmt::format("{{m_Scale: {}, m_SpriteDataList: {{m_Keys: {}, m_Values: [{}]}}}}", scale, kNames, records);
    }

    void AddAtlas(const std::string& name, const std::string& resolutions = "") {
        // Test gets another texture than all other names, so its page can be told from theirs.
        AddContent("Pages/" + name, "{class: Material, shader: TavixSprite/UnlitBlend, mainTexture: Textures/Ramps/" +
                                        std::string(name == "Test" ? "Alarm}" : "Storm}"));
        AddContent(
            "Atlases/" + name,
            fmt::format(
                "TavixSpriteAtlasData: {{m_AtlasName: {}, m_CreatedVersion: '1', m_Sprites: {}, m_Resolutions: [{}]}}",
                name, kNames, resolutions.empty() ? Resolution(1, "Pages/" + name) : resolutions));
    }

private:
    // Serves as keys and as sprite list, so its order must match the records built in Resolution.
    static constexpr const char* kNames = "[F_00, F_01, F_02, F_03, Panel]";
};
