#pragma once

#include "engine/scene/Component.h"

class UIButton;

/// The "+" of a currency counter, which opens the store at that currency.
class StoreAddButton final : public Engine::Component {
public:
    static void Describe(Engine::Fields<StoreAddButton>& fields);

    StoreAddButton() : Component(Passive{}) {}

    void GoToStore();

private:
    void Awake() override;

    Engine::Ref<UIButton> m_Button;
    std::string m_StoreSectionItemName;
};
