#pragma once

#include "engine/scene/component.h"

class Text;

/// Keeps the text on its node showing how much of one currency the player holds.
class TokenCommon final : public Component {
public:
    void Refresh();
    void SetRefresh() { refresh = true; }

    void Describe(Fields& fields) override;

    int Id = 0;

private:
    void Enabled() override;
    void Disabled() override;
    void Update() override;

    Ref<Text> Txt;
    bool refresh = false;
};
