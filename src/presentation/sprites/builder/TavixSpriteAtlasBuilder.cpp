/*
 * Loads and stores an atlas builder, and brings settings from older content into the present
 * record. One list of older settings drives both steps: Describe reads the loose fields into
 * m_OlderSettings, and CheckSettingsFormat copies the same members on to m_Settings. That copy has
 * to come after the fields are read, which is why OnAfterLoad makes the call.
 */
#include "presentation/sprites/builder/TavixSpriteAtlasBuilder.h"

#include "engine/render/Material.h"
#include "presentation/sprites/atlas/TavixSpriteAtlasData.h"

using namespace Engine;

namespace {

/// Calls `visit` with the older field's name and the setting's member, for each setting that once was a loose field.
template <class Visitor>
void ForEachOlderSetting(Visitor visit) {
    using Settings = TavixSpriteAtlasBuildSettings;
    // The names are those in older content and must stay as they are. Settings without an older
    // field, such as UseDithering, are not listed, so the move leaves them alone.
    visit("m_ShaderType", &Settings::ShaderType);
    visit("m_CustomShader", &Settings::CustomShader);
    visit("m_FixBilinearFiltering", &Settings::FixBilinearFiltering);
    visit("m_BilinearFilteringPassCount", &Settings::BilinearFilteringPassCount);
    visit("m_ScaleFactor", &Settings::ScaleFactor);
    visit("m_PackAlgorithms", &Settings::PackAlgorithms);
    visit("m_UsePVRTC_ExtraPadding", &Settings::UsePVRTC_ExtraPadding);
    visit("m_PVRTC_ExtraPadding", &Settings::PVRTC_ExtraPadding);
    visit("m_UseDicing", &Settings::UseDicing);
    visit("m_NormalizeVertices", &Settings::NormalizeVertices);
    visit("m_MaxVerticesCount", &Settings::MaxVerticesCount);
    visit("m_DetectIdentical", &Settings::DetectIdentical);
    visit("m_ColorTolerance", &Settings::ColorTolerance);
    visit("m_AlphaTolerance", &Settings::AlphaTolerance);
    visit("m_CanCreateMultipleAtlases", &Settings::CanCreateMultipleAtlases);
    visit("m_AtlasCompression", &Settings::AtlasCompression);
    visit("m_AutoSyncFiles", &Settings::AutoSyncFiles);
    visit("m_UseResolutionInName", &Settings::UseResolutionInName);
}

}  // namespace

ENGINE_CLASS(TavixSpriteAtlasBuilder, Component);

void TavixSpriteAtlasBuilder::Describe(Fields<TavixSpriteAtlasBuilder>& fields) {
    using Builder = TavixSpriteAtlasBuilder;
    fields.Optional("m_TextureInfoContainer", &Builder::m_TextureInfoContainer);
    fields.Optional("m_TextureGroupInfoContainers", &Builder::m_TextureGroupInfoContainers);
    fields.Optional("m_Resolutions", &Builder::m_Resolutions);
    fields.Optional("m_Settings", &Builder::m_Settings);
    fields.Optional("m_FinalAtlasWidth", &Builder::m_FinalAtlasWidth);
    fields.Optional("m_FinalAtlasHeight", &Builder::m_FinalAtlasHeight);
    fields.Optional("m_FinalAtlasWastage", &Builder::m_FinalAtlasWastage);
    fields.Optional("m_AtlasData", &Builder::m_AtlasData);
    fields.Optional("m_AtlasMaterials", &Builder::m_AtlasMaterials);
    fields.Optional("m_AtlasTextures", &Builder::m_AtlasTextures);
    // The lambda is generic because the member pointers differ in type.
    ForEachOlderSetting([&](const char* name, auto setting) {
        // The value lies inside m_OlderSettings, which a plain pointer to a builder member cannot
        // reach, hence the getter and setter. They capture by copy, so they stay valid after this
        // visit has returned.
        fields.Property(
            name, [=](Builder& builder) { return builder.m_OlderSettings.*setting; },
            [=](Builder& builder, auto value) { builder.m_OlderSettings.*setting = value; });
    });
}

void TavixSpriteAtlasBuilder::Initialize() {
    // A repeated call adds no second resolution. The new one has the default scale of 1.
    if (m_Resolutions.empty()) m_Resolutions.emplace_back();
    m_Settings.IsInitialized = true;
}

// An object with a loose m_UseDicing and no m_Settings arrives with IsInitialized false, so its
// value is copied. A loose field that is absent too passes on the default held in m_OlderSettings.
void TavixSpriteAtlasBuilder::CheckSettingsFormat() {
    if (m_Settings.IsInitialized) return;
    ForEachOlderSetting([&](const char*, auto setting) { m_Settings.*setting = m_OlderSettings.*setting; });
    // Keeps a second call from overwriting settings that were edited since, and is stored with
    // them, so the next load skips the move as well.
    m_Settings.IsInitialized = true;
}
