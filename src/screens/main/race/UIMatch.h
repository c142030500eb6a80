#pragma once

#include <string>

#include "engine/core/List.h"
#include "engine/scene/Component.h"

namespace fm {

class Image;
class MyText;

/// The farm race's page, a popup of the main screen. Its entry view chooses one of three levels, shows the rivals,
/// the fee and the reward, and enters the race; its result view shows the rank of the race that has run and collects
/// its reward, doubled for an ad. Rank 1 at the highest unlocked level unlocks the next.
///
/// A race's reward is collected once: a second tap, a late ad or a quit on the unlock popup pays nothing more.
class UIMatch : public Component {
public:
    static void Describe(Schema& schema);

    static constexpr int kRivals = 3;

    /// The chosen level, 0 to `levelMax`, and the highest unlocked.
    int chooeseCur = 0;
    int levelGet = 0;
    int levelMax = 2;
    /// The rank rolled when the result view opened.
    int rankGet = 0;
    /// The world's income per minute when the page opened, which every amount on it is reckoned from.
    double coinMin = 0;

    // The entry view.
    Ref<Node> match0;
    Ref<Image> levelIma0;
    Ref<MyText> level, tittle, levelDes, enterCoin, incomeMin0, reward;
    /// The pictures of the two arrows, grey where they cannot go.
    Ref<Image> leftIma, rightIma;
    Ref<Node> btnEnter;
    /// Shown in place of the enter button while a race runs, with its time left.
    Ref<Node> btnMatching;
    Ref<MyText> later, matchingTime;
    /// The rivals of the chosen level, on their lanes: faces and names.
    List<Ref<Image>> rivalFaces;
    List<Ref<MyText>> rivalNames;
    /// The player's lane and the rivals', which run towards the finish while a race is under way.
    List<Ref<Node>> lanes;

    // The result view.
    Ref<Node> match1;
    Ref<MyText> incomeMin1, rankLast, rankCur, rewardCur;
    Ref<Image> levelIma1;
    /// What the ad multiplies the reward by.
    Ref<MyText> rewardMul;

    /// 0 shows the entry view, 1 the result view.
    void OpenUI(int index);
    /// Refreshes the entry view for the chosen level and the coins at hand.
    void UpdateLevelImage();
    /// The time left of the race under way, while the page is up.
    void ShowRaceLeft(float secondsLeft);

    void BtnLeft();
    void BtnRight();
    void BtnLater();
    void BtnEnter();
    /// Collects the reward.
    void BtnClose();
    /// Collects the reward multiplied, for an ad.
    void BtnReward();

    /// Pays `coin` for the race that has run, unless it has been paid, and unlocks the next level at rank 1.
    void Reward(double coin);
    void WatchAdCallBack(bool isSuccess);
    /// A rank for the race at the chosen level, better with each race collected there.
    int GetRank() const;
    static std::string GetTittle(int index);
    static std::string GetDes(int index);
    /// The entry fee of the chosen level.
    double GetEnterCoin() const;
    double GetReward(int level) const;

private:
    void SendUi(const char* buttonPosition) const;
    void FillRivals();
    /// The stored levels, each back to the first when the save holds one out of reach.
    void ReadLevels();
    /// Places the racers by how much of the race has run, 0 to 1.
    void PlaceRacers(float share);
    /// Whether the reward of the race on the result view is still to be paid.
    bool claimable = false;
};

}  // namespace fm
