/*
 * Maps the build settings to named fields and uses that one mapping for both directions of their
 * JSON form. Writing goes from the record through a value tree to text. Reading takes the reverse
 * path into a copy, which replaces the caller's settings once the whole text has been read.
 */
#include "presentation/sprites/builder/TavixSpriteAtlasBuildSettings.h"

#include "core/logging/Detavix.h"
#include "engine/assets/Fields.h"
#include "engine/base/formats/Json.h"

using namespace Engine;
using Settings = TavixSpriteAtlasBuildSettings;

// Stored as a nested record, under DiscardColor and DiscardColorTolerance.
void Settings::ColorBytes::Describe(Fields<ColorBytes>& fields) {
    fields.Optional("r", &ColorBytes::r);
    fields.Optional("g", &ColorBytes::g);
    fields.Optional("b", &ColorBytes::b);
    fields.Optional("a", &ColorBytes::a);
}

// These names are the keys in stored content and in JSON. As the fields are optional, renaming one
// here would make older data under the former key go unread without a fault.
void Settings::Describe(Fields<Settings>& fields) {
    fields.Optional("ShaderType", &Settings::ShaderType);
    fields.Optional("CustomShader", &Settings::CustomShader);
    fields.Optional("FixBilinearFiltering", &Settings::FixBilinearFiltering);
    fields.Optional("BilinearFilteringPassCount", &Settings::BilinearFilteringPassCount);
    fields.Optional("ScaleFactor", &Settings::ScaleFactor);
    fields.Optional("PackAlgorithms", &Settings::PackAlgorithms);
    fields.Optional("DiscardPaddedTransparency", &Settings::DiscardPaddedTransparency);
    fields.Optional("UsePVRTC_ExtraPadding", &Settings::UsePVRTC_ExtraPadding);
    fields.Optional("PVRTC_ExtraPadding", &Settings::PVRTC_ExtraPadding);
    fields.Optional("UseDicing", &Settings::UseDicing);
    fields.Optional("NormalizeVertices", &Settings::NormalizeVertices);
    fields.Optional("MaxVerticesCount", &Settings::MaxVerticesCount);
    fields.Optional("DetectIdentical", &Settings::DetectIdentical);
    fields.Optional("ColorTolerance", &Settings::ColorTolerance);
    fields.Optional("AlphaTolerance", &Settings::AlphaTolerance);
    fields.Optional("CanCreateMultipleAtlases", &Settings::CanCreateMultipleAtlases);
    fields.Optional("AtlasCompression", &Settings::AtlasCompression);
    fields.Optional("UseDithering", &Settings::UseDithering);
    fields.Optional("DiscardColor", &Settings::DiscardColor);
    fields.Optional("DiscardColorTolerance", &Settings::DiscardColorTolerance);
    fields.Optional("AutoSyncFiles", &Settings::AutoSyncFiles);
    fields.Optional("UseDiscardColor", &Settings::UseDiscardColor);
    fields.Optional("UseResolutionInName", &Settings::UseResolutionInName);
    fields.Optional("OverlapVertices", &Settings::OverlapVertices);
    fields.Optional("DeleteSourceTextures", &Settings::DeleteSourceTextures);
    fields.Optional("UseSpriteGroups", &Settings::UseSpriteGroups);
    fields.Optional("IsInitialized", &Settings::IsInitialized);
}

std::string Settings::SerializeToJson(const Settings& settings) {
    return Json::Write(ToValue(settings));
}

// Given {"UseDicing": true}, it changes UseDicing and leaves the other settings as the caller had
// them.
void Settings::DeserializeJson(std::string_view json, Settings& settingsToOverwrite) {
    try {
        // Starting from the caller's settings is what preserves keys that the text lacks. Working
        // on a copy means that a fault halfway through cannot leave the caller with a mix of old
        // and new values.
        Settings read = settingsToOverwrite;
        FromValue(Json::Parse(json), read);
        settingsToOverwrite = std::move(read);
    } catch (const std::runtime_error& fault) {
        // Handles std::runtime_error and what derives from it. Other exceptions pass on to the
        // caller, with the settings still untouched.
        LogError(fault.what());
    }
}

void Settings::LogError(std::string_view message) {
    Detavix::LogError(DEBUG_TAG, message);
}
