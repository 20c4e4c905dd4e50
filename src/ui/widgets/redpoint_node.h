#pragma once

#include "framework/core/red_point_notify.h"

class Text;

namespace Orsk {

/// A red dot that shows the sum of some RedPointNotify counters.
class RedpointNode : public Component {
public:
    std::vector<ERedPointItem> Subscribe;
    Ref<Node> RedpointGroup; ///< Shown while the sum is above 0.
    Ref<Text> CountText;
    Ref<Text> CountTextPro;

    void Refresh();
    void Describe(Fields& fields) override;

protected:
    void Created() override;
    void Enabled() override { Refresh(); }

private:
    void OnRedPointChange(ERedPointItem item);
};

} // namespace Orsk
