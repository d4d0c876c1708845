#pragma once

#include "core/patterns/SingletonComponent.h"
#include "game/meta/economy/heroes/CarUtilities.h"

namespace Engine {
class Object;
}
class CarContext;

/// Builds a live car-and-robot for every locked hero, parks them out of sight, and lends them to the menus' previews.
class CharacterContextLoader final : public SingletonComponent<CharacterContextLoader> {
public:
    static constexpr Engine::Vector3 ANCHOR_POSITION{5000, -5000, 0};
    static constexpr Engine::Vector2 VELOCITY{0, 10};  // the robot runs on the spot
    static constexpr const char* LOAD_TRIGGER_ACTION = "PLAY_MOVIE";
    static constexpr const char* PATH_FORMAT = "Prefabs/CharacterSelect/CarContexts/CarContext";
    static constexpr const char* ANCHOR_NAME = "ContextAnchor";

    /// Only the first call acts. The contexts follow a few frames later.
    void Load();
    /// None for a hero that was unlocked when they were built.
    Engine::Ref<CarContext> GetContext(eCars character) const;
    void ReturnContext(Engine::Ref<CarContext> context) const;
    void ResetContextsToCar() const;
    void SetAnchorsEnable(bool enable) const;

    void OnNotify(Engine::Ref<ISubject> subject, const Engine::Value& args) override;

private:
    void Initialize() override;
    void OnDestroy() override;
    void OnTemplateLoaded(std::string path, Engine::Ref<Engine::Object> loaded);

    std::map<eCars, Engine::Ref<CarContext>> m_Contexts;
    Engine::Ref<Engine::Transform> m_ContextAnchor;
    bool m_IsLoaded = false;
};
