#pragma once

#include "engine/scene/component.h"

#include <map>
#include <optional>
#include <string>

/// Chooses among the children that it had at Init.
class GSwitcher final : public Component {
public:
    /// Throws ContentError if two children share a name.
    void Init();
    // Show that child and hide the others.
    void MultipleChoice(int index);
    void MultipleChoice(const std::string& name);
    // Show that child and leave the others.
    void MultiChoice(int index);
    void MultiChoice(const std::string& name);

private:
    void Created() override;
    bool CheckInit() const;

    std::optional<std::map<std::string, Ref<Node>>> switcherKeyValuePairs;
};
