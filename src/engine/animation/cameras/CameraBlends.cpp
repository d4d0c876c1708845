/*
 * Picks the blend between two named cameras from a list of rules in an asset.
 */
#include "engine/animation/cameras/CameraBlends.h"

#include "engine/assets/Fields.h"

namespace Engine {

void CameraBlend::Describe(Fields<CameraBlend>& fields) {
    fields.Optional("from", &CameraBlend::from);
    fields.Optional("to", &CameraBlend::to);
    fields.Optional("time", &CameraBlend::time);
    fields.Optional("ease", &CameraBlend::ease);
}

ENGINE_CLASS(CameraBlends, Asset);

void CameraBlends::Describe(Fields<CameraBlends>& fields) {
    fields.Optional("blends", &CameraBlends::m_Blends);
}

std::optional<CameraBlend> CameraBlends::Find(const std::string& from, const std::string& to) const {
    std::optional<CameraBlend> best;
    int bestFit = -1;
    for (const CameraBlend& blend : m_Blends) {
        if ((!blend.from.empty() && blend.from != from) || (!blend.to.empty() && blend.to != to)) continue;
        // Naming both cameras scores 3, the destination alone 2, the source alone 1 and neither 0,
        // which still beats the initial -1.
        const int fit = (blend.to.empty() ? 0 : 2) + (blend.from.empty() ? 0 : 1);
        // Of equal fits the first in the list stays.
        if (fit <= bestFit) continue;
        bestFit = fit;
        best = blend;
    }
    return best;
}

}  // namespace Engine
