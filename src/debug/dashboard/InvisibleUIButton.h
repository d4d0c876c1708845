#pragma once

#include "ui/widgets/buttons/UIButton.h"

/// A button that shows nothing but while it is held: its icon object appears on the press and goes with the release.
class InvisibleUIButton : public UIButton {
public:
    static void Describe(Engine::Fields<InvisibleUIButton>& fields);

    bool OnButtonDown() override;
    void OnButtonUp() override;
    void OnButtonFire() override;
    void OnButtonCancel() override;

protected:
    void Start() override;

private:
    void ShowIcon(bool show);

    Engine::Ref<Engine::GameObject> m_DissapearingIcon;
};
