/*
 * Declares the test scene's component, whose buttons call the ad facade and whose text shows the
 * latest tip.
 */
#pragma once

#include "engine/scene/component.h"

#include <string>

class Button;
class Text;

/// Drives the ad facade by hand, in Scenes/QuellanTestScene.
class QuellanTestScene final : public Component {
public:
    void ShowTip(const std::string& content);
    void Describe(Fields& fields) override;

private:
    void Created() override;
    void Started() override;

    void ShowVideo();
    void ShowInterstitial();
    void ShowBanner(bool isShow);

    // This and the buttons are filled through Describe and are used without a null check.
    Ref<Text> mTip;
    Ref<Button> mVideoBtn;
    Ref<Button> mCpBtn;
    Ref<Button> mBannerBtn;
    Ref<Button> mHideBannerBtn;
};
