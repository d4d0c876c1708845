/*
 * Turns a segment's authored entries into the data records its entities are spawned from. Expand
 * makes two passes over the entries: the first picks templates and positions and builds a record
 * for each placement, the second resolves names to records, so an entry may link to one written
 * further down. Finish then levels the bottom lines of linked records and writes the links as hash
 * codes. The passes share one placement list, whose order decides the hash codes. A ContentError
 * costs only the step of the entry that raised it.
 */
#include "game/run/layout/SegmentLayout.h"

#include "core/geometry/PathPoints.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "game/foundation/entities/GameEntity.h"
#include "game/meta/economy/heroes/CarUtilities.h"
#include "game/run/motion/OnRailMovement.h"
#include "presentation/sprites/TavixSprite.h"

using namespace Engine;

namespace {

constexpr float kUnitLength = 25.0f;
constexpr float kCoinSpacing = 3.5f;
constexpr float kExtentMargin = 1.0f;  // for pivots off the centre
constexpr std::string_view kCoins = "Coins";
// The keys that may follow the template's own in an entry. AddEntry refuses any other, so a new
// option must be listed here as well as read somewhere.
constexpr std::array<std::string_view, 11> kOptions{"count", "every", "z",  "rotation", "scale", "attributes",
                                                    "data",  "rail",  "as", "links",    "chain"};

Vector2 ReadPoint(const Node& node) {
    if (node.ExpectList().Size() != 2) node.Fail("Expected [x, y].");
    return {node[0].AsFloat(), node[1].AsFloat()};
}

/// The template of that name, or all the templates in the folder of that name.
std::vector<std::string> TemplatePaths(const Node& entry) {
    const std::string& name = entry.KeyAt(0);
    if (name == kCoins) return {CarUtilities::GetPickupPath(ePickup::SOFT_CURRENCY_PICKUP)};
    // The first candidate that is a template or a folder with something in it wins, and a template
    // is tested before a folder of the same path. The bare name comes last, which lets an entry
    // spell out a full path.
    for (const std::string& path : {"Prefabs/GameEntities/" + name, "Prefabs/" + name, name}) {
        if (Resources::Exists(path)) return {path};
        if (std::vector<std::string> paths = Resources::List(path); !paths.empty()) return paths;
    }
    entry.Fail(fmt::format("There is no template \"{}\".", name));
}

// Both ends of the path are included: a count of 5 gives the fractions 0, 0.25, 0.5, 0.75 and 1. A
// count of 1 gives only the start, where the lower limit on the steps avoids dividing by zero, and
// a count of 0 or less gives no points.
std::vector<Vector2> Spread(const PathPoints& path, int count) {
    std::vector<Vector2> points;
    const float steps = static_cast<float>(std::max(count - 1, 1));
    for (int i = 0; i < count; ++i) points.push_back(path.GetLocalPointOnPath(static_cast<float>(i) / steps));
    return points;
}

std::vector<Vector2> Positions(const Node& entry, float segmentLength) {
    const Node& where = entry[0];
    std::vector<Vector2> points;
    if (where.IsScalar() && where.AsText() == "all") {
        // The end itself is left out, as it belongs to the next segment: a length of 60 gives 0,
        // 25 and 50, but a length of 50 only 0 and 25.
        for (float y = 0.0f; y < segmentLength; y += kUnitLength) points.emplace_back(0.0f, y);
        return points;
    }
    // A flat pair is one point. An empty list goes the same way, so that ReadPoint refuses it.
    if (where.ExpectList().Size() == 0 || !where[0].IsList()) return {ReadPoint(where)};
    for (const Node& point : where.Items()) points.push_back(ReadPoint(point));

    const Node* count = entry.Find("count");
    const Node* every = entry.Find("every");
    // Several points are separate places unless a count or a spacing makes them a path. Coins are
    // the exception, and follow the path without being told to.
    if (points.size() < 2 || (!count && !every && entry.KeyAt(0) != kCoins)) return points;
    const PathPoints path(std::move(points));
    // The count wins if an entry has both options.
    if (count) return Spread(path, static_cast<int>(count->AsInteger()));
    const float spacing = every ? every->AsFloat() : kCoinSpacing;
    // The default spacing is above 0, so only an authored one gets here and the pointer is not
    // null.
    if (spacing <= 0.0f) every->Fail("The spacing must be above 0.");
    // The spacing is adjusted to fit the path exactly. A length of 10 at 3.5 is 2.86 steps,
    // rounded to 3, which makes 4 points at the fractions 0, 1/3, 2/3 and 1.
    return Spread(path, Mathf::RoundToInt(path.Length() / spacing) + 1);
}

/// A whole number is an int, unless the template's own record has a float under that key.
Value ReadSetting(const Node& node, const GameEntityData& record, std::string_view key) {
    if (node.IsList()) return Vector3(node[0].AsFloat(), node[1].AsFloat(), node.Size() > 2 ? node[2].AsFloat() : 0.0f);
    const std::string& text = node.AsText();
    // Quotes keep the word as text, so "true" in quotes does not become a bool.
    if (!node.IsQuoted() && (text == "true" || text == "false")) return node.AsBool();
    if (!node.IsNumber()) return text;
    if (text.find('.') != std::string::npos || record.Get<float>(key)) return node.AsFloat();
    return node.AsInteger();
}

void AddSetting(GameEntityData& record, std::string_view key, const Node& node) {
    // A key without {0} takes one value. With it the key is a format, so the node must be a list,
    // and each item gets its own type.
    if (key.find("{0}") == std::string_view::npos) return record.Add(key, ReadSetting(node, record, key));
    List values;
    for (const Node& item : node.ExpectList().Items()) values.push_back(ReadSetting(item, record, key));
    record.SetIterativeList(key, values);
}

/// Whatever the record leaves open is taken from the template's sprites.
void DeriveExtent(GameEntityData& record, const GameEntity& prefab) {
    const Ref<Transform> root = prefab.GetTransform();
    // The position is left out on purpose, because the extent is measured from the entity's own
    // place. Each sprite's box goes to the world, back into the root's space, and only then
    // through the record's rotation and scale.
    const Matrix4 placed = Matrices::Trs(Vectors::Zero, Quaternions::Euler(record.transform.localEulerAngles),
                                         record.transform.localScale);
    Bounds extent;
    for (const Ref<TavixSprite>& sprite : prefab.GetComponentsInChildren<TavixSprite>(Search::IncludeInactive)) {
        const Bounds box(Vectors::Zero, Vector3(sprite->Size(), 0.0f));
        extent.Encapsulate(box.Transformed(placed * root->WorldToLocal() * sprite->GetTransform()->LocalToWorld()));
    }
    // TryAdd lets an extent from the template or from the entry's data stand. Otherwise a sprite 4
    // units high, centred on the root and unscaled, gives -3 and 3 with the margin.
    record.m_FloatData.TryAdd(GameEntity::LOCAL_Y_MIN_DATA_KEY, extent.Min().y - kExtentMargin);
    record.m_FloatData.TryAdd(GameEntity::LOCAL_Y_MAX_DATA_KEY, extent.Max().y + kExtentMargin);
}

// The lowest point in the segment's coordinates, which makes entities at different heights
// comparable.
float Bottom(const GameEntityData& record) {
    return record.transform.localPosition.y + record.LocalMin();
}

class Expansion {
public:
    explicit Expansion(float length) : m_Length(length) {}

    void AddEntry(const Node& entry);
    void ResolveLinks(const Node& entry);
    SegmentLayout::Records Finish();

private:
    // The entry is recognised by its address in the second pass, so it must point at the layout's
    // own node. The links are plain pointers to records owned by other placements, and stay good
    // when the list grows because the records themselves do not move.
    struct Placement {
        std::shared_ptr<GameEntityData> record;
        const Node* entry;
        std::string_view linkKeyFormat;
        std::vector<GameEntityData*> links{};
    };

    void Place(const Node& entry, const std::string& path, Vector2 position);
    std::vector<GameEntityData*> Named(const Node& name) const;
    void BuildLinkedTogether();

    float m_Length;
    std::vector<Placement> m_Placements;
};

void Expansion::AddEntry(const Node& entry) {
    if (entry.ExpectMap().Size() == 0) entry.Fail("Expected a template and its place.");
    // The first key is the template, so the check starts at the second, and it runs before
    // anything is placed.
    for (size_t i = 1; i < entry.Size(); ++i) {
        if (std::ranges::count(kOptions, entry.KeyAt(i)) == 0) entry.Fail("Unknown option " + entry.KeyAt(i) + ".");
    }
    const std::vector<std::string> paths = TemplatePaths(entry);
    // The choice within a folder looks random, but a segment is the same each time.
    std::string seed = entry.Place();
    for (const Vector2& position : Positions(entry, m_Length)) {
        // The seed grows by one character for each position, so placements of one entry can differ
        // while their choice stays repeatable. The unsigned cast keeps the remainder from being
        // negative.
        const auto hash = static_cast<unsigned>(SeededRandom::Random::HashClassName(seed += '+'));
        Place(entry, paths[(hash >> 8) % paths.size()], position);
    }
}

void Expansion::Place(const Node& entry, const std::string& path, Vector2 position) {
    const Ref<GameEntity> prefab = Resources::Load<GameEntity>(path);
    if (!prefab) entry.Fail(fmt::format("\"{}\" is not an entity.", path));

    // A pooled entity keeps what its record leaves out, so every record starts from the template's.
    const auto record = std::make_shared<GameEntityData>(*prefab->Data);
    record->m_ID = path;
    // Numbered from 1 in the order of placement, which makes the code unique within this
    // expansion. Finish uses it to name the targets of links.
    record->m_HashCode = static_cast<int>(m_Placements.size()) + 1;
    // Angles, scale and depth stay the template's unless an option below replaces them.
    TransformData& transform = record->transform = *prefab->GetTransform();
    transform.localPosition = Vector3(position, transform.localPosition.z);

    if (const Node* z = entry.Find("z")) transform.localPosition.z = z->AsFloat();
    if (const Node* rotation = entry.Find("rotation")) transform.localEulerAngles.z = rotation->AsFloat();
    if (const Node* scale = entry.Find("scale")) {
        // A single number scales x and y alike, and z is set to 1 either way.
        transform.localScale = Vector3(scale->IsList() ? ReadPoint(*scale) : Vector2(scale->AsFloat()), 1.0f);
    }
    if (const Node* attributes = entry.Find("attributes")) record->m_AttributeID = attributes->AsText();
    if (const Node* rail = entry.Find("rail")) AddSetting(*record, OnRailMovement::RAIL_MOVEMENT_KEY, *rail);
    if (const Node* data = entry.Find("data")) {
        for (size_t i = 0; i < data->ExpectMap().Size(); ++i) AddSetting(*record, data->KeyAt(i), (*data)[i]);
    }
    // This has to follow the options, since it needs the final angles and scale and must respect
    // an extent set through the data.
    DeriveExtent(*record, *prefab);
    m_Placements.push_back({record, &entry, prefab->LinkKeyFormat()});
}

// One name can stand for many records, as an entry may have several placements and several entries
// may share a name. It searches what is placed so far, so it needs the first pass to be finished.
std::vector<GameEntityData*> Expansion::Named(const Node& name) const {
    std::vector<GameEntityData*> records;
    for (const Placement& placement : m_Placements) {
        const Node* ownName = placement.entry->Find("as");
        if (ownName && ownName->AsText() == name.AsText()) records.push_back(placement.record.get());
    }
    if (records.empty()) name.Fail(fmt::format("Nothing here is called \"{}\".", name.AsText()));
    return records;
}

void Expansion::ResolveLinks(const Node& entry) {
    std::vector<GameEntityData*> targets;
    if (const Node* names = entry.Find("links")) {
        for (const Node& name : names->ExpectList().Items())
            std::ranges::copy(Named(name), std::back_inserter(targets));
    }
    const Node* chain = entry.Find("chain");
    Placement* previous = nullptr;
    for (Placement& placement : m_Placements) {
        if (placement.entry != &entry) continue;
        placement.links = targets;
        // Each placement links to the one after it: of three, the first links to the second and
        // the second to the third, while the last has only the entry's own links.
        if (previous && chain && chain->AsBool()) previous->links.push_back(placement.record.get());
        previous = &placement;
    }
}

// The spawner resolves links only among the entities of one pass, so all that hang together get one bottom line.
void Expansion::BuildLinkedTogether() {
    // Lowering one record can put it below another it is linked to, so the passes repeat until
    // none lowers a record by more than 0.1. A low bottom thus travels along the links in both
    // directions.
    for (bool hasChanged = true; std::exchange(hasChanged, false);) {
        for (const Placement& placement : m_Placements) {
            for (GameEntityData* target : placement.links) {
                const float bottom = std::min(Bottom(*placement.record), Bottom(*target));
                for (GameEntityData* record : {placement.record.get(), target}) {
                    // With bottoms at 8 and 29.5, both records come down to 8; one placed at 30.5
                    // gets a local minimum of -22.5. The 0.01 keeps a rounding error such as
                    // 7.9999 from dropping the line to 7.
                    const float localMin = std::floor(bottom + 0.01f) - record->transform.localPosition.y;
                    hasChanged |= record->LocalMin() - localMin > 0.1f;
                    record->Add(GameEntity::LOCAL_Y_MIN_DATA_KEY, localMin);
                }
            }
        }
    }
}

SegmentLayout::Records Expansion::Finish() {
    BuildLinkedTogether();
    SegmentLayout::Records records;
    for (const Placement& placement : m_Placements) {
        records.push_back(placement.record);
        if (placement.links.empty()) continue;

        List hashes;
        for (const GameEntityData* target : placement.links) hashes.emplace_back(target->m_HashCode);
        placement.record->SetIterativeList(GameEntity::ENTITY_DEPENDENCY_KEY_FORMAT, hashes);
        // A template with a link key of its own gets the same hash codes there too, besides the
        // general dependency key.
        if (!placement.linkKeyFormat.empty()) placement.record->SetIterativeList(placement.linkKeyFormat, hashes);
    }
    return records;
}

}  // namespace

SegmentLayout::Records SegmentLayout::Expand(float length) const {
    Expansion expansion(length);
    // Every entry is placed before the first link is resolved. The try block sits inside the inner
    // loop so that the entries after a faulty one still get their turn.
    for (const auto step : {&Expansion::AddEntry, &Expansion::ResolveLinks}) {
        for (const Node& entry : m_Entries.Items()) {
            try {
                (expansion.*step)(entry);
            } catch (const ContentError& fault) {
                Log::Error("{}", fault.what());
            }
        }
    }
    return expansion.Finish();
}
