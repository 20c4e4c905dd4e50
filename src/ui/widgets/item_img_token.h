#pragma once

#include "engine/scene/component.h"
#include "engine/tasks/task.h"

class GImage_SizeAdaptive;
struct Sprite;

namespace GAnimationContainer {

/// Something that flies.
class StraightLineMember : public Component {
public:
    virtual void IDoScaleAnime() {}
};

} // namespace GAnimationContainer

/// A flying icon.
class Item_Img_Token final : public GAnimationContainer::StraightLineMember {
public:
    /// Null shows the template's own picture.
    void SetToken(const Sprite* sprite);
    /// Pops in.
    void IDoScaleAnime() override;

    void Describe(Fields& fields) override;

private:
    Task<> PopIn();

    Ref<GImage_SizeAdaptive> img_Token;
    Ref<Node> img_Default;
    float scaleAniTime = 0.5f;
};
