#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

class BoundedText;

/// Shrinks a group of texts together, by the length of the longest.
class EvolveTextScaler final : public Engine::Component {
public:
    static void Describe(Engine::Fields<EvolveTextScaler>& fields);

    void UpdateScale();

private:
    std::vector<Engine::Ref<BoundedText>> m_Texts;
    int m_DefaultCharacterCount = 3;
    float m_ScaleRatioPerExtraCharacter = 0.1f;
    Engine::Vector3 m_Scale{1.0f};  // the last one computed
};
