/*
 * Builds four JSON tables from one YAML file: three by converting the JSON lists it points to, and
 * one from ICU's region data. BakeFile passes a converter for single entries to Convert, which
 * applies it to a whole list in order. A required member that is missing throws, and the whole job
 * fails rather than writing some of the tables.
 */
#include "bake/rules/CodeTablesRule.h"

#include <unicode/locid.h>
#include <unicode/region.h>
#include <unicode/strenum.h>
#include <yaml-cpp/yaml.h>

#include <nlohmann/json.hpp>

#include "bake/pipeline/BakeError.h"

namespace Bake {
namespace {

using Json = nlohmann::json;

Json Language(const Json& entry) {
    // With bibliographic "ger" and alpha_3 "deu", Alpha3B is "ger" and Alpha3T is "deu". Without a
    // bibliographic code, Alpha3B takes alpha_3 and Alpha3T is left out.
    std::string code = entry.value("bibliographic", entry.at("alpha_3"));
    std::ranges::replace(code, '-', '_');  // the range "qaa-qtz"
    Json item = {{"Name", entry.at("name")}, {"Alpha3B", code}};
    if (entry.contains("alpha_2")) item["Alpha2"] = entry["alpha_2"];
    if (entry.contains("bibliographic")) item["Alpha3T"] = entry["alpha_3"];
    return item;
}

Json Country(const Json& entry) {
    return {{"Name", entry.at("name")},
            {"Alpha2", entry.at("alpha_2")},
            {"Alpha3", entry.at("alpha_3")},
            {"Numeric", "_" + entry.at("numeric").get<std::string>()}};
}

Json Script(const Json& entry) {
    return {{"Name", entry.at("name")}, {"Alpha4", entry.at("alpha_4")}};
}

/// An iso-codes file is one object, whose only member is the list.
Json Convert(const Path& file, Json (*convert)(const Json&)) {
    const Json document = Json::parse(ReadFile(file));
    Json items = Json::array();
    for (const Json& entry : document.front()) items.push_back(convert(entry));
    return items;
}

Json Areas() {
    Json items = Json::array();
    for (const URegionType type : {URGN_WORLD, URGN_CONTINENT, URGN_SUBCONTINENT, URGN_GROUPING}) {
        UErrorCode status = U_ZERO_ERROR;
        const std::unique_ptr<icu::StringEnumeration> codes(icu::Region::getAvailable(type, status));
        if (U_FAILURE(status)) throw std::runtime_error(u_errorName(status));
        while (const char* code = codes->next(nullptr, status)) {
            // Some groupings have letter codes, such as "EU"; only numeric ones belong in this
            // table.
            if (!std::isdigit(static_cast<unsigned char>(*code))) continue;
            icu::UnicodeString name;
            std::string utf8;
            // A locale accepts a numeric area as its country, so "150" yields the English name
            // "Europe".
            icu::Locale("und", code).getDisplayCountry(icu::Locale::getEnglish(), name).toUTF8String(utf8);
            items.push_back({{"Name", utf8}, {"Numeric", std::string("_") + code}});
        }
    }
    return items;
}

}  // namespace

// The handler covers the whole body, so a parse error, a missing key or an ICU failure is reported
// against the YAML source. Faults in the listed files keep their own message inside that one.
Products CodeTablesRule::BakeFile(const Workspace& workspace, const Path& source) const try {
    const YAML::Node files = YAML::Load(ReadFile(workspace.content / source));
    Products products;
    const auto add = [&](const std::string& name, const Json& items) {
        // The tables land in the source's own folder, as in Configs/Localization/ISO-639.json.
        products.files[source.parent_path() / (name + ".json")] = Json{{"Items", items}}.dump();
    };
    add("ISO-639", Convert(files["languages"].as<std::string>(), &Language));
    add("ISO-3166", Convert(files["countries"].as<std::string>(), &Country));
    add("ISO-15924", Convert(files["scripts"].as<std::string>(), &Script));
    add("UN-M49", Areas());
    return products;
} catch (const std::exception& fault) {
    throw BakeError(workspace.content / source, fault.what());
}

}  // namespace Bake
