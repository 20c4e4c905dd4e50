#pragma once

#include "engine/core/object.h"

class Button;
class Fields;
class Node;
class Text;

/// The three ways to summon, and the row of buttons for them that the shop and the result window both have.
class SummonOffer {
public:
    static void BuyOne();
    static void BuyTen();
    static int VideosLeft();
    /// Counts one of today's videos and draws for it. Past the daily limit it does nothing.
    static void RedeemVideo();

    void Describe(Fields& fields);
    void Refresh() const;

    Ref<Button> OneBtn, TenBtn, AdBtn;

private:
    Ref<Text> OnePriceTxt, TenPriceTxt, Ad_Txt, AdTxt;
    Ref<Node> TenObj, AdObj;
};
