#pragma once

#include <nlohmann/json_fwd.hpp>

#include <set>
#include <string>
#include <vector>

/// Follows references through the baked content of a running engine, whose language table is loaded.
/// A sprite is named "<atlas>/<sprite>", a text by its key, and everything else by its resource path.
class ContentWalk {
public:
    ContentWalk();

    bool Has(const std::string& name) const { return content.contains(name); }
    /// Counts it as used, with all that it refers to. What is not there is noted as missing.
    void Visit(const std::string& name);
    /// For a string that may as well mean something else.
    void VisitIfThere(const std::string& name);

    const std::set<std::string>& Missing() const { return missing; }
    std::vector<std::string> Unused() const;

private:
    void Follow(const std::string& field, const nlohmann::json& value, bool isSkeleton);

    std::set<std::string> content, used, missing;
};
