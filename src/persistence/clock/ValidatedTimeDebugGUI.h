#pragma once

#include "core/rendering/OverlayLabel.h"

/// Shows the trusted clock: green while it is trusted, red otherwise.
class ValidatedTimeDebugGUI final : public OverlayLabel {
private:
    Label GetLabel() const override;
};
