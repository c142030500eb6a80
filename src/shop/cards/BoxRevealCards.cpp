/*
 * Takes the cards of an open box through their reveal, one after another, and then lays out the
 * summary. GiveNext takes a card off the queue and GiveCard books its experience at once; the
 * tweens that follow only show it, through Settle, FadeOut and GiveNextOrSummary, which leads back
 * to GiveNext. cardList and expList hold what is still to come, while cardList2, expList2 and
 * addedList describe the whole box by position and must stay in step for the summary. Each step of
 * the chain hangs on the one before, so StopCard can cut it anywhere without costing the player
 * experience.
 */
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Node.h"
#include "engine/tween/Ease.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "foundation/audio/AudioMgr.h"
#include "foundation/ui/PageParts.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "shop/cards/BoxReveal.h"
#include "shop/cards/ItemUpgrade.h"
#include "state/IGame.h"
#include "state/config/builtin/Upgrade.h"

namespace fm {
namespace {

constexpr const char* kExpTextId = "1797";

// A card's way out of the box.
constexpr float kCardStartScale = 0.1f;
constexpr float kCardRiseAfter = 0.5f;
constexpr float kCardRiseTo = 225;
constexpr float kCardRise = 0.3f;
constexpr float kBoxSquash = 1.4f;
constexpr float kBoxSquashHalf = 0.1f;
// Its bar, and its way out of sight.
constexpr float kBarAfter = 0.5f;
constexpr float kBarFill = 0.5f;
constexpr float kLevelFill = 1;
// Half of a bounce: once up and once down, 0.3 seconds together.
constexpr float kPunchHalf = 0.15f;
constexpr float kBarPunch = 1.2f;
constexpr float kBadgePunch = 2;
constexpr float kBadgeHold = 0.2f;
constexpr float kTipStartScale = 0.3f;
constexpr float kStayAfterBar = 1;
constexpr float kFade = 0.2f;
constexpr float kLevelFade = 0.8f;
constexpr float kLevelWait = 0.5f;
// The summary.
constexpr float kSummaryMove = 0.3f;
// A single row sits a little lower than the upper of two, yet with its experience clear of the open lid.
constexpr Vec3 kLowerRow{0, -120, 0};
// A lone card takes the second of the summary's places.
constexpr int kOneCardTarget = 1;
constexpr int kThreeCards = 3;

void Play(std::string_view sound) {
    if (const Ref<AudioMgr> audio = AudioMgr::Current()) audio->Play(sound);
}

// A card without a row reads as level 0, and below as 0 experience, so the summary can ask about
// it too.
int LevelOf(int card) {
    return IGame::upgradeLv.HasIndex(card) ? IGame::upgradeLv[card] : 0;
}

int ExperienceOf(int card) {
    return IGame::upgradeExp.HasIndex(card) ? IGame::upgradeExp[card] : 0;
}

}  // namespace

// Needs a card in the queue, which its callers check. expList is as long as cardList because
// BoxShow cuts both to the same length.
void BoxReveal::GiveNext() {
    // Comes first, as it would otherwise kill the tweens that GiveCard is about to start.
    StopCard();
    const int next = cardList[0];
    const int exp = expList[0];
    cardList.erase(cardList.begin());
    expList.erase(expList.begin());
    GiveCard(next, exp);
    // In the frame of the grant, so in the same write: a run that ends now neither loses nor repeats it.
    IGame::KeepUnrevealedCards(cardList, expList);
    if (cardList.empty()) IGame::SaveCard();
}

// Ends whatever the current card is doing. Tweens belong either to the reveal or to the node they
// move, so both kinds are stopped; the burst's own tweens are left to run.
void BoxReveal::StopCard() {
    cardTween.Kill();
    Tween::KillAll(this);
    if (card) Tween::KillAll(card->node);
    if (itemUpgrade && itemUpgrade->progress) Tween::KillAll(itemUpgrade->progress->node);
    if (itemUpgrade && itemUpgrade->levelBg) Tween::KillAll(itemUpgrade->levelBg->node);
    // A bounce killed halfway would leave its part enlarged, such as the box at 1.4 times its
    // height, so the scales are put back by hand.
    if (itemUpgrade && itemUpgrade->progress) itemUpgrade->progress->node->SetLocalScale(1);
    if (itemUpgrade && itemUpgrade->levelBg) itemUpgrade->levelBg->node->SetLocalScale(1);
    if (box) box->SetLocalScale(1);
}

void BoxReveal::GiveCard(int cardId, int exp) {
    ShowQuality(0);
    // While more cards wait, taps do nothing until this one has come out fully, 0.8 seconds from
    // here. With the queue empty, a tap goes to the summary regardless.
    canGoFast = false;
    SetShown(tapHint, false);
    SetShown(levelUpTip, false);
    if (!ItemUpgrade::IsCard(cardId) || !IGame::upgradeLv.HasIndex(cardId)) {
        Log::Error("the box holds card {}, which has no row", cardId);
        // The zero keeps addedList in step with cardList2; without it, the cards after this one
        // would be matched with the wrong gains.
        addedList.push_back(0);
        Tween::Delay(this, 0, [this] { GiveNextOrSummary(); });
        return;
    }
    if (card) {
        card->node->SetPosition(BoxPosition());
        card->node->SetLocalScale(kCardStartScale);
        card->node->SetActive(true);
        card->alpha = 1;
    }
    if (expText) expText->SetText(kExpTextId, ToText(exp));

    // The old level and total are read, and the face is drawn with them, before the grant changes
    // them. The animation needs this starting point.
    const int levelBefore = LevelOf(cardId);
    const int totalBefore = TotalExperience(cardId, levelBefore, ExperienceOf(cardId));
    if (itemUpgrade) itemUpgrade->Show(cardId, levelBefore, ExperienceOf(cardId));
    const bool levelled = IGame::SetUpgradeExp(cardId, exp);
    // Measured as a difference of totals, so it holds across levels: from level 0 with 8 to level
    // 1 with 3, where level 0 needs 10, is 13 - 8 = 5.
    addedList.push_back(TotalExperience(cardId, LevelOf(cardId), ExperienceOf(cardId)) - totalBefore);

    cardTween = Tween::Delay(this, kCardRiseAfter, [this, cardId, levelBefore, levelled] {
        if (!card) return;
        Play("Shop_BoxOpen");
        if (box) {
            Tween::ScaleY(box, kBoxSquash, kBoxSquashHalf).SetOwner(this).OnComplete([this] {
                if (box) Tween::ScaleY(box, 1, kBoxSquashHalf).SetOwner(this);
            });
        }
        Tween::LocalMoveY(card->node, kCardRiseTo, kCardRise).SetOwner(this);
        // Growing and rising take equally long; only the growing carries the chain on.
        cardTween =
            Tween::Scale(card->node, 1, kCardRise).SetOwner(this).OnComplete([this, cardId, levelBefore, levelled] {
                ShowQuality(Upgrade::quality[cardId]);
                canGoFast = true;
                SetShown(tapHint, true);
                ShowCount();
                Settle(cardId, levelBefore, levelled);
            });
    });
}

// Plays the gain that is already booked. Without a new level the bar slides once to its saved
// progress; with one it fills up, the badge changes, and it fills again from zero. Several levels
// gained at once still show as a single refill that lands on the final level.
void BoxReveal::Settle(int cardId, int levelBefore, bool levelled) {
    if (!itemUpgrade || !itemUpgrade->progress) return FadeOut(kFade, 0);
    const Ref<Slider> bar = itemUpgrade->progress;
    const Ref<ItemUpgrade> face = itemUpgrade;
    // Turns the bar's position into a count: half a bar with a need of 20 reads 10. At the highest
    // level there is no next need to count towards.
    const auto countOn = [face, bar, cardId](int cardLevel) {
        if (ItemUpgrade::IsMaxLevel(cardLevel)) return;
        const int need = ItemUpgrade::Need(cardId, cardLevel);
        face->ShowCounter(static_cast<int>(bar->Value() * static_cast<float>(need)), need);
    };
    if (!levelled) {
        const float to = IGame::GetUpgradeProgress(cardId);
        cardTween = Tween::Slide(bar, to, kBarFill)
                        .SetDelay(kBarAfter)
                        .SetOwner(this)
                        .OnUpdate([countOn, levelBefore] { countOn(levelBefore); })
                        .OnComplete([this, face, cardId, levelBefore] {
                            // The running count is cut to a whole number and can end one short, so
                            // the exact figures are written last.
                            if (!ItemUpgrade::IsMaxLevel(levelBefore)) {
                                face->ShowCounter(ExperienceOf(cardId), ItemUpgrade::Need(cardId, levelBefore));
                            }
                            cardTween = Tween::Delay(this, kStayAfterBar, [this] { FadeOut(kFade, 0); });
                        });
        return;
    }
    Play("Shop_CardUpgrade");
    cardTween = Tween::Slide(bar, 1, kBarFill)
                    .SetDelay(kBarAfter)
                    .SetOwner(this)
                    .OnUpdate([countOn, levelBefore] { countOn(levelBefore); })
                    .OnComplete([this, face, bar, cardId, countOn] {
                        // The cheer comes as the bar tops out, with the badge's bounce.
                        if (levelUpTip) {
                            levelUpTip->SetActive(true);
                            levelUpTip->SetLocalScale(kTipStartScale);
                            Tween::Scale(levelUpTip, 1, kPunchHalf * 2).SetEase(Ease::OutBack).SetOwner(this);
                        }
                        // The bounces run beside the main chain and are not in cardTween. Their
                        // owner is what lets StopCard reach them.
                        Tween::Scale(bar->node, kBarPunch, kPunchHalf).SetOwner(this).OnComplete([this, bar] {
                            Tween::Scale(bar->node, 1, kPunchHalf).SetOwner(this);
                        });
                        if (face->levelBg) {
                            const Ref<Node> badge = face->levelBg->node;
                            Tween::Scale(badge, kBadgePunch, kPunchHalf).SetOwner(this).OnComplete([this, badge] {
                                // Up, hold and down take 0.5 seconds, well within the second that
                                // the refill lasts.
                                Tween::Scale(badge, 1, kPunchHalf).SetDelay(kBadgeHold).SetOwner(this);
                            });
                        }
                        bar->SetValue(0);
                        const int levelNow = LevelOf(cardId);
                        face->ShowIdentity(cardId, levelNow);
                        face->ShowLevel(cardId, levelNow, ExperienceOf(cardId));
                        // The slide starts from wherever the bar stands, so it is emptied again
                        // after the face has been redrawn.
                        bar->SetValue(0);
                        cardTween =
                            Tween::Slide(bar, IGame::GetUpgradeProgress(cardId), kLevelFill)
                                .SetOwner(this)
                                .OnUpdate([countOn, levelNow] { countOn(levelNow); })
                                .OnComplete([this, face, cardId, levelNow] {
                                    if (!ItemUpgrade::IsMaxLevel(levelNow)) {
                                        face->ShowCounter(ExperienceOf(cardId), ItemUpgrade::Need(cardId, levelNow));
                                    }
                                    FadeOut(kLevelFade, kLevelWait);
                                });
                    });
}

// The glow and the cheer go at once, then the card fades. The wait counts from the end of the
// fade, so a card with a new level takes 0.8 + 0.5 seconds to leave.
void BoxReveal::FadeOut(float seconds, float wait) {
    ShowQuality(0);
    SetShown(levelUpTip, false);
    if (!card) return GiveNextOrSummary();
    cardTween = Tween::Fade(card, 0, seconds).SetOwner(this).OnComplete([this, wait] {
        cardTween = Tween::Delay(this, wait, [this] { GiveNextOrSummary(); });
    });
}

void BoxReveal::GiveNextOrSummary() {
    if (!cardList.empty()) {
        GiveNext();
        return;
    }
    ShowAwardListPanel();
}

// Any quality outside 2 to 4 turns all three glows off, which is how 0 is used.
void BoxReveal::ShowQuality(int quality) {
    SetShown(effectLv0, quality == 2);
    SetShown(effectLv1, quality == 3);
    SetShown(effectLv2, quality == 4);
}

// The card on show has already left the queue, so the first of five reads 4/5.
void BoxReveal::ShowCount() {
    if (getNum) getNum->SetContent(ToText(cardList.Count()) + "/" + ToText(cardNum));
}

// Reached at the end of the last card's chain or by a tap that skips it. The faces are filled
// first, while the lists of the whole box still exist.
void BoxReveal::ShowAwardListPanel(int /*unused*/) {
    FullCardList(cardList2, expList2);
    SetShown(getNum, false);
    SetShown(getNumPlate, false);
    SetShown(tapHint, false);
    SetShown(levelUpTip, false);
    SetShown(summaryTitle, true);
    if (closeBtn) closeBtn->node->SetActive(true);
    const int count = std::min(cardList2.Count(), preCards.Count());
    const Vec3 offset = count == 1 || count == kThreeCards ? kLowerRow : Vec3(0);
    for (int i = 0; i < count; ++i) {
        const Ref<ItemUpgrade> face = preCards[i];
        const Ref<Node> place = count == 1 ? goldBoxTargetList[kOneCardTarget] : goldBoxTargetList[i];
        if (!face || !place) continue;
        // The face sits one level below its copied card, so its parent is moved, taking the
        // experience label along.
        const Ref<Node> summary = face->node->Parent();
        summary->SetLocalPosition({0, kCardRiseTo, 0});
        summary->SetLocalScale(1);
        summary->SetActive(true);
        // The offset is in the parent's own units, but Move works with world positions. It is
        // therefore scaled and turned first: 120 down at a world scale of 0.5 becomes 60.
        const Vec3 to = summary->Parent() ? place->Position() + summary->Parent()->Rotation() *
                                                                    (offset * summary->Parent()->WorldScale())
                                          : place->Position();
        Tween::Move(summary, to, kSummaryMove).SetOwner(this);
        Tween::Scale(summary, count == 1 ? Vec3(1) : place->LocalScale(), kSummaryMove).SetOwner(this);
    }
    // With both lists empty, further taps on the overlay do nothing, and the summary stays until
    // it is closed.
    cardList2.clear();
    expList2.clear();
}

void BoxReveal::FullCardList(const List<int>& cards, const List<int>& exps) {
    const List<CardState> states = StatesAfterEachCard(cards, addedList);
    for (int i = 0; i < cards.Count() && i < preCards.Count(); ++i) {
        if (preExpLabels.HasIndex(i) && preExpLabels[i] && exps.HasIndex(i)) {
            preExpLabels[i]->SetText(kExpTextId, ToText(exps[i]));
        }
        if (preCards[i]) preCards[i]->Show(cards[i], states[i].first, states[i].second);
    }
}

// Works backwards from where the cards stand now. If a card was drawn twice, adding 5 and then 7,
// and its total is now 30, the first copy shows 23 and the second 30.
List<BoxReveal::CardState> BoxReveal::StatesAfterEachCard(const List<int>& cards, const List<int>& added) {
    List<CardState> states(cards.Count(), CardState{0, 0});
    for (int i = 0; i < cards.Count(); ++i) {
        const int c = cards[i];
        // What the later copies of the same card added is taken back.
        int later = 0;
        for (int j = i + 1; j < cards.Count(); ++j) {
            if (cards[j] == c && added.HasIndex(j)) later += added[j];
        }
        states[i] = FromTotal(c, TotalExperience(c, LevelOf(c), ExperienceOf(c)) - later);
    }
    return states;
}

int BoxReveal::TotalExperience(int card, int level, int experience) {
    int total = experience;
    // With needs of 10 and 20, level 2 with 4 left over makes 34. The loop stops at the highest
    // level, past which no need is asked for.
    for (int l = 0; l < level && l < Upgrade::kMaxLevel; ++l) total += ItemUpgrade::Need(card, l);
    return total;
}

// The reverse of TotalExperience: 34 pays 10 and then 20, leaving level 2 with 4. At the highest
// level the remainder simply stays as experience.
BoxReveal::CardState BoxReveal::FromTotal(int card, int total) {
    int level = 0;
    total = std::max(total, 0);
    while (!ItemUpgrade::IsMaxLevel(level)) {
        const int need = ItemUpgrade::Need(card, level);
        // A need of zero or less would let levels rise for nothing, so it ends the climb.
        if (need <= 0 || total < need) break;
        total -= need;
        ++level;
    }
    return {level, total};
}

void BoxReveal::HideSummary() {
    for (const Ref<ItemUpgrade>& face : preCards) {
        // A place in preCards is empty when its copy had no face.
        if (face && face->node->Parent()) face->node->Parent()->SetActive(false);
    }
}

}  // namespace fm
