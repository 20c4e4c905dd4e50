#pragma once

#include "engine/core/engine_local.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

class Button;
class Image;
class JsonValue;
class RectTransform;
class Text;

/// How far a tab steps aside while the tab `index` is selected.
struct MenuMoveValue {
    int index = 0;
    int offset = 0;
};

/// `[index, offset]`.
void Read(JsonValue json, MenuMoveValue& move);

/// One tab of the main menu.
class GameMainWindowMenuItem final : public Component {
public:
    /// How much wider the selected tab is.
    static constexpr float offsetWidth = 100;
    static inline EngineLocal<float> maxWidth, commonWidth;

    /// Takes its slot in the bar, once the two widths are known.
    void SetInitIndex();
    /// Moves to its place and look for the selected tab `menuindex`, and switches the windows.
    void Refresh(int menuindex);
    static void SetMenuUI(int menuindex);
    void SetUnlock();

    void Describe(Fields& fields) override;

    Ref<Button> btn;

private:
    void Created() override;

    float TargetX(int menuindex) const;
    void Animate(int menuindex);

    int index = 0;
    int intPos = 0;
    std::vector<MenuMoveValue> moveLeftList;
    std::vector<MenuMoveValue> moveRightList;
    Ref<Image> unSelectingIcon;
    Ref<Image> mainIcon;
    Ref<Text> BtnTxt;
    /// A padlock over the icon, so that a locked tab reads as locked and not as broken.
    Ref<Node> lockMark;
    Ref<RectTransform> contentRect;
    Vector2 initPos;
    Vector2 initIconPos;
    Vector2 maxSizeDelta;
    Vector2 minSizeDelta;
    int currentIndex = -1;
    float animTimer = 0.25f;
};
