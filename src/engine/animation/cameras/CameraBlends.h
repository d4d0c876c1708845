#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Ease.h"
#include "engine/scene/Asset.h"

namespace Engine {

/// How the view passes from one virtual camera to another, each named by its object. No name stands for any camera.
struct CameraBlend {
    static void Describe(Fields<CameraBlend>& fields);

    std::string from;
    std::string to;
    float time = 1.0f;  // seconds; 0 cuts
    Ease ease = Ease::InOutSine;
};

class CameraBlends final : public Asset {
public:
    static void Describe(Fields<CameraBlends>& fields);

    /// The best fit: one that names both cameras, else the destination, else the source, else neither.
    std::optional<CameraBlend> Find(const std::string& from, const std::string& to) const;

private:
    std::vector<CameraBlend> m_Blends;
};

}  // namespace Engine
