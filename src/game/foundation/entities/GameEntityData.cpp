/*
 * Sorts a placement's settings by type into five stores and reads them back by key, either typed
 * or as a general value. Lists have no store of their own: each item is an ordinary entry under a
 * numbered key, so the list calls are loops over Add, GetEntry and Remove.
 */
#include "game/foundation/entities/GameEntityData.h"

#include "core/logging/Detavix.h"
#include "game/foundation/entities/GameEntity.h"

using namespace Engine;

void GameEntityData::Describe(Fields<GameEntityData>& fields) {
    fields.Optional("m_ID", &GameEntityData::m_ID);
    fields.Optional("m_AttributeID", &GameEntityData::m_AttributeID);
    fields.Optional("transform", &GameEntityData::transform);
    fields.Optional("m_HashCode", &GameEntityData::m_HashCode);
    fields.Optional("m_IntData", &GameEntityData::m_IntData);
    fields.Optional("m_BoolData", &GameEntityData::m_BoolData);
    fields.Optional("m_Vector3Data", &GameEntityData::m_Vector3Data);
    fields.Optional("m_FloatData", &GameEntityData::m_FloatData);
    fields.Optional("m_StringData", &GameEntityData::m_StringData);
}

// The tests are independent, so a value that reads as several types enters several stores. An
// entry of another type under the same key stays.
void GameEntityData::Add(std::string_view key, const Value& value) {
    if (const auto text = value.TryAs<std::string>()) m_StringData.Set(key, *text);
    if (const auto flag = value.TryAs<bool>()) m_BoolData.Set(key, *flag);
    if (const auto number = value.TryAs<float>()) m_FloatData.Set(key, *number);
    if (const auto whole = value.TryAs<int>()) m_IntData.Set(key, *whole);
    if (const auto vector = value.TryAs<Vector3>()) m_Vector3Data.Set(key, *vector);
}

void GameEntityData::Remove(std::string_view key) {
    // The chain stops at the first success, so one call takes the key out of one store.
    const bool wasThere = m_StringData.Remove(key) || m_IntData.Remove(key) || m_FloatData.Remove(key) ||
                          m_BoolData.Remove(key) || m_Vector3Data.Remove(key);
    if (!wasThere) Detavix::LogErrorFormat(GameEntity::DETAVIX_GAME_ENTITY_TAG, "Key {0} not found.", key);
}

Value GameEntityData::GetEntry(std::string_view key) const {
    if (const auto text = Get<std::string>(key)) return text;
    if (const auto whole = Get<int>(key)) return whole;
    if (const auto number = Get<float>(key)) return number;
    if (const auto flag = Get<bool>(key)) return flag;
    return Get<Vector3>(key);
}

std::string GameEntityData::IterativeKey(std::string_view keyFormat, size_t index) {
    // The format is known only at run time, hence fmt::runtime; a malformed one throws.
    // "LINKED_COIL{0}" with 2 gives "LINKED_COIL2".
    return fmt::format(fmt::runtime(keyFormat), index);
}

void GameEntityData::SetIterativeList(std::string_view keyFormat, const List& values) {
    // Without this, two values written over three would leave the old key 2 to be read as a third
    // item.
    ClearIterativeList(keyFormat);
    for (size_t i = 0; i < values.size(); ++i) Add(IterativeKey(keyFormat, i), values[i]);
}

void GameEntityData::ClearIterativeList(std::string_view keyFormat) {
    // Stops at the first gap: with keys 0, 1 and 3, it removes 0 and 1 and leaves 3.
    for (size_t i = 0; !GetEntry(IterativeKey(keyFormat, i)).IsNull(); ++i) Remove(IterativeKey(keyFormat, i));
}

float GameEntityData::LocalMin() const {
    return m_FloatData.GetOr(GameEntity::LOCAL_Y_MIN_DATA_KEY, 0.0f);
}
