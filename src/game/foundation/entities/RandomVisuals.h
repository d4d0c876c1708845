#pragma once

class GameEntity;
class TavixSprite;

namespace TavixStudios::Velkar::Common {

/// Shows one of several objects, drawn from the entity's own stream each time that it is placed.
class RandomVisualGameObject final : public Engine::Component {
public:
    static void Describe(Engine::Fields<RandomVisualGameObject>& fields);

    RandomVisualGameObject() : Component(Passive{}) {}

    void PickRandomVisual();

private:
    void Awake() override;

    std::vector<Engine::Ref<Engine::GameObject>> m_Visuals;
    Engine::Ref<GameEntity> m_Entity;
};

/// The same, among the sprites of one atlas.
class RandomizeVisual final : public Engine::Component {
public:
    static void Describe(Engine::Fields<RandomizeVisual>& fields);

    RandomizeVisual() : Component(Passive{}) {}

    void PickRandomSprite();

    void OnValidate() override;

private:
    void Awake() override;

    std::vector<std::string> m_SpriteNames;
    Engine::Ref<GameEntity> m_Entity;
    Engine::Ref<TavixSprite> m_Sprite;
};

}  // namespace TavixStudios::Velkar::Common
