#pragma once

#include "framework/core/vessa_singleton.h"

/// The loading screen. Its bar eases towards `value`.
class Canvas_FirstLoading final : public Game::VessaSingleton<Canvas_FirstLoading> {
public:
    /// From 0 to 1.
    float value = 0;
    /// The bar has been seen to fill.
    bool LoadingOver = false;
    /// Covers the screen, and takes its touches.
    Ref<Node> StartBg;

    void Describe(Fields& fields) override;

private:
    void OnInit() override { StartBg->SetActive(false); }
    void Update() override;

    Ref<RectTransform> StartLoading;
    float witdh = 700;
};
