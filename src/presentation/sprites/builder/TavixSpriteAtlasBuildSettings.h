/*
 * Gathers the options of an atlas build in one plain record that can be copied, stored and
 * exchanged as JSON. The member initializers are the defaults, and they remain in force for fields
 * that the stored data lacks. TavixSpriteAtlasBuilder holds two of these records, one for the
 * current settings and one for values from older content, and uses IsInitialized to tell whether
 * the older ones still have to be moved over.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/base/EnumNames.h"
#include "engine/scene/Object.h"

/// How an atlas is to be built. Its JSON form has the members' names as keys, and numbers for the enumerations.
struct TavixSpriteAtlasBuildSettings {
    // Stored by number, from 0 in this order, so a new enumerator belongs at the end: one put
    // before CUSTOM would change what a stored 2 means.
    enum class eShaderType { PRE_MULTIPLIED_ALPHA, BLEND_ALPHA, CUSTOM };
    friend ENGINE_ENUM(eShaderType, PRE_MULTIPLIED_ALPHA, BLEND_ALPHA, CUSTOM);
    // The order matters here as well, since these too are stored as numbers.
    enum class eTextureCompression { UNCOMPRESSED, REDUCED_16BIT, COMPRESSED };
    friend ENGINE_ENUM(eTextureCompression, UNCOMPRESSED, REDUCED_16BIT, COMPRESSED);
    /// Flags: several may be tried.
    enum class ePackingAlgorithm {
        // Each value has a bit of its own, so a sum is unambiguous: 9 is BEST_AREA_FIT with
        // BOTTOM_LEFT_RULE.
        BEST_AREA_FIT = 1,
        BEST_LONG_SIDE_FIT = 2,
        BEST_SHORT_SIDE_FIT = 4,
        BOTTOM_LEFT_RULE = 8
    };
    friend ENGINE_ENUM(ePackingAlgorithm, BEST_AREA_FIT, BEST_LONG_SIDE_FIT, BEST_SHORT_SIDE_FIT, BOTTOM_LEFT_RULE);

    /// From 0 to 255.
    struct ColorBytes {
        static void Describe(Engine::Fields<ColorBytes>& fields);

        int r = 0, g = 0, b = 0, a = 0;
    };

    static constexpr std::string_view DEBUG_TAG = "TavixSpriteAtlasBuildSettings";
    static constexpr int DEFAULT_PVRTC_EXTRA_PADDING = 9;
    static constexpr int DEFAULT_MAX_VERTICES_COUNT = 2;
    static constexpr float DEFAULT_COLOR_TOLERANCE = 0.02f;
    static constexpr float DEFAULT_ALPHA_TOLERANCE = 0.05f;
    // AssetResolution has a separate constant of the same value, and its page size starts from
    // that one. Changing this leaves it alone.
    static constexpr int DEFAULT_TEXTURE_MAXIMUM_SIZE = 1024;

    static void Describe(Engine::Fields<TavixSpriteAtlasBuildSettings>& fields);
    static std::string SerializeToJson(const TavixSpriteAtlasBuildSettings& settings);
    /// Keys that the text lacks keep their values. A text that cannot be read is logged, and changes nothing.
    static void DeserializeJson(std::string_view json, TavixSpriteAtlasBuildSettings& settingsToOverwrite);
    static void LogError(std::string_view message);

    // Takes over IsInitialized too, so the copy counts as moved over exactly when the source does.
    void CopyFrom(const TavixSpriteAtlasBuildSettings& other) { *this = other; }
    TavixSpriteAtlasBuildSettings Copy() const { return *this; }

    eShaderType ShaderType = eShaderType::BLEND_ALPHA;
    std::string CustomShader;  // its name
    bool FixBilinearFiltering = true;
    int BilinearFilteringPassCount = 1;
    float ScaleFactor = 1.0f;
    ePackingAlgorithm PackAlgorithms = ePackingAlgorithm::BOTTOM_LEFT_RULE;
    bool DiscardPaddedTransparency = true;
    bool UsePVRTC_ExtraPadding = false;
    // Has its value even while UsePVRTC_ExtraPadding is off.
    int PVRTC_ExtraPadding = DEFAULT_PVRTC_EXTRA_PADDING;
    bool UseDicing = false;
    bool NormalizeVertices = false;
    int MaxVerticesCount = DEFAULT_MAX_VERTICES_COUNT;
    bool DetectIdentical = false;
    float ColorTolerance = DEFAULT_COLOR_TOLERANCE;
    float AlphaTolerance = DEFAULT_ALPHA_TOLERANCE;
    bool CanCreateMultipleAtlases = true;
    eTextureCompression AtlasCompression = eTextureCompression::UNCOMPRESSED;
    bool UseDithering = false;
    // Opaque magenta. It is set even though UseDiscardColor starts as false.
    ColorBytes DiscardColor{255, 0, 255, 255};
    // Starts at 0 in the four channels, from the initializers of ColorBytes.
    ColorBytes DiscardColorTolerance;
    bool AutoSyncFiles = true;
    bool UseDiscardColor = false;
    bool UseResolutionInName = true;
    bool OverlapVertices = true;
    bool DeleteSourceTextures = false;
    bool UseSpriteGroups = false;
    // While false, TavixSpriteAtlasBuilder::CheckSettingsFormat overwrites the settings that have
    // an older counterpart. Set it on a record whose values must survive that call.
    bool IsInitialized = false;
};
