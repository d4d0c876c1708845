#pragma once

#include <string>
#include <vector>

#include "engine/render/ShaderSource.h"

namespace Engine {

/// One variant of a shader, compiled in the current GL context.
class GpuProgram {
public:
    /// A property that the variant really reads.
    struct Slot {
        const ShaderProperty* property;
        int location;
        int textureUnit;
    };

    /// Bit n of `keywordMask` defines the source's nth keyword. The source must outlive the program.
    GpuProgram(const ShaderSource& source, unsigned keywordMask);
    ~GpuProgram();
    GpuProgram(const GpuProgram&) = delete;
    GpuProgram& operator=(const GpuProgram&) = delete;

    /// What the driver said, when the variant did not compile.
    const std::string& Error() const { return m_Error; }
    const std::vector<Slot>& Slots() const { return m_Slots; }

    /// `tiling` is the main texture's scale (xy) and offset (zw).
    void Use(const Matrix4& viewProjection, Vector4 tiling, float time) const;
    static void Set(const Slot& slot, Vector4 value);

private:
    void Attach(unsigned stage, const std::string& code);
    void FindSlots(const ShaderSource& source);

    unsigned m_Context;
    unsigned m_Program;
    int m_ViewProjection = -1;
    int m_Tiling = -1;
    int m_Time = -1;
    std::vector<Slot> m_Slots;
    std::string m_Error;
};

}  // namespace Engine
