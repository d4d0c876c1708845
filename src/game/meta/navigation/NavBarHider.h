#pragma once

#include "ui/flow/screens/ViewComponent.h"

/// Takes the navigation bar and the counters away while its full-screen view is shown, and brings back on closing what
/// was there.
class NavBarHider final : public ViewComponent {
public:
    void OnViewLoaded(const Engine::Table& parameters) override;
    void OnViewClosed() override;

private:
    bool m_WasBarVisible = false;
    bool m_WereCountersVisible = false;
};
