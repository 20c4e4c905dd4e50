#pragma once

#include "data/tables/table_bean.h"
#include "data/tables/table_error.h"

#include <unordered_map>
#include <vector>

namespace cfg {

/// Finds the rows that a row's ids name and checks its amounts (tables.cpp, where every table is known).
template<class Bean>
void LinkFields(const Tables& tables, Bean& bean);

/// Runs `check` and adds the row's number, from 1, to any fault in it.
void InRow(std::size_t index, const std::function<void()>& check);

/// Hands over each element of a file's root array, and adds the row's number to any fault in it.
void ForEachRow(const nlohmann::json& root, const std::function<void(const nlohmann::json&)>& read);

/// The rows of a table in file order. They never move, so anyone may keep a pointer to one.
template<class Row>
class RowList {
public:
    using RowType = Row;

    RowList() = default;
    RowList(RowList&&) = default;
    RowList& operator=(RowList&&) = default;

    const std::vector<Row>& DataList() const { return _dataList; }

    void Resolve(const Tables& tables)
    {
        for (std::size_t index = 0; index < _dataList.size(); ++index)
            InRow(index, [&] { LinkFields(tables, _dataList[index]); });
    }

    void TranslateText(const Translator& translator)
    {
        for (Row& row : _dataList)
            row.TranslateText(translator);
    }

protected:
    template<class Key>
    using Index = std::unordered_map<Key, const Row*>;

    explicit RowList(const nlohmann::json& root)
    {
        ForEachRow(root, [this](const nlohmann::json& object) { _dataList.emplace_back(object); });
    }

    template<class Key>
    Index<Key> IndexBy(Key Row::*key) const
    {
        Index<Key> index(_dataList.size());
        for (const Row& row : _dataList) {
            if (!index.emplace(row.*key, &row).second) {
                DuplicateKeyError error(KeyText(row.*key));
                error.FoundIn("row " + std::to_string(index.size() + 1));
                throw error;
            }
        }
        return index;
    }

    template<class Key>
    static const Row* Find(const Index<Key>& index, const Key& key)
    {
        const auto found = index.find(key);
        return found == index.end() ? nullptr : found->second;
    }

private:
    std::vector<Row> _dataList;
};

/// Rows found by their id.
template<class Row>
class MapTable : public RowList<Row> {
public:
    MapTable() = default;
    explicit MapTable(const nlohmann::json& root) : RowList<Row>(root), _dataMap(this->IndexBy(&Row::Id)) {}

    const std::unordered_map<int, const Row*>& DataMap() const { return _dataMap; }
    const Row* GetOrDefault(int id) const { return this->Find(_dataMap, id); }

    /// For rows that have to exist: an absent id throws KeyNotFoundError.
    const Row& Get(int id) const
    {
        if (const Row* row = GetOrDefault(id))
            return *row;
        throw KeyNotFoundError(std::string("the tables have no ") + Row::kTypeName + " with id " +
                               KeyText(id));
    }

    const Row& operator[](int id) const { return Get(id); }

private:
    std::unordered_map<int, const Row*> _dataMap;
};

/// Rows found by their id or by their name, both unique.
template<class Row>
class ListTable : public RowList<Row> {
public:
    using Id = decltype(Row::Id);

    ListTable() = default;
    explicit ListTable(const nlohmann::json& root)
        : RowList<Row>(root), _dataMap_id(this->IndexBy(&Row::Id)), _dataMap_name(this->IndexBy(&Row::Name))
    {
    }

    const Row* GetById(const Id& id) const { return this->Find(_dataMap_id, id); }
    const Row* GetByName(const std::string& name) const { return this->Find(_dataMap_name, name); }

private:
    std::unordered_map<Id, const Row*> _dataMap_id;
    std::unordered_map<std::string, const Row*> _dataMap_name;
};

/// The only element of a file's root array.
const nlohmann::json& OnlyRow(const nlohmann::json& root);

/// A table of exactly one row.
template<class Row>
class OneTable {
public:
    OneTable() = default;
    explicit OneTable(const nlohmann::json& root) : _data(OnlyRow(root)) {}

    using RowType = Row;

    void Resolve(const Tables& tables) { LinkFields(tables, _data); }
    void TranslateText(const Translator& translator) { _data.TranslateText(translator); }

protected:
    Row _data;
};

} // namespace cfg
