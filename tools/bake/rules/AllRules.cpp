/*
 * Builds the rule list in order of precedence. The planner stops at the first rule that claims a
 * source, so where two rules claim the same file, swapping their lines changes which one bakes it.
 * The returned list owns the rules.
 */
#include "bake/rules/AllRules.h"

#include "bake/rules/AtlasRule.h"
#include "bake/rules/CodeTablesRule.h"
#include "bake/rules/CopyRule.h"
#include "bake/rules/MovieRule.h"
#include "bake/rules/MusicRule.h"
#include "bake/rules/RecordRule.h"
#include "bake/rules/SoundRule.h"
#include "bake/rules/StringsRule.h"

namespace Bake {

Rules AllRules() {
    Rules rules;
    rules.push_back(std::make_unique<AtlasRule>());
    rules.push_back(std::make_unique<MusicRule>());
    rules.push_back(std::make_unique<MovieRule>());
    rules.push_back(std::make_unique<SoundRule>());
    rules.push_back(std::make_unique<StringsRule>());
    rules.push_back(std::make_unique<CodeTablesRule>());
    rules.push_back(std::make_unique<CopyRule>());
    rules.push_back(std::make_unique<RecordRule>());
    return rules;
}

}  // namespace Bake
