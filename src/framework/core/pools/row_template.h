#pragma once

#include <string>
#include <string_view>

/// Whether a row may do without its object template.
enum class TemplateNeed {
    Required,
    /// The row stands without one: it only gets no pool.
    Optional,
};

/// Where a table row's object template lies: `folder` followed by the row's field `name`. A row type
/// declares it as its static member `Template`.
template<class Row>
struct RowTemplate {
    std::string_view folder;
    const std::string Row::*name;
    TemplateNeed need;
    /// What the game has always said of a missing template, followed by the row's name. A required one is
    /// an error, an optional one a warning; an optional one without words goes unsaid.
    std::string_view complaint = {};

    std::string Path(const Row& row) const { return std::string(folder) + row.*name; }
};

/// The template of a row, when its type declares one.
template<class Row>
concept HasTemplate = requires(const Row& row)
{
    Row::Template.Path(row);
};
