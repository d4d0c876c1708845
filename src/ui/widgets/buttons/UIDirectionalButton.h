/*
 * Touches come in through ITouchable, and the direction found for them is kept until the finger
 * changes side, leaves the collider or lifts.
 */
#pragma once

#include <optional>

#include "core/touch/BaseTouchable.h"
#include "core/touch/ITouchable.h"
#include "core/touch/TouchableComponent.h"

class UIButton;

/// Holds down one of two buttons, by the half of its collider that the finger is over. Observers get each new
/// direction.
class UIDirectionalButton final : public BaseTouchable, public ITouchable {
public:
    enum class eDirection { NONE, LEFT, RIGHT };
    friend ENGINE_ENUM(eDirection, NONE, LEFT, RIGHT);

    static void Describe(Engine::Fields<UIDirectionalButton>& fields);

    eDirection Direction() const { return m_CurrentDirection; }

    bool OnTouchBegan(const TouchEvent& touch) override;
    void OnTouchMoved(const TouchEvent& touch) override;
    void OnTouchEnded(const TouchEvent& touch) override;

private:
    void Start() override;
    void OnDestroy() override;
    eDirection DirectionAt(Engine::Vector2 screenPosition) const;

    TouchHandler::Priority m_TouchPriority = TouchHandler::Priority::Critical;
    bool m_SwallowsTouches = true;
    bool m_UseMultiTouches = true;
    // Both buttons must be set, since presses are passed to them without a null check.
    Engine::Ref<UIButton> m_ButtonLeft;
    Engine::Ref<UIButton> m_ButtonRight;

    // Empty until Start fills it, and emptied again in OnDestroy.
    std::optional<TouchableComponent> m_TouchableComponent;
    // Each new reading is compared with this, which is how a move is told from a change of
    // direction.
    eDirection m_CurrentDirection = eDirection::NONE;
};
