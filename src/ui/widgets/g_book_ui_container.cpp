#include "ui/widgets/g_book_ui_container.h"

#include "engine/scene/fields.h"
#include "framework/core/quellan_debug.h"
#include "ui/widgets/g_book_ui_page.h"

REGISTER_COMPONENT(GBookUIContainer);

void GBookUIContainer::InitSet(Callback<const std::any&> onHead, Callback<const std::any&> onEnd,
                               Callback<int> onChange, Callback<int> afterChange)
{
    onPageEnd_Head.Add(std::move(onHead));
    onPageEnd_End.Add(std::move(onEnd));
    onPageChange.Add(std::move(onChange));
    afterPageChange.Add(std::move(afterChange));
    const auto pageAt = [this](int i) { return i >= 0 && i < pageCount() ? gBookUIPages[i].Get() : nullptr; };
    for (int i = 0; i < pageCount(); ++i) {
        gBookUIPages[i]->InitSet(i, this, pageAt(i - 1), pageAt(i + 1));
        gBookUIPages[i]->ResetGroup();
    }
}

void GBookUIContainer::Refresh(const std::any& data)
{
    for (const Ref<GBookUIPage>& page : gBookUIPages) {
        page->Recycle();
        page->Hide(GBookUIPage::kNoPage, true);
    }
    ShowMask(false);
    JumpToPage(0, data, false);
}

void GBookUIContainer::JumpToPage(int order, const std::any& data, bool isAnime)
{
    if (order >= 0 && order < pageCount())
        gBookUIPages[order]->Show(data, isAnime ? 0 : order, true);
    else
        QuellanDebug::LogError("跳转页数超出范围", node);
}

void GBookUIContainer::Describe(Fields& fields)
{
    fields.Child("mask", mask);
    fields("gBookUIPages", gBookUIPages);
}
