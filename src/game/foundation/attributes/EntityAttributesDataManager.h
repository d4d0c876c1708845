#pragma once

#include "core/patterns/Singleton.h"
#include "game/foundation/attributes/EntityAttributesData.h"
#include "persistence/config/FilterableConfiguration.h"

/// The document "EntityAttributes": a row for each kind of entity, and the tables that scale them.
class EntityAttributesConfiguration final : public TavixStudios::Configurations::Filtering::FilterableConfiguration {
public:
    std::string Key() const override { return "EntityAttributes"; }

    /// The row of an entity that the document does not name.
    static EntityAttributesData DefaultAttributeData() { return {}; }
    /// The weights of a row's "CrateDrop", by pickup. Names that are no pickup are passed over.
    static Engine::OrderedMap<ePickup, float> GetDropChances(const Engine::Table& crateDrop);
    void LoadData(const TavixStudios::JsonUtilities::JSONFile& document);

    std::map<std::string, EntityAttributesData, std::less<>> EntityAttributesTable;
    GlobalEntityScalingData GlobalEntityScaling;
    std::vector<float> DifficultyRampsSecondsRequirements;

private:
    void LoadFromJsonFile(const TavixStudios::JsonUtilities::JSONFile& document) override { LoadData(document); }
};

/// Hands out attribute rows, scaled to the present boss and the progress of the run.
class EntityAttributesDataManager final : public Singleton<EntityAttributesDataManager> {
public:
    /// An unknown key gives the default row.
    EntityAttributesData GetObjectAttribute(std::string_view objectKey, int stateDifficulty) const;
    /// Ascending times to destroy a thing, which part the easy from the tough.
    const std::vector<float>& DifficultyRampsSecondsRequirements() const;
    /// The index of the first of those that is long enough, or else of the last.
    int DifficultyRampFor(float secondsToDestroy) const;
    void Reload();

private:
    void Initialize() override;

    Engine::Owned<EntityAttributesConfiguration> m_Config;
};
