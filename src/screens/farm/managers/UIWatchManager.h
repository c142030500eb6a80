#pragma once

#include "engine/scene/Component.h"

namespace fm {

class Image;
class ItemManager;
class MyButton;
class MyText;
class Slider;

/// The free manager: a popup of the main screen that offers one manager, best for the first farm that has none, for
/// watching an ad. The offer stays the same from its first showing until it is taken, runs out or its world closes.
class UIWatchManager : public Component {
public:
    static void Describe(Schema& schema);

    static constexpr const char* kPersonKey = "Game_TimeManager";
    static constexpr const char* kFarmKey = "Game_TimeManagerWantWork";

    /// Opens the popup; in the tutorial, its next step follows.
    void Show();
    /// Closes the popup, and ends the tutorial's hold on it; `BtnClose` is its button.
    void Close();
    void BtnClose();
    /// Plays the ad for the manager; the tutorial's manager comes without one.
    void BtnWatch();
    /// Gives the manager for a watched ad.
    void WatchSuccess(bool success);
    /// Opens the remove-ads offer.
    void BtnOpenUIAds();
    /// Once ads are removed, shows so in place of the remove-ads button.
    void UpdateBuyAlready();
    /// Where the tutorial's finger points: the watch button.
    Ref<Node> GetBtnTransform() const;
    /// Forgets the offer.
    static void ResetManager();
    /// A person with an ad offer for a farm, weighted; a person for every farm when none is for that one.
    static int GetFarmManager(int farmId);
    /// A person with an ad offer, of any farm, weighted.
    static int GetFarmRandomManager();

    Ref<MyButton> btnClose;
    Ref<Node> btnOpenUIAds;
    Ref<Node> alreadyBuy;
    Ref<MyText> time;
    Ref<Slider> progress;
    Ref<Image> farmIcon;
    Ref<MyText> farmManager;
    Ref<ItemManager> itemChangeDirector;
    Ref<MyButton> btnWatch;
    int tempPersonId = -1;
    int tempWantWorkId = -1;
    /// The tutorial runs this offer.
    bool isGuide = false;

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void ChooseOffer();
    void Fill();
    /// The hire button: for an ad, or free in the tutorial.
    void ShowWatchButton();
};

}  // namespace fm
