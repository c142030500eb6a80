#pragma once

#include "engine/scene/Component.h"

namespace fm {

class MyButton;
class MyText;

/// The popup of a payment that fell short. Its gem page leads to the gem goods of the shop; its coin page trades gems
/// for coins, a few times a day.
class UIGotoGem : public Component {
public:
    static constexpr int kGemPage = 0;
    static constexpr int kCoinPage = 1;
    /// The exchanges made today.
    static constexpr const char* kBuyTimesKey = "Game_BuyCoinTimes";

    static void Describe(Schema& schema);

    Ref<MyButton> btnClose;
    Ref<Node> pageGem;
    Ref<Node> pageCoin;
    Ref<MyText> coinNumber;
    Ref<MyText> needGem;
    Ref<MyText> buyTime;
    /// What an exchange gives, and what it costs.
    double coin = 0;
    double need = 0;

    /// `needCoin` is what the coin page is asked to make up; the gem page ignores it. The coin page stays shut when
    /// no exchange is left today, when it would make up too little, or too early in the first world.
    void Open(int page, double needCoin);
    void BtnClose();
    /// To the gem goods of the box shop, or of the shop page where there is no box shop.
    void BtnGo();
    /// Trades `need` gems for `coin` coins.
    void BtnGoCoin();

    static int ExchangesLeft();

protected:
    void OnStart() override;
};

}  // namespace fm
