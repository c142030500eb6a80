#include "shop/cards/BoxReveal.h"

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/model/ModelView.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "engine/tween/Ease.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "foundation/audio/AudioMgr.h"
#include "foundation/ui/PageParts.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "scene/effects/EffectCtrl.h"
#include "screens/main/tutorial/UIGuide.h"
#include "shop/cards/ItemUpgrade.h"
#include "state/IGame.h"
#include "state/items/Item.h"
#include "state/items/PlayerMgr.h"

namespace fm {
namespace {

constexpr int kSummaryPlaces = 5;
// Children of a card: its three glows of quality, then the face, then the experience gained.
constexpr int kFirstGlowChild = 1;
constexpr int kLastGlowChild = 3;
constexpr int kExpChild = 5;
constexpr float kSummaryExpScale = 1.2f;
/// The close button stands this high over the bottom of the overlay, wherever the template put it.
constexpr float kCloseButtonY = 158;

// The drop and the opening.
constexpr float kDropFrom = 225;
constexpr float kDropTo = -500;
constexpr float kDropSeconds = 0.4f;
constexpr float kOpenWait = 0.3f;
constexpr float kAwardFlightAfter = 1;
constexpr float kAwardCloseAfter = 2;
constexpr float kHideAfter = 0.01f;
constexpr float kRaysTurn = 12;
constexpr float kSkipFade = 0.4f;
// The box model: its burst stands at the lid's seam over the lock, and the spotlight is its parent's second child.
constexpr const char* kOpeningEffect = "fx_kaixiang";
constexpr Vec3 kMouth{-0.0465f, 0.0754f, 0.0695f};
constexpr int kLightChild = 1;
// When the box's opening throws the lid back, and how long the light takes to spread then.
constexpr float kLidFlies = 0.32f;
constexpr float kPopIn = 0.35f;

constexpr int kFreeLook = 0;
constexpr int kGoldLook = 1;
constexpr int kCoins = 0;
constexpr int kGems = 1;

void Play(std::string_view sound) {
    if (const Ref<AudioMgr> audio = AudioMgr::Current()) audio->Play(sound);
}

}  // namespace

void BoxReveal::Describe(Schema& schema) {
    schema.Field("box", &BoxReveal::box);
    schema.Field("xiangzi", &BoxReveal::xiangzi);
    schema.Field("render0", &BoxReveal::render0);
    schema.Field("render1", &BoxReveal::render1);
    schema.Field("mesh0", &BoxReveal::mesh0);
    schema.Field("mesh1", &BoxReveal::mesh1);
    schema.OptionalField("effectBox", &BoxReveal::effectBox);
    schema.OptionalField("effectBox2", &BoxReveal::effectBox2);
    schema.Field("card", &BoxReveal::card);
    schema.Field("itemUpgrade", &BoxReveal::itemUpgrade);
    schema.Field("expText", &BoxReveal::expText);
    schema.OptionalField("effectLv0", &BoxReveal::effectLv0);
    schema.OptionalField("effectLv1", &BoxReveal::effectLv1);
    schema.OptionalField("effectLv2", &BoxReveal::effectLv2);
    schema.Field("getNum", &BoxReveal::getNum);
    schema.OptionalField("getNumPlate", &BoxReveal::getNumPlate);
    schema.OptionalField("tapHint", &BoxReveal::tapHint);
    schema.OptionalField("levelUpTip", &BoxReveal::levelUpTip);
    schema.OptionalField("summaryTitle", &BoxReveal::summaryTitle);
    schema.Method("BtnUIBoxBg", &BoxReveal::BtnUIBoxBg);
    schema.Method("OnCloseAwardPanel", &BoxReveal::OnCloseAwardPanel);
}

void BoxReveal::OnCreate() {
    InitCardList();
}

void BoxReveal::InitCardList() {
    if (xiangzi) {
        const Ref<Node> model = xiangzi->node;
        if (const Ref<Node> holder = model->Parent(); holder && kLightChild < holder->ChildCount()) {
            if (const Ref<Graphic> light = holder->Child(kLightChild)->Get<Graphic>()) light->color = kWhite;
        }
        if (const Ref<Node> burst = model->Child(kOpeningEffect)) burst->SetLocalPosition(kMouth);
        restPoses_.clear();
        KeepRestPoses(model);
    }

    const Ref<Node> closeNode = node->Descendant("CloseBoxBtn");
    if (!closeNode) {
        Log::Error("$$$$$$$$$$$$$未找到 CloseBoxBtn");
    } else if (const Ref<MyButton> button = closeNode->Get<MyButton>()) {
        if (const Ref<RectTransform> rect = closeNode->Get<RectTransform>()) {
            rect->SetAnchoredPosition({rect->AnchoredPosition().x, kCloseButtonY});
        }
        closeBtn = button;
        closeBtn->AddBtnEvent({this, &BoxReveal::OnCloseAwardPanel});
        closeNode->SetActive(false);
    } else {
        Log::Error("$$$$$$$$$$$$$未找到 CloseBoxBtn 上的 MyButton 组件");
    }

    goldBoxTargetList.clear();
    for (int i = 0; i < kSummaryPlaces; ++i) goldBoxTargetList.push_back(node->Descendant("card0" + ToText(i)));

    preCards.clear();
    preExpLabels.clear();
    if (!card) return;
    for (int i = 0; i < kSummaryPlaces; ++i) {
        const Ref<Node> copy = card->node->Clone(card->node->Parent());
        if (!copy) {
            Log::Error("$$$$$$$$$$$$ 实例化卡牌节点失败");
            continue;
        }
        if (const Ref<AlphaGroup> alpha = copy->Get<AlphaGroup>()) alpha->alpha = 1;
        for (int child = kFirstGlowChild; child <= kLastGlowChild && child < copy->ChildCount(); ++child) {
            copy->Child(child)->SetActive(false);
        }
        if (kExpChild < copy->ChildCount()) {
            const Ref<Node> label = copy->Child(kExpChild);
            label->SetLocalScale(kSummaryExpScale);
            preExpLabels.push_back(label->Get<MyText>());
        }
        copy->SetActive(false);
        const Ref<ItemUpgrade> face = copy->GetInChildren<ItemUpgrade>(true);
        if (!face) Log::Error("$$$$$$$$$$$$ 实例化卡牌节点是 未找到 ItemUpgrade 组件");
        preCards.push_back(face);
    }
}

void BoxReveal::BoxShow(int type, List<int> cards, List<int> exps, int coinOrDiamond, double num) {
    // A box still being shown pays what it has left before another begins.
    GiveRemaining();
    StopCard();
    Tween::KillAll(this);
    cardList2 = cards;
    expList2 = exps;
    addedList.clear();
    boxType = type;
    cutShort_ = false;
    if (coinOrDiamond < 0) {
        // Each card needs its experience; a card without one is not given.
        const int count = std::min(cards.Count(), exps.Count());
        cards.resize(count);
        exps.resize(count);
        cardList2.resize(count);
        expList2.resize(count);
        cardList = std::move(cards);
        expList = std::move(exps);
        cardNum = cardList.Count();
        IGame::KeepUnrevealedCards(cardList, expList);
        ShowCount();
    }
    ShowLook(type);

    node->SetActive(true);
    if (closeBtn) closeBtn->node->SetActive(false);
    SetShown(effectBox, false);
    SetShown(effectBox2, false);
    SetShown(card, false);
    SetShown(tapHint, false);
    SetShown(levelUpTip, false);
    SetShown(summaryTitle, false);
    SetShown(getNum, coinOrDiamond < 0);
    SetShown(getNumPlate, coinOrDiamond < 0);
    HideSummary();
    canGoFast = false;
    if (coinOrDiamond == kCoins || coinOrDiamond == kGems) pendingAward_ = {coinOrDiamond, num};

    if (xiangzi) xiangzi->SetEnabled(false);
    ShutBox();
    if (!box) return;
    box->SetActive(true);
    box->SetLocalScale(1);
    box->SetLocalPosition({0, kDropFrom, 0});
    Tween::LocalMoveY(box, kDropTo, kDropSeconds)
        .SetEase(Ease::InCirc)
        .SetOwner(this)
        .OnComplete([this, coinOrDiamond, num] {
            Play("Shop_BoxDown");
            cardTween = Tween::Delay(this, kOpenWait, [this, coinOrDiamond, num] { Opened(coinOrDiamond, num); });
        });
}

void BoxReveal::Opened(int coinOrDiamond, double num) {
    RestartBox();
    PopIn(effectBox);
    PopIn(effectBox2);
    if (effectBox && effectBox->ChildCount() > 0 && !spinning_) {
        // The burst's rays turn for as long as the reveal lasts; they belong to the burst, so skips leave them be.
        spinning_ = true;
        Tween::Spin(effectBox->Child(0), {0, 0, 360}, kRaysTurn).SetEase(Ease::Linear).SetLoops(Tween::kForever);
    }
    if (coinOrDiamond < 0) {
        canGoFast = true;
        BtnUIBoxBg();
        return;
    }
    Tween::Delay(this, kAwardFlightAfter, [this, coinOrDiamond, num] {
        pendingAward_.reset();
        EffectCtrl& effects = EffectCtrl::Instance();
        if (coinOrDiamond == kCoins) effects.ShowFlyCoinAnim(BoxPosition(), num, ItemGetType::Award);
        if (coinOrDiamond == kGems) effects.ShowFlyGemAnim(BoxPosition(), num, ItemGetType::Award);
    });
    Tween::Delay(this, kAwardCloseAfter, [this] {
        RestartBox();
        Tween::Delay(this, kHideAfter, [this] { Hide(); });
    });
}

void BoxReveal::PopIn(const Ref<Node>& effect) {
    if (!effect) return;
    // Owned by the effect, so that giving the first card, which stops the reveal's own tweens, lets it grow.
    effect->SetActive(true);
    effect->SetLocalScale(0);
    Tween::Scale(effect, 1, kPopIn).SetDelay(kLidFlies).SetEase(Ease::OutBack);
}

void BoxReveal::BtnUIBoxBg() {
    if (!cardList.empty()) {
        if (!canGoFast) return;
        GiveNext();
        return;
    }
    if (cardList2.empty()) return;
    StopCard();
    if (card) Tween::Fade(card, 0, kSkipFade);
    ShowAwardListPanel();
}

void BoxReveal::GiveRemaining() {
    if (pendingAward_) {
        const auto [kind, amount] = *pendingAward_;
        pendingAward_.reset();
        PlayerMgr::Instance().AddItem(kind == kCoins ? Item::Coin : Item::Gem, amount, ItemGetType::Award);
    }
    if (cardList.empty()) return;
    for (int i = 0; i < cardList.Count(); ++i) {
        const int given = cardList[i];
        if (!ItemUpgrade::IsCard(given) || !IGame::upgradeLv.HasIndex(given)) continue;
        IGame::SetUpgradeExp(given, expList[i]);
    }
    cardList.clear();
    expList.clear();
    IGame::KeepUnrevealedCards({}, {});
    IGame::SaveCard();
}

void BoxReveal::OnDisable() {
    // The shop closed or the world went with the box still open: it pays in full, and shows no more of it.
    GiveRemaining();
    StopCard();
    if (box) Tween::KillAll(box);
    cardList2.clear();
    expList2.clear();
    cutShort_ = true;
}

void BoxReveal::OnEnable() {
    // A box opened in the meantime, in the same frame as the shop came back, is shown.
    if (cutShort_)
        Timer::After(this, 0, [this] {
            if (cutShort_) Hide();
        });
}

void BoxReveal::OnQuit() {
    GiveRemaining();
}

void BoxReveal::OnCloseAwardPanel() {
    HideSummary();
    RestartBox();
    Tween::Delay(this, kHideAfter, [this] {
        Hide();
        UIGuide::GuideShopBox4();
    });
}

void BoxReveal::KeepRestPoses(const Ref<Node>& parent) {
    for (const Ref<Node>& part : parent->Children()) {
        restPoses_.push_back(
            {part, part->LocalPosition(), part->LocalScale(), part->LocalRotation(), part->IsActive()});
        KeepRestPoses(part);
    }
}

void BoxReveal::ShowLook(int type) {
    if (type != kFreeLook && type != kGoldLook) return;
    if (render0 && mesh0.HasIndex(type)) render0->SetModel(mesh0[type]);
    if (render1 && mesh1.HasIndex(type)) render1->SetModel(mesh1[type]);
}

void BoxReveal::RestartBox() {
    // Switching the model off and on plays its opening from the start.
    if (!xiangzi) return;
    xiangzi->SetEnabled(true);
    xiangzi->node->SetActive(false);
    xiangzi->node->SetActive(true);
}

void BoxReveal::ShutBox() {
    // A reveal cut short leaves the lid where it was; the next box must drop in shut.
    for (const RestPose& rest : restPoses_) {
        if (!rest.node) continue;
        rest.node->SetLocalPosition(rest.position);
        rest.node->SetLocalRotation(rest.rotation);
        rest.node->SetLocalScale(rest.scale);
        rest.node->SetActive(rest.active);
    }
}

Vec3 BoxReveal::BoxPosition() const {
    // Cards and awards come out of the middle of the box's mouth.
    if (render0) return Vec3(render0->node->WorldMatrix() * Vec4(0, kMouth.y, 0, 1));
    return box ? box->Position() : node->Position();
}

void BoxReveal::Hide() {
    node->SetActive(false);
}

}  // namespace fm
