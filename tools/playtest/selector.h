#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

class Node;
struct ComponentClass;

/// An object's name without "(Clone)" and whatever a pool has added after it.
std::string_view PlainName(const Node& node);

/// Picks active objects. `A/B` is a B at any depth below an A. A segment is a name, `*`, `@Class`, or
/// `@Class=Kind`, such an object copied from the template Kind wherever it has moved; `[n]` after it keeps
/// its n-th match.
class Selector {
public:
    /// Throws std::invalid_argument.
    explicit Selector(std::string_view text);

    /// In hierarchy order.
    std::vector<Node*> Matches() const;

private:
    struct Segment {
        explicit Segment(std::string_view text);

        bool Accepts(const Node& node) const;
        void Collect(std::span<Node* const> nodes, std::vector<Node*>& found) const;

        std::string name;
        const ComponentClass* componentClass = nullptr;
        /// The plain name that a `@Class` segment asks for as well, when it is not empty.
        std::string kind;
        std::optional<size_t> index;
    };

    std::vector<Segment> segments;
};
