#pragma once

#include "game/foundation/entities/GameEntityCollidable.h"

class TeslaCoilDestructible;

/// The beam between two coils. Its template is one unit long, along x.
class TeslaCoilLightning final : public GameEntityCollidable {
public:
    /// Its texture repeats once along this many units, and once across.
    static constexpr float TEXTURE_SCALE_FACTOR_X = 10.0f;
    static constexpr float TEXTURE_SCALE_FACTOR_Y = 1.0f;
    static constexpr float DEPTH = -0.25f;

    /// Joins the two coils, and stretches between them.
    void AddReferenceToCoil(Engine::Ref<TeslaCoilDestructible> coil, Engine::Ref<TeslaCoilDestructible> coil2);
    /// The coils other than `coil` forget the beam, and it forgets them all.
    void LightningDestroyBy(const TeslaCoilDestructible& coil);
    const std::vector<Engine::Ref<TeslaCoilDestructible>>& CoilReferences() const { return m_CoilRef; }

    void SetLightning(Engine::Vector3 p1, Engine::Vector3 p2);

private:
    std::vector<Engine::Ref<TeslaCoilDestructible>> m_CoilRef;
};
