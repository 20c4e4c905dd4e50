/*
 * Greys or restores a bubble by passing one flag to its tree's KqGray parts.
 */
#include "progression/menus/bubble_part.h"

#include "engine/scene/fields.h"
#include "framework/widgets/kq_gray.h"

REGISTER_COMPONENT(BubblePart);

void BubblePart::SetGray(bool gray)
{
    for (KqGray* part : node->GetAllInTree<KqGray>(true))
        part->SetUseGray(gray);
}
