/*
 * Grays or ungrays the KqGray components in the part's node tree together.
 */
#include "menus/bubble_part.h"

#include "engine/scene/fields.h"
#include "ui/widgets/kq_gray.h"

REGISTER_COMPONENT(BubblePart);

void BubblePart::SetGray(bool gray)
{
    for (KqGray* part : node->GetAllInTree<KqGray>(true))
        part->SetUseGray(gray);
}
