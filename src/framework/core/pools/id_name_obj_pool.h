#pragma once

#include "framework/core/pools/g_obj_pool_with_pop_list.h"

#include <map>
#include <stdexcept>

/// Pools that are found by id or by name. An unknown key throws std::out_of_range.
template<class T>
class ID_Name_ObjPool {
public:
    using Pool = GObjPool_WithPopList<T>;

    std::map<int, std::unique_ptr<Pool>> Dic_ID;
    std::map<std::string, Pool*, std::less<>> Dic_Name;

    /// Throws std::invalid_argument when the id or the name is taken.
    void Add(int id, const std::string& name, T* original, Node* parent, int preloadNum)
    {
        if (ContainsKey(id) || ContainsKey(name))
            throw std::invalid_argument(fmt::format("there already is a pool {} or \"{}\"", id, name));
        AddById(id, original, parent, preloadNum);
        Dic_Name[name] = Dic_ID[id].get();
    }

    /// For a table whose names repeat: the pool is found by its id alone. Throws std::invalid_argument when
    /// the id is taken.
    void AddById(int id, T* original, Node* parent, int preloadNum)
    {
        if (ContainsKey(id))
            throw std::invalid_argument(fmt::format("there already is a pool {}", id));
        Dic_ID[id] = std::make_unique<Pool>(parent, original, preloadNum);
    }

    /// For pools that have no id, such as those named after their templates. Throws std::invalid_argument
    /// when the name is taken.
    void AddByName(const std::string& name, T* original, Node* parent, int preloadNum)
    {
        if (ContainsKey(name))
            throw std::invalid_argument(fmt::format("there already is a pool \"{}\"", name));
        Dic_Name[name] = nameOnly.emplace_back(std::make_unique<Pool>(parent, original, preloadNum)).get();
    }

    T* GetFromID(int id) { return At(Dic_ID, id).GetObj(); }
    T* GetFromName(std::string_view name) { return At(Dic_Name, name).GetObj(); }
    void Recycle(T* obj, int id) { At(Dic_ID, id).RecycleObj(obj); }
    void Recycle(T* obj, std::string_view name) { At(Dic_Name, name).RecycleObj(obj); }

    void RecycleAll()
    {
        for (const auto& [id, pool] : Dic_ID)
            pool->RecycleOutlist();
        for (const auto& pool : nameOnly)
            pool->RecycleOutlist();
    }

    bool ContainsKey(int id) const { return Dic_ID.contains(id); }
    bool ContainsKey(std::string_view name) const { return Dic_Name.contains(name); }

private:
    static Pool& At(const auto& pools, const auto& key)
    {
        const auto found = pools.find(key);
        if (found == pools.end())
            throw std::out_of_range(fmt::format("there is no pool \"{}\"", key));
        return *found->second;
    }

    /// In the order they were added.
    std::vector<std::unique_ptr<Pool>> nameOnly;
};
