#pragma once

#include "battle/core/game_mono.h"
#include "engine/core/math.h"
#include "engine/core/signal.h"

class BoxContainer;
class BoxHurt;
class Camera;
class CarCollider;
class CarCollider_Boss;

/// The wagon. It drives to the right with the stack, the rider and the cameras on board.
class Car final : public GameMono {
public:
    static inline Ref<Car> CarInstance;

    /// Where the rider stands.
    Vector2 GetTopPos() const;
    BoxContainer* GetBoxContainer() const { return boxContainer.Get(); }
    float GetNowSpeedMul() const { return speedLerp; }
    /// `pos` counts from its place on the empty deck.
    void SetumbrellaTrans(Vector2 pos);

    void Describe(Fields& fields) override;

    Signal<> onOneBoxDead;
    float m_TireRadius = 0.3353351f;
    float forwardSpeed = 3;
    /// The share of full speed that it is heading for.
    float speedMul = 1;
    /// The share of full speed that it drives at.
    float speedLerp = 1;
    /// Draws the dragged box above the interface.
    Ref<Camera> BoxCamera;
    Ref<Camera> MainCamera;
    Ref<BoxContainer> boxContainer;

private:
    void Created() override;
    void FixedUpdate() override;
    void OnInit() override;
    void OnRefresh() override;
    void OnRun() override;
    void OnStop() override;
    void OnReset() override;

    float TargetSpeedFactor() const;
    void SpinTires(float speed);
    void Park();
    void SetTriggersEnabled(bool enabled);
    void SlideCameraTo(const Node& mark);
    void OnBoxDead(BoxHurt* body);

    std::vector<Ref<Node>> m_TireTransformList;
    float m_TireDegreesPerSecond = 0;
    Ref<Node> umbrellaTrans;
    Vector2 initUmbrellaPos;
    Ref<CarCollider> carCollider_Monster;
    Ref<CarCollider> carCollider_WaveStronghold;
    Ref<CarCollider_Boss> carCollider_Boss;
    Ref<Node> trans_CameraWait;
    Ref<Node> trans_CameraStart;
    Ref<Node> PlayerTrans;
    /// The boss has touched it in this run.
    bool bossStop = false;
};
