/*
 * Builds the whole set of tables in three passes: read every file, link every row, then check the
 * game's rules. RowLinker does the linking by walking the fields that each row type declares,
 * going down into nested beans, lists and maps. A fault gathers its place while it unwinds, from
 * the innermost key out to the file. The passes cannot be reordered, as links need every table
 * filled.
 */
#include "data/tables/tables.h"

#include "data/tables/table_rules.h"

#include <concepts>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace cfg {

/// Walks the fields of a row, finds the rows that its ids name and keeps them in the `_Ref` members, and
/// checks its amounts. A field declares what it holds, so a new link is checked as soon as it is declared.
struct RowLinker {
    const Tables& tables;

    template<class Bean>
    void Walk(Bean& bean) const
    {
        // The comma fold visits fields from left to right, so the first faulty field in that order
        // is the one reported.
        Bean::VisitFields([&](auto... fields) { (Visit(bean, fields), ...); });
    }

private:
    template<class Bean, class Value, class Rule>
    void Visit(Bean& bean, const Field<Bean, Value, Rule>& field) const
    {
        try {
            // The field's own rule is applied before its contents are entered, and the catch
            // covers both. A fault deeper down thus reads from the outside in, such as key
            // "ParamsDic", entry 2.
            Apply(bean, bean.*field.member, field.rule);
            Descend(bean.*field.member);
        } catch (TableError& error) {
            error.FoundIn("key " + KeyText(field.key));
            throw;
        }
    }

    static void Apply(const auto&, const auto&, NoLink) {}

    // Zero passes. NotNegative has overloads for single numbers only, so putting it on a list does
    // not compile.
    static void Apply(const auto&, std::integral auto amount, NotNegative)
    {
        if (amount < 0)
            throw TableError(fmt::format("{} is below 0", amount));
    }

    static void Apply(const auto&, std::floating_point auto amount, NotNegative)
    {
        if (amount < 0)
            throw TableError(fmt::format("{} is below 0", amount));
    }

    template<class Bean, class Target, auto Found>
    void Apply(Bean& bean, const auto& ids, Link<Target, Found> link) const
    {
        using Ids = std::decay_t<decltype(ids)>;
        // A link declared with a null `Found` only checks that the row exists and stores no
        // pointer.
        constexpr bool keeps = !std::is_null_pointer_v<decltype(Found)>;
        if constexpr (std::is_same_v<Ids, std::vector<int>>) {
            // Clearing first keeps a second linking from doubling the list. A null is stored for
            // an absent row, so pointers stay in step with ids: 5, 0, 7 with ZeroMeansNone gives
            // row 5, null, row 7.
            if constexpr (keeps)
                (bean.*Found).clear();
            for (int id : ids) {
                const Target* row = Linked<Target>(id, link.absent);
                if constexpr (keeps)
                    (bean.*Found).push_back(row);
            }
        } else {
            const Target* row = nullptr;
            if constexpr (std::is_same_v<Ids, std::optional<int>>) {
                // An empty optional links to null whatever `absent` says, while a value in it is
                // looked up like a plain id.
                if (ids)
                    row = Linked<Target>(*ids, link.absent);
            } else {
                row = Linked<Target>(ids, link.absent);
            }
            if constexpr (keeps)
                bean.*Found = row;
        }
    }

    // Finds the table by its row type, so a type must belong to one table only; with two, the
    // later in load order would decide.
    template<class Target>
    const Target* Linked(int id, Absent absent) const
    {
        if (absent == Absent::ZeroMeansNone && id == 0)
            return nullptr;
        const Target* row = nullptr;
        const char* file = "";
        Tables::ForEachTable(tables, [&]<class Table>(const Table& table, const char* name) {
            if constexpr (std::is_same_v<typename Table::RowType, Target>) {
                file = name;
                if constexpr (requires { table.GetOrDefault(id); })
                    row = table.GetOrDefault(id);
                else
                    row = table.GetById(id);
            }
        });
        // ZeroMeansNone excuses only the id 0, so any other unknown id still throws. Allowed
        // returns null instead.
        if (!row && absent != Absent::Allowed)
            throw MissingRowError(Target::kTypeName, file, id);
        return row;
    }

    // Catches plain values, which have nothing inside. Beans, lists and maps are passed as
    // non-const, so the overloads below fit them better.
    static void Descend(const auto&) {}

    template<class Bean>
    requires std::derived_from<Bean, TableBean>
    void Descend(Bean& bean) const { Walk(bean); }

    template<class Element>
    void Descend(std::vector<Element>& list) const
    {
        if constexpr (std::derived_from<Element, TableBean>)
            for (std::size_t index = 0; index < list.size(); ++index)
                InPlace("element " + std::to_string(index + 1), [&] { Walk(list[index]); });
    }

    template<class Key, class Value>
    void Descend(FieldMap<Key, Value>& map) const
    {
        // Calls Descend and not Walk, so an entry may itself be a bean, a list or another map.
        for (auto& entry : map)
            InPlace("entry " + KeyText(entry.first), [&] { Descend(entry.second); });
    }

    static void InPlace(const std::string& place, auto&& check)
    {
        try {
            check();
        } catch (TableError& error) {
            error.FoundIn(place);
            throw;
        }
    }
};

template<class Bean>
void LinkFields(const Tables& tables, Bean& bean)
{
    RowLinker{tables}.Walk(bean);
}

Tables::Tables(const Loader& loader)
{
    const auto inFile = [](const char* file, auto&& step) {
        try {
            step();
        } catch (TableError& error) {
            error.FoundIn(file);
            throw;
        }
    };
    ForEachTable(*this, [&]<class Table>(Table& table, const char* file) {
        // Moving the table in keeps its index valid, because the vector hands over its storage and
        // the rows stay at their addresses.
        inFile(file, [&] { table = Table(loader(file)); });
    });
    // Linking waits for all files because a row may name one in a table loaded after its own.
    ForEachTable(*this, [&](auto& table, const char* file) { inFile(file, [&] { table.Resolve(*this); }); });
    // Runs outside inFile because the rules put the file name into their errors themselves.
    CheckRules(*this);
}

void Tables::TranslateText(const Translator& translator)
{
    // Rows are translated in place, so pointers to them and the indexes stay as they were.
    ForEachTable(*this, [&](auto& table, const char*) { table.TranslateText(translator); });
}

int Tables::Read(Constant<int> constant) const
{
    return LB_DiscreteConfig.Get(constant.row).Read(constant);
}

float Tables::Read(Constant<float> constant) const
{
    return LB_DiscreteConfig.Get(constant.row).Read(constant);
}

} // namespace cfg
