/*
 * Adds up the subscribed counters and shows the sum on a dot. Enabling the node or a change to a
 * subscribed counter counts everything again, so no running total can drift.
 */
#include "ui/widgets/redpoint_node.h"

#include "engine/core/numbers.h"
#include "engine/scene/fields.h"
#include "engine/ui/text.h"

namespace Orsk {

REGISTER_COMPONENT(RedpointNode);

void RedpointNode::Describe(Fields& fields)
{
    fields("Subscribe", Subscribe);
    fields.OptionalChild("RedpointGroup", RedpointGroup);
    fields.OptionalChild("CountText", CountText);
    fields.OptionalChild("CountTextPro", CountTextPro);
}

void RedpointNode::Created()
{
    RedPointNotify::OnRedPointChange->Add({this, &RedpointNode::OnRedPointChange});
}

void RedpointNode::OnRedPointChange(ERedPointItem item)
{
    if (std::ranges::find(Subscribe, item) != Subscribe.end())
        Refresh();
}

void RedpointNode::Refresh()
{
    int total = 0;
    // A plain sum could overflow, and a negative total would hide the dot.
    for (ERedPointItem item : Subscribe)
        total = SaturatingAdd(total, RedPointNotify::GetCount(item));
    // A sum of 1 reads "!" and 2 reads "2". Either text may be absent.
    for (Text* text : {CountText.Get(), CountTextPro.Get()})
        if (text)
            text->SetText(total > 1 ? std::to_string(total) : "!");
    if (RedpointGroup)
        RedpointGroup->SetActive(total > 0);
}

} // namespace Orsk
