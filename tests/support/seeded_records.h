#pragma once

#include <nlohmann/json.hpp>

#include <map>

/// Save records for a game that is to start part of the way in.
namespace Seeded {

/// For "tokenData" and "itemData": how many are held, by id.
inline std::string Holdings(const std::map<int, int>& counts)
{
    nlohmann::json dic = nlohmann::json::object();
    for (const auto& [id, num] : counts)
        dic[std::to_string(id)] = {{"id", id}, {"num", num}};
    return nlohmann::json{{"dic", dic}}.dump();
}

/// For "equipData": the starting pieces worn, and these in the bag. An id is ten times the slot plus the
/// quality.
inline std::string Bag(const std::vector<int>& ids)
{
    nlohmann::json pieces = nlohmann::json::array();
    for (int id : ids)
        pieces.push_back({{"userId", std::to_string(pieces.size())}, {"id", id}});
    return nlohmann::json{{"equipList", pieces}}.dump();
}

/// A bag of all slots and qualities in turn.
inline std::string MixedBag(int count)
{
    std::vector<int> ids;
    for (int i = 0; i < count; ++i)
        ids.push_back((i % 4 + 1) * 10 + i / 4 % 8 + 1);
    return Bag(ids);
}

/// For "levelDataCommon": a box for each of these weapons, from the bottom up.
inline std::string ArmedLevel(int levelId, const std::vector<int>& weaponIds)
{
    nlohmann::json boxes = nlohmann::json::array();
    for (int id : weaponIds)
        boxes.push_back({{"weaponSaveData", {{"id", id}}}});
    return nlohmann::json{{"levelId", levelId}, {"boxSaveDatas", boxes}}.dump();
}

} // namespace Seeded
