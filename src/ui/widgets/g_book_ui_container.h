#pragma once

#include "engine/core/signal.h"
#include "engine/scene/node.h"

#include <any>

class GBookUIPage;

/// A book of pages that slide sideways, turned by their buttons or by dragging.
class GBookUIContainer final : public Component {
public:
    /// For the caller's own use.
    int nowOrder = 0;
    /// With the page's data, when the player turns back from the first page or on from the last.
    Signal<const std::any&> onPageEnd_Head, onPageEnd_End;
    /// With the index of a page that starts, and finishes, sliding in.
    Signal<int> onPageChange, afterPageChange;
    /// Blocks input while pages slide.
    Ref<Node> mask;
    std::vector<Ref<GBookUIPage>> gBookUIPages;

    int pageCount() const { return static_cast<int>(gBookUIPages.size()); }

    void InitSet(Callback<const std::any&> onHead, Callback<const std::any&> onEnd, Callback<int> onChange,
                 Callback<int> afterChange);
    /// Opens the book at its first page.
    void Refresh(const std::any& data);
    /// Does not hide the page that is open.
    void JumpToPage(int order, const std::any& data, bool isAnime);
    void ShowMask(bool show) { mask->SetActive(show); }

    void Describe(Fields& fields) override;
};
