/*
 * Turns the layer names of the settings asset into a matrix of bits, indexed by layer number both
 * ways.
 */
#include "engine/physics/PhysicsSettings.h"

#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/scene/Layers.h"

namespace Engine {

ENGINE_CLASS(PhysicsSettings, Asset);

void PhysicsSettings::Describe(Fields<PhysicsSettings>& fields) {
    fields.Required("contacts", &PhysicsSettings::m_Contacts);
}

PhysicsSettings::LayerMatrix PhysicsSettings::BuildMatrix() const {
    // Bitsets start out clear, so a pair that is not named stays apart.
    LayerMatrix matrix;
    for (const auto& [name, partnerNames] : m_Contacts) {
        for (const std::string& partnerName : partnerNames) {
            const int layer = Layers::Find(name);
            const int partner = Layers::Find(partnerName);
            if (layer < 0 || partner < 0) {
                // If both names are unknown, only the first is logged; the second shows up once
                // the first is corrected.
                Log::Error("{}: there is no layer '{}'.", PATH, layer < 0 ? name : partnerName);
                continue;
            }
            matrix[layer].set(partner);
            // Keeps the matrix symmetric: a pair of layers 3 and 5 sets bit 5 of row 3 and bit 3
            // of row 5.
            matrix[partner].set(layer);
        }
    }
    return matrix;
}

}  // namespace Engine
