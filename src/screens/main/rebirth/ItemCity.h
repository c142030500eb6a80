#pragma once

#include <functional>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace fm {

class Image;
class MyButton;
class MyText;

/// One world's entry on the world map: its picture, name and description, its farms and income, and for a world
/// not yet reached its price and buy button. The map fills it.
class ItemCity : public Component {
public:
    static void Describe(Schema& schema);

    // The classic look of an entry. The template may give an entry colours of its own.
    static constexpr Color ChoosedBgColor{240 / 255.0f, 240 / 255.0f, 240 / 255.0f, 1};
    static constexpr Color ChoosedTextColor{49 / 255.0f, 88 / 255.0f, 235 / 255.0f, 1};
    static constexpr Color ChoosedIncomeColor{0, 217 / 255.0f, 15 / 255.0f, 1};
    static constexpr Color NoChoosedBgColor{49 / 255.0f, 88 / 255.0f, 235 / 255.0f, 1};
    static constexpr Color NoChoosedTextColor{1, 1, 1, 1};
    static constexpr Color NoChoosedIncomeColor{0, 1, 186 / 255.0f, 1};

    Ref<Image> bg, icon;
    Ref<MyButton> btnBuy;
    /// The price, with its coin.
    Ref<Node> costTrans;
    Ref<MyText> costNum;
    /// Shown on the player's world.
    Ref<Node> mark;
    Ref<MyText> income, buildNumText, incomeTitleText, buildNumTitleText, cityName, cityDes;
    /// Shown on the worlds already passed.
    Ref<Node> saled;
    Ref<Image> lineImg;
    /// Shown on the worlds beyond the next; may be left out.
    Ref<Node> locked;
    /// Its place on the map: the world's level less one.
    int index = 0;
    /// Asked with the world's level when the buy button is pressed.
    std::function<void(int)> clickCb;
    /// A press shows a hint in place of buying.
    bool isShowTip = false;

    Color choosedBgColor = ChoosedBgColor;
    Color choosedTextColor = ChoosedTextColor;
    Color choosedIncomeColor = ChoosedIncomeColor;
    Color noChoosedBgColor = NoChoosedBgColor;
    Color noChoosedTextColor = NoChoosedTextColor;
    Color noChoosedIncomeColor = NoChoosedIncomeColor;

    void AddClickCb(std::function<void(int)> cb) { clickCb = std::move(cb); }
    /// Colours the entry as the player's world, or as any other.
    void SetChooseStatus(bool chosen);
    void OnClickBtn();
    /// Opens the world's information.
    void BtnInfo();
    /// From now on a press shows a hint: the button looks out of reach but still takes the press.
    void SetClickShowTip();

private:
    void OnCreate() override;
};

}  // namespace fm
