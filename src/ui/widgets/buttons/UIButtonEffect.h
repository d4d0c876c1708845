#pragma once

#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Tavix::UIComponents::Effects {

/// Answers the presses of the UIButton on its object.
class UIButtonEffect : public Engine::Component {
public:
    static void Describe(Engine::Fields<UIButtonEffect>& fields);

protected:
    void Awake() override;

    virtual void OnButtonDown() = 0;
    /// The finger slid off, or the press was cancelled.
    virtual void OnButtonCancel() = 0;
    virtual void OnButtonFire() { OnButtonCancel(); }

    Engine::Ref<Engine::Transform> Target() const { return m_GameObjectToEffect->GetTransform(); }

private:
    Engine::Ref<Engine::GameObject> m_GameObjectToEffect;  // its own object, unless set
};

/// Squashes a pressed button.
class UIButtonScaleEffect : public UIButtonEffect {
public:
    static void Describe(Engine::Fields<UIButtonScaleEffect>& fields);

    void ResetSize();

protected:
    void Awake() override;
    void OnButtonDown() override;
    void OnButtonCancel() override { ResetSize(); }

private:
    Engine::Vector3 m_DownScale{1.0f};
    bool m_UseScaleByFactor = false;
    float m_ScaleByFactor = 1.0f;
    Engine::Vector3 m_InitialScale{1.0f};
};

/// Moves it as well.
class UIButtonScaleAndOffsetEffect final : public UIButtonScaleEffect {
public:
    /// When the resting place is read. LATE_START, a frame after START, lets a layout place the button first.
    enum class eSetupTiming { AWAKE, START, LATE_START };
    friend ENGINE_ENUM(eSetupTiming, AWAKE, START, LATE_START);

    static void Describe(Engine::Fields<UIButtonScaleAndOffsetEffect>& fields);

private:
    void Awake() override;
    void Start() override;
    void OnButtonDown() override;
    void OnButtonCancel() override;
    void ReadRestingPlace();

    Engine::Vector3 m_Offset{0.0f};
    eSetupTiming m_SetupTiming = eSetupTiming::AWAKE;
    Engine::Vector3 m_InitialPosition{0.0f};
};

}  // namespace Tavix::UIComponents::Effects
