/*
 * Parses a selector into segments and walks the scene with them. Matches takes the segments from
 * left to right: the first searches from the scene's roots, each later one below the matches of
 * the one before. No result is kept, so Playtest::Wait can ask the same Selector again after every
 * step.
 */
#include "playtest/selector.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/scene.h"
#include "playtest/play_options.h"

#include <stdexcept>

std::string_view PlainName(const Node& node)
{
    // "Pig(Clone)(3)" gives "Pig"; without the mark, npos takes the whole name. The view points
    // into the node's name and must not outlive it.
    return std::string_view(node.name).substr(0, node.name.find("(Clone)"));
}

Selector::Segment::Segment(std::string_view text)
{
    if (const size_t bracket = text.rfind('['); bracket != std::string_view::npos && text.ends_with(']')) {
        // In "Coin[2]" the bracket is at 4 of 7 characters, so 1 character from 5 on is the index.
        // It counts from 0.
        index = ParseCount(text.substr(bracket + 1, text.size() - bracket - 2));
        text = text.substr(0, bracket);
    }
    if (text.empty())
        throw std::invalid_argument("a selector has an empty segment");
    name = text;
    if (text.starts_with('@')) {
        const size_t equals = text.find('=');
        // "@Text=Title" gives the class Text and the kind Title. Without an equals sign the length
        // runs past the end, so substr takes all that follows the @.
        componentClass = ComponentClass::Find(text.substr(1, equals - 1));
        kind = equals == std::string_view::npos ? "" : text.substr(equals + 1);
    }
}

bool Selector::Segment::Accepts(const Node& node) const
{
    if (!componentClass)
        return name == "*" || name == PlainName(node);
    if (!kind.empty() && kind != PlainName(node))
        return false;
    return std::ranges::any_of(node.Components(),
                               [this](const auto& component) { return componentClass->matches(*component); });
}

void Selector::Segment::Collect(std::span<Node* const> nodes, std::vector<Node*>& found) const
{
    for (Node* node : nodes) {
        // Skips the whole subtree, so an active child of an inactive node is not found.
        if (!node->IsActive())
            continue;
        if (Accepts(*node))
            found.push_back(node);
        // Goes on below a match too, so nested matches are all found, each parent ahead of its
        // children.
        Collect(node->Children(), found);
    }
}

Selector::Selector(std::string_view text)
{
    // The <= lets a last, empty segment through for "" and "A/", which the Segment constructor
    // then rejects.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find('/', start), text.size());
        segments.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::vector<Node*> Selector::Matches() const
{
    std::vector<Node*> matches;
    for (const Segment& segment : segments) {
        std::vector<Node*> found;
        if (&segment == &segments.front())
            segment.Collect(Scene::Get().Roots(), found);
        // A match that lies within the one before it has been searched with that one.
        for (const Node* searched = nullptr; const Node* match : matches) {
            // Comparing with the last one searched is enough, as hierarchy order puts its
            // descendants right after it. With an A inside an A, a B in the inner one is thus
            // found once.
            if (!searched || !match->IsWithin(searched)) {
                segment.Collect(match->Children(), found);
                searched = match;
            }
        }
        // Counts over all matches of the segment together, not per parent: "A/B[1]" is the second
        // B under all the A's. An index beyond the end leaves nothing for later segments to
        // search.
        if (segment.index)
            found = *segment.index < found.size() ? std::vector{found[*segment.index]} : std::vector<Node*>{};
        matches = std::move(found);
    }
    return matches;
}
