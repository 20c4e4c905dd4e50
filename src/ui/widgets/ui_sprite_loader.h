#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <optional>

namespace General {
/// Whether a sprite covers its room or fits into it.
enum class UISpriteLoaderState { Max, Min };
void Read(JsonValue json, UISpriteLoaderState& state);
} // namespace General

/// Shows a sprite at the size of a limiting rectangle, with a count.
class UISpriteLoader final : public Component {
public:
    General::UISpriteLoaderState spriteLoaderState = General::UISpriteLoaderState::Min;
    Ref<Text> txt_NumShow;
    Ref<Image> image;
    Ref<RectTransform> trans_ImgSizeLimit;

    /// Without a number, the count stays as it reads.
    void SetSprite(const Sprite* sprite, std::optional<std::string> number, float fontSize);
    void Describe(Fields& fields) override;
};
