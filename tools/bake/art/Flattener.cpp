/*
 * Rebuilds a drawing as one SVG document by walking its source tree and copying elements with
 * their variables already substituted. CopyElement, CopyAttributes and CopyChildren recurse
 * together; a <use> is replaced by the piece it names, and whatever a url() or another href names
 * moves to the common <defs>. Variables are handed down as copies, so what an element declares
 * reaches its children but not its siblings. Every reference goes through Follow, which notes the
 * other files and adds their variables.
 */
#include "bake/art/Flattener.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

namespace Bake {

namespace {

using Names = std::set<std::string_view>;

/// Deeper than any real drawing: only a piece that uses itself gets here.
constexpr int kMaxDepth = 100;

/// Elements that show only where something refers to them.
const Names kUnseen = {"defs", "symbol",   "style",  "title",  "desc",    "linearGradient",
                       "mask", "clipPath", "filter", "marker", "pattern", "radialGradient"};
/// Elements that become a <g>, and the attributes that place them and so make no sense on it.
const Names kContainers = {"use", "symbol"};
// InlineUse and AppendViewport read these from the source element instead.
const Names kPlacement = {"x", "y", "width", "height", "viewBox", "preserveAspectRatio", "href", "xlink:href"};

// Raw format adds no whitespace. The text also serves as the key by which Define recognises equal
// definitions.
std::string ToText(pugi::xml_node node) {
    std::ostringstream text;
    node.print(text, "", pugi::format_raw);
    return text.str();
}

void SetAttribute(pugi::xml_node element, const char* name, const std::string& value) {
    // Removing first keeps the name unique, since XML forbids an element to repeat an attribute.
    element.remove_attribute(name);
    element.append_attribute(name) = value.c_str();
}

/// A clip may hold shapes only, so the groups that inlining leaves in it are dissolved.
void DissolveGroups(pugi::xml_node clip) {
    const auto isGroup = [](pugi::xml_node node) { return Names{"g", "svg"}.contains(node.name()); };
    // The search restarts each time because find_child sees direct children only, and dissolving a
    // group can bring up another one.
    while (pugi::xml_node group = clip.find_child(isGroup)) {
        const std::string outer = group.attribute("transform").value();
        while (pugi::xml_node child = group.first_child()) {
            if (!outer.empty()) {
                const pugi::xml_attribute own = child.attribute("transform");
                // The outer transform comes first, as it applies last: "translate(10 0) scale(2)"
                // takes x 3 to 16, just as the nested elements did.
                SetAttribute(child, "transform", own ? outer + " " + own.value() : outer);
            }
            // Moving each child to just before the group keeps the drawing order and empties the
            // group, which ends the loop.
            clip.insert_move_before(child, group);
        }
        clip.remove_child(group);
    }
}

/// Adds the frame in which a used symbol shows. Given a size, the symbol is fitted into it, as in plain SVG.
/// Otherwise its origin lands on the place of the <use>, and a sprite is cut to its box just as when it is baked.
pugi::xml_node AppendViewport(pugi::xml_node parent, SvgElement use, SvgElement symbol) {
    const bool isSized = use.node.attribute("width") && use.node.attribute("height");
    const bool isSprite = std::ranges::count(symbol.file->Sprites(), symbol.node) > 0;
    // Without a frame the symbol's content goes straight into the parent, neither scaled nor cut.
    if (!symbol.node.attribute("viewBox") || !(isSized || isSprite)) return parent;

    const std::vector<float> box = symbol.file->Numbers(symbol.node, "viewBox", 4);
    pugi::xml_node viewport = parent.append_child("svg");
    viewport.append_copy(symbol.node.attribute("viewBox"));
    // For the box "-50 -50 100 100", a sprite without a size gets a frame of 100 by 100 at -50
    // -50, so nothing is scaled. Given 200 by 200, the frame starts at 0 0 and the content
    // doubles.
    viewport.append_attribute("x") = isSized ? 0 : box[0];
    viewport.append_attribute("y") = isSized ? 0 : box[1];
    viewport.append_attribute("width") = use.node.attribute("width").as_float(box[2]);
    viewport.append_attribute("height") = use.node.attribute("height").as_float(box[3]);
    // Copying an attribute that is absent yields a null one, so the symbol's own setting applies
    // only if the <use> has none.
    if (!viewport.append_copy(use.node.attribute("preserveAspectRatio"))) {
        viewport.append_copy(symbol.node.attribute("preserveAspectRatio"));
    }
    return viewport;
}

}  // namespace

FlatSvg Flattener::Flatten(const ArtLibrary& library, SvgElement drawing) {
    pugi::xml_document document;
    pugi::xml_node svg = document.append_child("svg");
    svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    if (!svg.append_copy(drawing.node.attribute("viewBox"))) {
        svg.append_copy(drawing.node.attribute("width"));
        svg.append_copy(drawing.node.attribute("height"));
    }
    // The drawing then fills whatever size it is rendered at, rather than keeping its proportions
    // and leaving margins.
    svg.append_attribute("preserveAspectRatio") = "none";

    // Define appends to this element while the body is still being written.
    Flattener flattener(library, svg.append_child("defs"));
    const SvgElement root{drawing.file, drawing.file->Root()};
    const pugi::xml_node body = svg.append_child("g");
    // The root's attributes go on the body's group even if only one symbol is drawn, so that the
    // symbol still inherits the file's styles and variables.
    const Variables variables = flattener.CopyAttributes(root, Variables(&library.Palette()), body);
    if (drawing.node == root.node) {
        flattener.CopyChildren(root, variables, body);
    } else {
        // The symbol is copied directly because CopyChildren would skip it as unseen.
        flattener.CopyElement(drawing, variables, body);
    }
    return {ToText(svg), std::move(flattener.m_Sources)};
}

void Flattener::CopyChildren(SvgElement source, const Variables& variables, pugi::xml_node parent) {
    // Character data counts only inside text; elsewhere it is just the source's indentation.
    const bool holdsText = Names{"text", "tspan"}.contains(source.node.name());
    for (const pugi::xml_node child : source.node.children()) {
        if (child.type() != pugi::node_element) {
            if (holdsText) parent.append_copy(child);
        } else if (!kUnseen.contains(child.name())) {
            CopyElement({source.file, child}, variables, parent);
        }
    }
}

void Flattener::CopyElement(SvgElement source, const Variables& inherited, pugi::xml_node parent) {
    // The depth grows through uses and definitions alike, so a cycle through either one ends here
    // instead of overflowing the stack.
    if (++m_Depth > kMaxDepth) source.Fail("this piece uses itself");

    const std::string_view tag = source.node.name();
    const pugi::xml_node copy = parent.append_child(kContainers.contains(tag) ? "g" : source.node.name());
    const Variables variables = CopyAttributes(source, inherited, copy);
    if (tag == "use") {
        // The piece gets the variables of the <use>, which lets each use colour it differently.
        InlineUse(source, variables, copy);
    } else {
        CopyChildren(source, variables, copy);
    }
    // This must follow the copying, which is what creates the groups.
    if (tag == "clipPath") DissolveGroups(copy);
    --m_Depth;
}

Variables Flattener::CopyAttributes(SvgElement source, const Variables& inherited, pugi::xml_node target) try {
    const Declarations declarations = StyleOf(source);
    Variables variables = inherited;
    // All declarations are in place before any value is evaluated, so a property can use a
    // variable that the same style sets further on.
    variables.Declare(declarations);

    std::string style;
    for (const auto& [property, value] : declarations) {
        if (!property.starts_with("--")) style += property + ":" + Evaluate(source, value, variables) + ";";
    }
    if (!style.empty()) target.append_attribute("style") = style.c_str();

    const bool becomesGroup = target.name() == std::string_view("g");
    for (const pugi::xml_attribute attribute : source.node.attributes()) {
        const std::string_view name = attribute.name();
        if (name == "id" || name == "class" || name == "style" || name.starts_with("xmlns")) continue;
        // On a <use> this also skips href, which InlineUse follows; the branch below would turn it
        // into a definition.
        if (name.starts_with("data-") || (becomesGroup && kPlacement.contains(name))) continue;

        if (name.ends_with("href")) {
            SetAttribute(target, "href", "#" + Define(source, attribute.value(), variables));
        } else {
            SetAttribute(target, attribute.name(), Evaluate(source, attribute.value(), variables));
        }
    }
    return variables;
} catch (const std::invalid_argument& fault) {
    source.Fail(fault.what());
}

void Flattener::InlineUse(SvgElement use, Variables variables, pugi::xml_node group) {
    const float x = use.node.attribute("x").as_float();
    const float y = use.node.attribute("y").as_float();
    if (x != 0 || y != 0) {
        // The offset needs a group inside the one with the transform: with scale(2) and x 10, the
        // piece moves by 20.
        group = group.append_child("g");
        SetAttribute(group, "transform", fmt::format("translate({} {})", x, y));
    }
    const char* reference = use.node.attribute("href").as_string(use.node.attribute("xlink:href").value());
    // Follow may add the piece's defaults to variables; this is a copy, so they do not leak to the
    // elements around the <use>.
    const SvgElement piece = Follow(use, reference, variables);
    const bool isSymbol = piece.node.name() == std::string_view("symbol");
    CopyElement(piece, variables, isSymbol ? AppendViewport(group, use, piece) : group);
}

Declarations Flattener::StyleOf(SvgElement source) const {
    // In a style the later of two equal properties wins, so the order is the ranking: root rules,
    // then classes, then the element's own style.
    Declarations declarations;
    if (source.node == source.file->Root()) declarations = source.file->Styles().root;

    std::istringstream classes(source.node.attribute("class").value());
    for (std::string name; classes >> name;) {
        for (Declaration& declaration : m_Library.ClassOf(name, source)) {
            // Unlike in a browser an attribute wins over a class, so that class="o" stroke-width="2" works.
            if (!source.node.attribute(declaration.property.c_str())) declarations.push_back(std::move(declaration));
        }
    }
    std::ranges::move(ParseDeclarations(source.node.attribute("style").value()), std::back_inserter(declarations));
    return declarations;
}

std::string Flattener::Evaluate(SvgElement source, const std::string& value, const Variables& variables) {
    constexpr std::string_view opening = "url(";
    // Variables are substituted first, since one may hold a whole url().
    std::string text = variables.Substitute(value);
    for (size_t start = 0; (start = text.find(opening, start)) != text.npos;) {
        start += opening.size();
        const size_t length = text.find(')', start) - start;
        std::string reference = text.substr(start, length);
        std::erase_if(reference, [](char c) { return c == '\'' || c == '"' || c == ' '; });
        // "url('#glow')" looks up "#glow" and becomes, say, "url(#d0)". The search goes on from
        // the new id, past this opening, so no reference is handled twice.
        text.replace(start, length, "#" + Define(source, reference, variables));
    }
    return text;
}

/// Copies a gradient, clip, mask, pattern or filter into the flat drawing, and returns its id there.
std::string Flattener::Define(SvgElement user, const std::string& reference, Variables variables) {
    const SvgElement definition = Follow(user, reference, variables);
    pugi::xml_document scratch;
    // Copying first makes the finished text comparable: one gradient used with two colours yields
    // two texts and two ids. Definitions that it refers to are added during this call, so their
    // ids are already part of the text.
    CopyElement(definition, variables, scratch);

    const auto [entry, isNew] =
        m_IdsByDefinition.emplace(ToText(scratch), fmt::format("d{}", m_IdsByDefinition.size()));
    // The id goes only on the copy. The key has none, which lets equal definitions from different
    // files share one entry.
    if (isNew) SetAttribute(m_Definitions.append_copy(scratch.first_child()), "id", entry->second);
    return entry->second;
}

/// Resolves a reference. A piece from another file brings that file's variables, for the names its user leaves unset.
SvgElement Flattener::Follow(SvgElement user, const std::string& reference, Variables& variables) {
    const SvgElement target = m_Library.Resolve(reference, user);
    // Within one file the root's variables are already in force, as the walk entered the file
    // through its root or through Follow.
    if (target.file == user.file) return target;

    m_Sources.insert(target.file->Location());
    const SvgElement root{target.file, target.file->Root()};
    try {
        variables.DeclareDefaults(StyleOf(root));
    } catch (const std::invalid_argument& fault) {
        root.Fail(fault.what());
    }
    return target;
}

}  // namespace Bake
