/*
 * Loads the toolkit's configuration record at launch, reads its button effect settings from a JSON
 * document and passes its updates on to listeners. OnApplicationLaunch runs LaunchActions, which
 * has Load find or create the record and load its document, then keeps the record in a shared
 * state and subscribes to it. Configuration() and ConfigurationUpdated() read that same state.
 * Helpers for inverting colours, destroying objects, making sprites and sizing rectangles follow.
 */
#include "ui/flow/toolkit/TXUIInitializer.h"

#include "core/tables/HashtableExtensions.h"
#include "engine/assets/Resources.h"
#include "engine/base/AppState.h"
#include "engine/canvas/CanvasRect.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Instantiate.h"
#include "persistence/json/JSONFile.h"

using namespace Engine;
using namespace TavixStudios::Configurations;

namespace TavixStudios::TavixUI {

using ButtonEffects::JSON::ButtonEffectsSettings;
using Configurations::TavixUIConfiguration;
using Initialization::TXUIInitializer;

ENGINE_CLASS(TavixUIConfiguration, SwrveDynamicConfiguration);

ButtonEffectsSettings::ButtonEffectsSettings(const Table* table) {
    // No table leaves the defaults: an empty flow action and an unset age gate.
    if (!table) return;
    // A value that is no text fails the reading of the document, as one of "UseAgeGate" does.
    if (table->Contains("FlowAction"))
        m_FlowAction = TavixStudios::Extensions::HashtableExtensions::GetValue(*table, "FlowAction", "");
    if (table->Contains("UseAgeGate")) {
        // Three outcomes: a boolean is stored, null counts as unset, and any other type throws. A
        // stored false differs from unset, because UseAgeGate() overwrites the caller's value with
        // false but leaves it alone when nothing is set.
        const Value& gate = table->Get("UseAgeGate");
        if (const auto flag = gate.TryAs<bool>()) {
            m_UseAgeGate = *flag;
        } else if (!gate.IsNull()) {
            throw InvalidCast("\"UseAgeGate\" is " + gate.TypeName() + ", not a boolean");
        }
    }
}

void TavixUIConfiguration::LoadSection(const Table& table, std::string_view rootKey,
                                       const std::function<void(const Table*)>& handler) {
    if (!table.Contains(rootKey)) return;
    handler(table.Get(rootKey).TryAs<Table>());
}

void TavixUIConfiguration::LoadFromJsonFile(const JSONFile& document) {
    // A document without this key never reaches the handler, so the settings read earlier stay. A
    // key whose value is not a table reaches it as null, which empties them.
    LoadSection(document.Values(), Keys::BUTTON_EFFECTS,
                [this](const Table* section) { LoadButtonEffectsSection(section); });
}

void TavixUIConfiguration::LoadButtonEffectsSection(const Table* section) {
    m_ButtonEffectsSettings.clear();
    if (!section) return;
    for (const auto& [key, value] : *section) {
        // Built before the key is checked, so a wrongly typed value fails the reading even under
        // an empty key. An entry that is not a table is kept with default settings.
        ButtonEffects::JSON::ButtonEffectsSettings settings(value.TryAs<Table>());
        if (!key.empty()) m_ButtonEffectsSettings.insert_or_assign(key, std::move(settings));
    }
}

namespace {
// The configuration is only a reference, so a record that comes from no asset needs its owner in
// the list of created ones.
struct InitializerState : Tracked {
    std::vector<Owned<Object>> created;  // records made for want of an asset
    Ref<TavixUIConfiguration> configuration;
    Event<Ref<TavixUIConfiguration>> updated;
};
InitializerState& State() {
    return AppState<InitializerState>();
}
}  // namespace

Ref<TavixUIConfiguration> TXUIInitializer::Configuration() {
    return State().configuration;
}

Event<Ref<TavixUIConfiguration>>& TXUIInitializer::ConfigurationUpdated() {
    return State().updated;
}

void TXUIInitializer::OnApplicationLaunch() {
    LaunchActions();
}

template <class T>
Ref<T> TXUIInitializer::Load(std::string_view overrideResourcePath) {
    Ref<T> record = Resources::Load<T>(overrideResourcePath);
    if (record) {
        // "DynamicConfigs/TavixUI" has its last slash at index 14, so the name starts at 15 and is
        // "TavixUI". Without a slash, rfind gives npos, which wraps to 0 when 1 is added, and the
        // whole path is used; without a dot, nothing is cut from the end.
        const std::string_view file = overrideResourcePath.substr(overrideResourcePath.rfind('/') + 1);
        record->SetName(std::string(file.substr(0, file.rfind('.'))));
    } else {
        Owned<T> created = DynamicConfiguration::Create<T>();
        record = created;
        record->SetName(record->ClassName());
        // Ownership moves into the shared state, while the local reference goes on to be loaded
        // and returned.
        State().created.emplace_back(Ref<Object>(created.Release()));
    }
    record->Load();
    return record;
}

void TXUIInitializer::LaunchActions() {
    InitializerState& state = State();
    const Ref<TavixUIConfiguration> record = Load<TavixUIConfiguration>(OVERRIDE_CONFIG_PATH);
    state.configuration = record;
    // Added after Load has returned, so an update raised during the first loading is not passed
    // on. Code that needs the values from launch reads Configuration().
    record->Updated.Add(&state, &TXUIInitializer::OnConfigurationUpdated);
}

void TXUIInitializer::OnConfigurationUpdated(DynamicConfiguration& configuration) {
    InitializerState& state = State();
    if (!state.updated.HasHandlers()) return;
    state.updated.Raise(Ref<TavixUIConfiguration>(dynamic_cast<TavixUIConfiguration*>(&configuration)));
}

}  // namespace TavixStudios::TavixUI

namespace TavixStudios::TavixUI::Extensions {

Color32 Color32Extensions::Invert(Color32 color, bool includeAlpha) {
    // The subtraction is done in int and stays within 0 to 255, so the casts lose nothing: (255,
    // 128, 0) becomes (0, 127, 255).
    return {static_cast<std::uint8_t>(255 - color.r), static_cast<std::uint8_t>(255 - color.g),
            static_cast<std::uint8_t>(255 - color.b),
            includeAlpha ? static_cast<std::uint8_t>(255 - color.a) : color.a};
}

Color ColorExtensions::Invert(Color color, bool includeAlpha) {
    // Nothing is clamped, so a channel of 1.5 becomes -0.5.
    return {1 - color.r, 1 - color.g, 1 - color.b, includeAlpha ? 1 - color.a : color.a};
}

void ObjectExtensions::SafeDestroy(const Ref<Object>& target) {
    if (target) Destroy(target);
}

void ObjectExtensions::SafeDestroyImmediate(const Ref<Object>& target) {
    if (target) DestroyImmediate(target);
}

Owned<Sprite> Texture2DExtensions::ToSprite(const Ref<Texture>& texture, float pixelsPerUnit) {
    if (!texture) return {};
    const Vector2Int size = texture->Size();
    // The size in units is the pixel size divided by pixelsPerUnit: 200 by 100 pixels at the
    // default 100 make 2 by 1 units. The caller has to keep the returned owner while the sprite is
    // in use.
    Owned<Sprite> sprite = Create<Sprite>(texture, Rect{0, 0, static_cast<float>(size.x), static_cast<float>(size.y)},
                                          Vector2(0.5f), pixelsPerUnit);
    sprite->SetName(texture->Name());
    return sprite;
}

}  // namespace TavixStudios::TavixUI::Extensions

namespace TavixStudios::TavixUI::Layouts::Extensions {

void RectTransformExtensions::SetSize(const Ref<CanvasRect>& rect, Vector2 size) {
    if (!rect) return;
    rect->SetSizeWithCurrentAnchors(RectAxis::Horizontal, size.x);
    rect->SetSizeWithCurrentAnchors(RectAxis::Vertical, size.y);
}

}  // namespace TavixStudios::TavixUI::Layouts::Extensions
