#include "ui/widgets/g_floating_text.h"

#include "engine/scene/fields.h"
#include "engine/scene/rect_transform.h"
#include "framework/core/quellan_debug.h"

REGISTER_COMPONENT(GFloatingText);

namespace {
constexpr float kStartScale = 0.8f;
}

void GFloatingText::ShowFloating(int seconds)
{
    if (!text) {
        text = node->Get<Text>();
        moveHigt = GetRect()->Size().y;
    }
    if (!text) {
        QuellanDebug::LogWarning("GFloatingText 必须基于Text!", node);
        return;
    }
    text->SetText(fmt::format("+{}s", seconds));
    Pose(-1);
    const auto pose = [this](float height) { Pose(height); };
    sequence.Kill();
    sequence = Tween::Sequence(this);
    sequence.Append(Tween::Float(this, -1, 0, time1, pose)).Append(Tween::Float(this, 0, 1, time2, pose));
}

void GFloatingText::Describe(Fields& fields)
{
    fields("time1", time1);
    fields("time2", time2);
}

void GFloatingText::Pose(float height)
{
    text->color.a = 1 - std::abs(height);
    node->SetLocalScale(Vector2{1, 1} * Lerp(1.f, kStartScale, std::abs(height)));
    node->SetLocalPosition({node->LocalPosition().x, moveHigt * height});
}
