#pragma once

#include "engine/tasks/routine.h"
#include "progression/save/save_records.h"
#include "ui/windows/window_opener.h"

class BoxContainer;
class KqGray;
class LevelClassData;
class Text;
struct Touch;

/// The screen between runs, in front of the waiting car: where its gold is spent and its stack arranged.
class Panel_MenuBattle final : public BaseWindow {
public:
    static constexpr UIResPathAttribute kResPath{"UIPrefabs/Panel_MenuBattle/Panel_MenuBattle"};

    void Describe(Fields& fields) override;

private:
    void OnInitProperty(UIWindowProperty& property) override;
    void OnAfterShow(const UIWindowContextData& data) override;
    void OnAfterHide(const UIWindowContextData& data) override;
    void OnLateUpdate() override;
    void OnClickCollider(Node& button) override;

    void InitBox();
    void RefreshGold();
    void GoldADTimerAction();
    void FlyGold();
    void LandGold();
    void ShowWhatIsDue();

    void StartRun();
    void BuyBox();
    void ReceiveGoldAD();
    void ReturnToBossTab();

    void BeginDrag(const Touch& touch, Vector2 world);
    void EndDrag();

    /// The driver's mode and its run model: the screen shows whatever mode the driver is in.
    LevelEnum levelEnum() const;
    LevelClassData* levelClassData() const;

    // The level and the mode whose boxes are on the car.
    int levelId = -1;
    int levelEnumInt = -1;
    bool isDragging = false;
    Routine goldADTimer;
    Ref<BoxContainer> boxContainer;

    Ref<Node> Recycle, BuyBoxGroup, GoldImg, GoldCenter, GoldADImg, ReturnBg;
    Ref<RectTransform> BoxBubbleParent;
    Ref<KqGray> BuyBoxBtn, BuyBoxImg, UpEnergyBtn, EnergyGoldImg, GoldADBtn, GoldADImgS;
    Ref<Text> BuyBoxTxt, GoldTxt, UpEnergyTxt, UpEnergyInfoTxt, GoldADTxt, GoldADTimeTxt, StartTxt;
    Ref<Image> StartBtn;
};

struct MenuBattleHelper : WindowOpener<Panel_MenuBattle> {
    /// What the last lost run earned, until its coins have flown in. The level holds it already.
    static inline EngineLocal<int> gold;

    static void Show(LevelEnum levelEnum)
    {
        Context().data = levelEnum;
        Open(Context());
    }

    static void SetGold(int mgold) { *gold = mgold; }
};
