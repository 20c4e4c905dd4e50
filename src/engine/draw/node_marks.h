#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class Node;

/// Marks on nodes for one frame, in a flat table keyed by address: asking about a node reads the table, not
/// the node, and emptying it keeps its memory.
class NodeMarks {
public:
    enum class Mark : uint8_t {
        None,
        /// Something is marked below it.
        Above,
        Holds,
    };

    void Clear();
    /// Raises the node's mark to `mark`; false if it was marked before.
    bool Raise(const Node* node, Mark mark);
    Mark Of(const Node* node) const;

private:
    struct Slot {
        const Node* node = nullptr;
        Mark mark = Mark::None;
    };

    size_t IndexOf(const Node* node) const;
    void Grow();

    /// A power of two long, and never more than half full.
    std::vector<Slot> slots = std::vector<Slot>(1024);
    size_t count = 0;
};
