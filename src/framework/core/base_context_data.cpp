/*
 * Stores values and actions in two separate maps, so one key can name both. Lookups return copies
 * and, unlike std::map's own operator[], never insert a missing key.
 */
#include "framework/core/base_context_data.h"

BaseContextData::BaseContextData(std::string dataName, std::any data, const Values& dataDic)
    : name(std::move(dataName)), data(std::move(data))
{
    // Goes through Add so that an entry with an empty key is dropped.
    for (const auto& [key, value] : dataDic)
        Add(key, value);
}

std::any BaseContextData::operator[](std::string_view key) const
{
    const auto found = m_DicDatas.find(key);
    return found == m_DicDatas.end() ? std::any() : found->second;
}

void BaseContextData::Add(std::string_view key, std::any value)
{
    // An empty value is still stored, and only ContainsKey tells it from a missing key.
    if (!key.empty())
        m_DicDatas[std::string(key)] = std::move(value);
}

void BaseContextData::AddAction(std::string_view key, Callback<> action)
{
    if (!key.empty() && action)
        m_DicActions[std::string(key)] = std::move(action);
}

Callback<> BaseContextData::GetAction(std::string_view key) const
{
    const auto found = m_DicActions.find(key);
    return found == m_DicActions.end() ? Callback<>() : found->second;
}
