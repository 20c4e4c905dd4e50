/*
 * Shows and hides children found by name or sibling index. Init records them in a map, which the
 * choosing methods need; without it they log an error and change nothing. The multiple forms hide
 * the other recorded children, the multi forms leave them alone.
 */
#include "ui/widgets/g_switcher.h"

#include "engine/scene/fields.h"
#include "framework/core/quellan_debug.h"
#include "ui/widgets/optional_part.h"

REGISTER_COMPONENT(GSwitcher);

void GSwitcher::Init()
{
    // Starts from an empty map, so calling Init again records the present children.
    switcherKeyValuePairs.emplace();
    for (Node* child : node->Children())
        if (!switcherKeyValuePairs->emplace(child->name, child).second)
            throw ContentError(fmt::format("\"{}\" has two children named \"{}\"", node->name, child->name));
}

void GSwitcher::MultipleChoice(int index)
{
    if (CheckInit())
        for (const auto& [name, child] : *switcherKeyValuePairs)
            SetActiveIfPresent(child.Get(), child && child->SiblingIndex() == index);
}

void GSwitcher::MultipleChoice(const std::string& name)
{
    // No child has index -1, so this hides them all. Without a map it is skipped, and MultiChoice
    // alone logs the error. An unknown name leaves all hidden.
    if (switcherKeyValuePairs)
        MultipleChoice(-1);
    MultiChoice(name);
}

void GSwitcher::MultiChoice(int index)
{
    if (CheckInit())
        for (const auto& [name, child] : *switcherKeyValuePairs)
            if (child && child->SiblingIndex() == index)
                child->SetActive(true);
}

void GSwitcher::MultiChoice(const std::string& name)
{
    if (!CheckInit())
        return;
    if (const auto found = switcherKeyValuePairs->find(name); found != switcherKeyValuePairs->end())
        SetActiveIfPresent(found->second.Get(), true);
    else
        QuellanDebug::LogError("GSwitcher cant find key", node);
}

void GSwitcher::Created()
{
    if (!switcherKeyValuePairs)
        Init();
}

bool GSwitcher::CheckInit() const
{
    if (!switcherKeyValuePairs)
        QuellanDebug::LogError("GSwitcher is null", node);
    return switcherKeyValuePairs.has_value();
}
