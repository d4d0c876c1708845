#pragma once

#include "bake/pipeline/Rule.h"

namespace Bake {

/// Turns each .movie file into an MP4 file of the same name, with its sound, and the sound alone as a WAV file beside
/// it. A movie is layers of art moved by keys; each frame is drawn as SVG, and ffmpeg encodes the frames.
class MovieRule final : public FileRule {
public:
    bool Claims(const Path& source) const override;

private:
    Products BakeFile(const Workspace& workspace, const Path& source) const override;
};

}  // namespace Bake
