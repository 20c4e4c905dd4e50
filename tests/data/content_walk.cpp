/*
 * Gathers the names of all content that can be referred to, then marks what is reached from the
 * names a caller visits. Visit and Follow call each other: a JSON document that is reached is
 * parsed, and the strings in it that read as references are visited in turn. Unused is `content`
 * less `used`, so it means something only once the last root has been visited.
 */
#include "data/content_walk.h"

#include "data/localization/excel_data_mgr.h"
#include "engine/resources/atlas.h"
#include "engine/resources/resources.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace {

const std::string kAtlases = "Atlas/";
const std::string kSkeletons = "Skeletons/";

/// The design tables and the language table are where references start; nothing refers to them.
bool IsTable(const std::string& path)
{
    return path == "Config" || path.starts_with("Config/output_json/");
}

bool IsDocument(const std::string& path)
{
    return Resources::FindFile(path).value_or("").ends_with(".json");
}

} // namespace

ContentWalk::ContentWalk()
{
    for (const std::string& listed : Resources::List(".")) {
        // Turns "./Sounds/x" into "Sounds/x", so that the prefix tests and later lookups meet one
        // spelling.
        const std::string path = std::filesystem::path(listed).lexically_normal();
        if (path.starts_with(kAtlases)) {
            // A sprite "a" in "Atlas/Main" is entered as "Main/a". The atlas itself is not
            // entered.
            if (IsDocument(path))
                for (const auto& [name, sprite] : Resources::GetAtlas(path)->Sprites())
                    content.insert(path.substr(kAtlases.size()) + "/" + name);
        } else if (!path.starts_with('.') && !IsTable(path)) {
            content.insert(path);
        }
    }
    for (const languageDefine& row : ExcelDataMgr::Instance().Config()->language)
        content.insert(row.ID);
}

void ContentWalk::Visit(const std::string& name)
{
    if (!Has(name))
        missing.insert(name);
    else if (used.insert(name).second && IsDocument(name))
        Follow("", nlohmann::json::parse(*Resources::Text(name)), name.starts_with(kSkeletons));
}

void ContentWalk::VisitIfThere(const std::string& name)
{
    if (Has(name))
        Visit(name);
}

std::vector<std::string> ContentWalk::Unused() const
{
    std::vector<std::string> unused;
    std::ranges::set_difference(content, used, std::back_inserter(unused));
    return unused;
}

void ContentWalk::Follow(const std::string& field, const nlohmann::json& value, bool isSkeleton)
{
    if (value.is_structured()) {
        // In an array the key is the index, so a string there counts as a reference only if it
        // holds a slash.
        for (const auto& [key, part] : value.items())
            Follow(key, part, isSkeleton);
    }
    if (!value.is_string() || value == "" || field == "text")
        return;
    const std::string name = value;
    if (field == (isSkeleton ? "extends" : "skeleton"))
        Visit(kSkeletons + name);
    else if (field == "m_KeyString" || name.find('/') != name.npos)
        Visit(name);
}
