#pragma once

#include "ui/widgets/buttons/UIButton.h"

/// A button that triggers its m_ActionKey, if it has one.
class ActionUIButton : public UIButton {
public:
    void OnButtonFire() override;
};
