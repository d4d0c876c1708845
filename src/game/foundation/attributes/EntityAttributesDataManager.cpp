/*
 * Loads the attribute document into a map of unscaled rows and hands out adjusted copies.
 * GetObjectAttribute takes a stored row, scales it by the run's difficulty plus the boss level,
 * then lays the overrides of each boss level over it. The stored rows change only when LoadData
 * runs, so a request never affects a later one.
 */
#include "game/foundation/attributes/EntityAttributesDataManager.h"

#include "core/tables/EnumExtensions.h"
#include "game/enemies/ladder/BossDataManager.h"

using namespace Engine;
using namespace TavixStudios::Extensions;

namespace {

constexpr std::string_view kScalingKey = "EntityAttributes_GlobalScaling";
constexpr std::string_view kHashKey = ":hash";

// A missing key, or one that is not a list, gives an empty vector, which Scale and
// DifficultyRampFor both accept.
std::vector<float> ReadNumbers(const Table& table, std::string_view key) {
    std::vector<float> numbers;
    if (const List* list = table.Get(key).TryAs<List>()) {
        for (const Value& number : *list) numbers.push_back(number.ToFloat());
    }
    return numbers;
}

}  // namespace

OrderedMap<ePickup, float> EntityAttributesConfiguration::GetDropChances(const Table& crateDrop) {
    OrderedMap<ePickup, float> chances;
    for (const auto& [name, weight] : crateDrop) {
        // An empty name is a valid entry, the weight of ePickup::NONE; only a name that fails to
        // parse is skipped.
        const auto pickup = name.empty() ? ePickup::NONE : TryParseEnum<ePickup>(EnumExtensions::AssetNameToEnum(name));
        if (pickup) chances.Set(*pickup, static_cast<float>(weight.ToInt()));
    }
    return chances;
}

void EntityAttributesConfiguration::LoadData(const TavixStudios::JsonUtilities::JSONFile& document) {
    const Table& root = document.Values();
    const Table scaling = root.Get(kScalingKey).AsOr<Table>();
    GlobalEntityScaling = {ReadNumbers(scaling, "DamageAmountOnCollision"), ReadNumbers(scaling, "Health"),
                           ReadNumbers(scaling, "TurretBulletDamage")};
    DifficultyRampsSecondsRequirements = ReadNumbers(root, "DifficultyRampsSecondsRequirements");

    // Entries that a reloaded document no longer has must not survive from the last load.
    EntityAttributesTable.clear();
    for (const auto& [key, value] : root) {
        // The scaling entry is itself a table, so only its name keeps it from becoming a row.
        // Lists such as the ramp seconds fail the table test.
        if (key != kScalingKey && key != kHashKey && value.Is<Table>()) {
            EntityAttributesTable.emplace(key, value.As<Table>());
        }
    }
}

void EntityAttributesDataManager::Initialize() {
    Singleton::Initialize();
    m_Config = Create<EntityAttributesConfiguration>();
    Reload();
}

void EntityAttributesDataManager::Reload() {
    m_Config->Load();
}

EntityAttributesData EntityAttributesDataManager::GetObjectAttribute(std::string_view objectKey,
                                                                     int stateDifficulty) const {
    const auto stored = m_Config->EntityAttributesTable.find(objectKey);
    if (stored == m_Config->EntityAttributesTable.end()) return {};

    const Ref<BossDataManager> bosses = BossDataManager::Instance();
    // Refreshed first, since both the scaling and the overrides below use the level.
    bosses->UpdateDifficultyLevel();
    // A copy: scaling the stored row would compound with each request.
    EntityAttributesData row = stored->second;
    // A run difficulty of 3 at boss level 2 looks up entry 5, or the last one if the table is
    // shorter.
    row.LoadProgressionTableOverride(m_Config->GlobalEntityScaling, stateDifficulty + bosses->DifficultyLevel());
    // Ascending, so where two levels name the same member the higher one wins. At boss level 2 the
    // keys "1" and "2" are applied in turn; at level 0 none is.
    for (int level = 1; level <= bosses->DifficultyLevel(); ++level) row.LoadOverrides(level);
    return row;
}

const std::vector<float>& EntityAttributesDataManager::DifficultyRampsSecondsRequirements() const {
    return m_Config->DifficultyRampsSecondsRequirements;
}

// With {10, 20, 40}, 15 s gives 1, exactly 20 s also gives 1, and 99 s stops at the last index, 2.
// An empty list gives 0.
int EntityAttributesDataManager::DifficultyRampFor(float secondsToDestroy) const {
    const std::vector<float>& seconds = DifficultyRampsSecondsRequirements();
    int index = 0;
    while (index + 1 < std::ssize(seconds) && seconds[index] < secondsToDestroy) ++index;
    return index;
}
