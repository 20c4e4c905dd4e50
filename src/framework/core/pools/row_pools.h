#pragma once

#include "engine/resources/load_async.h"
#include "engine/resources/resources.h"
#include "engine/tasks/task.h"
#include "framework/core/pools/id_name_obj_pool.h"
#include "framework/core/pools/row_template.h"
#include "framework/core/quellan_debug.h"
#include "framework/core/resources/resource_manager.h"

/// How the pools of a table's rows are laid out.
struct RowPoolShape {
    int copiesInAdvance = 1;
    /// Each pool under an object of its own, named after its row; else all straight under the parent.
    bool shelfPerRow = false;
    /// Names may repeat in some tables, which then find their pools by id alone.
    bool byName = true;
};

/// Says that a row has no usable template. `file` is the table's file.
template<HasTemplate Row>
void ReportMissingTemplate(const Row& row, std::string_view file)
{
    const RowTemplate<Row>& declared = Row::Template;
    const std::string said = fmt::format("{}{}", declared.complaint, row.*declared.name);
    if (declared.need == TemplateNeed::Required)
        QuellanDebug::LogErrorFormat("{}{}, row {}: the template {} is missing or unfit",
                                     declared.complaint.empty() ? "" : said + ": ", file, row.Id,
                                     declared.Path(row));
    else if (!declared.complaint.empty())
        QuellanDebug::LogWarning(said);
}

/// The root of a row's template, loaded now; null, and reported, when there is none.
template<HasTemplate Row>
Node* LoadRowTemplate(const Row& row, std::string_view file)
{
    const std::string path = Row::Template.Path(row);
    Node* root = nullptr;
    if (Resources::Exists(path))
        root = ResourceManager::Instance().Load<Node>(path);
    if (!root)
        ReportMissingTemplate(row, file);
    return root;
}

/// The component T on the root of a row's template; null, and reported, when there is none.
template<class T, HasTemplate Row>
T* LoadRowComponent(const Row& row, std::string_view file)
{
    const std::string path = Row::Template.Path(row);
    T* original = Resources::Exists(path) ? ResourceManager::Instance().LoadComponent<T>(path) : nullptr;
    if (!original)
        ReportMissingTemplate(row, file);
    return original;
}

/// The same, loaded in the background.
template<class T, HasTemplate Row>
Task<T*> LoadRowComponentAsync(const Row& row, std::string_view file)
{
    const std::string path = Row::Template.Path(row);
    const Node* root = Resources::Exists(path) ? co_await Resources::TemplateAsync(path) : nullptr;
    T* original = root ? root->Get<T>() : nullptr;
    if (!original)
        ReportMissingTemplate(row, file);
    co_return original;
}

/// One pool for each row of a table whose template carries a T. A row without one gets no pool.
template<class T>
class RowPools : public ID_Name_ObjPool<T> {
public:
    template<HasTemplate Row>
    void Load(const std::vector<Row>& rows, std::string_view file, Node* parent, RowPoolShape shape)
    {
        for (const Row& row : rows)
            if (T* original = LoadRowComponent<T>(row, file))
                AddFor(row, original, parent, shape);
    }

    /// Each row's template waits for the one before.
    template<HasTemplate Row>
    Task<> LoadAsync(const std::vector<Row>& rows, std::string file, Node* parent, RowPoolShape shape)
    {
        for (const Row& row : rows)
            if (T* original = co_await LoadRowComponentAsync<T>(row, file))
                AddFor(row, original, parent, shape);
    }

    /// Null when there is no such row, or it has no pool.
    template<class Row>
    T* Take(const Row* row)
    {
        return row && this->ContainsKey(row->Id) ? this->GetFromID(row->Id) : nullptr;
    }

    /// False for an id without a pool.
    bool TryRecycle(T* obj, int id)
    {
        if (!this->ContainsKey(id))
            return false;
        this->Recycle(obj, id);
        return true;
    }

private:
    template<class Row>
    void AddFor(const Row& row, T* original, Node* parent, RowPoolShape shape)
    {
        Node* home = shape.shelfPerRow ? Node::Create(row.Name, parent) : parent;
        if (shape.byName)
            this->Add(row.Id, row.Name, original, home, shape.copiesInAdvance);
        else
            this->AddById(row.Id, original, home, shape.copiesInAdvance);
    }
};
