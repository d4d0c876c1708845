#pragma once

#include <map>
#include <set>
#include <string>

#include "bake/art/ArtLibrary.h"

namespace Bake {

/// A drawing as plain SVG that stands on its own.
struct FlatSvg {
    std::string text;
    /// The files that it drew on.
    std::set<Path> sources;
};

/// Inlines every <use>, class and variable of a drawing, since the rasterizer knows neither variables nor the other
/// files. Gradients, clips and filters are copied for each set of variables that they are used with.
class Flattener {
public:
    /// `drawing` is a sprite's <symbol>, or the root of a file.
    static FlatSvg Flatten(const ArtLibrary& library, SvgElement drawing);

private:
    Flattener(const ArtLibrary& library, pugi::xml_node definitions) : m_Library(library), m_Definitions(definitions) {}

    void CopyChildren(SvgElement source, const Variables& variables, pugi::xml_node parent);
    void CopyElement(SvgElement source, const Variables& inherited, pugi::xml_node parent);
    Variables CopyAttributes(SvgElement source, const Variables& inherited, pugi::xml_node target);
    void InlineUse(SvgElement use, Variables variables, pugi::xml_node group);
    Declarations StyleOf(SvgElement source) const;
    std::string Evaluate(SvgElement source, const std::string& value, const Variables& variables);
    std::string Define(SvgElement user, const std::string& reference, Variables variables);
    SvgElement Follow(SvgElement user, const std::string& reference, Variables& variables);

    const ArtLibrary& m_Library;
    pugi::xml_node m_Definitions;
    std::map<std::string, std::string> m_IdsByDefinition;
    std::set<Path> m_Sources;
    int m_Depth = 0;
};

}  // namespace Bake
