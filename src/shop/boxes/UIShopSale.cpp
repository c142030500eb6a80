// The limited-time sale of decoration materials at the bottom of the shop.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "foundation/save/ISave.h"
#include "foundation/text/ITime.h"
#include "foundation/text/UnitUtils.h"
#include "foundation/ui/PageParts.h"
#include "foundation/ui/widgets/MyButton.h"
#include "foundation/ui/widgets/MyText.h"
#include "foundation/util/EasyCode.h"
#include "foundation/util/MatMgr.h"
#include "foundation/util/SpriteMgr.h"
#include "screens/main/screen/UIMainMenuPanel.h"
#include "shop/boxes/TimeShop.h"
#include "shop/boxes/UIShop.h"
#include "shop/store/pages/ItemSale.h"
#include "state/Data.h"
#include "state/IGame.h"
#include "state/config/builtin/ValueClass.h"
#include "state/items/PlayerMgr.h"

namespace fm {
namespace {

constexpr const char* kCountdownText = "1728";
constexpr const char* kMaterialPictures = "UI/ShopSale/";
constexpr int kCoinDecimals = 2;
constexpr float kFlightScale = 2;
constexpr float kFlightSeconds = 0.8f;
constexpr float kFlightSize = 72;

/// Offers as stored: one row for each cell, each row once, in ascending order. Anything else counts as no offers.
bool ValidOffers(const List<int>& offers, int cells) {
    // A short or overlong list means the number of cells has changed since the draw.
    if (offers.Count() != cells) return false;
    for (int i = 0; i < offers.Count(); ++i) {
        if (!TimeShop::Id.HasIndex(offers[i])) return false;
        // Strictly rising order also rules out duplicates: 0, 3, 5 passes, while 3, 3, 5 fails at
        // its second entry.
        if (i > 0 && offers[i] <= offers[i - 1]) return false;
    }
    return true;
}

// One mark for each cell, 1 for bought and 0 for still on offer.
bool ValidFlags(const List<int>& flags, int cells) {
    return flags.Count() == cells && std::all_of(flags.begin(), flags.end(), [](int f) { return f == 0 || f == 1; });
}

/// The income per minute at the draw; a stored text that is no number counts as none.
double StoredIncome() {
    const std::string text = ISave::GetString(UIShop::kSaleMinKey, "0");
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12abc" is refused although it starts with a number.
    // from_chars also accepts "inf" and "nan", which the finite check turns away before they can
    // reach a price.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value) || value < 0) {
        Log::Error("The sale's income per minute is no number: '{}'", text);
        return 0;
    }
    return value;
}

void SetSaleMaterial(const Ref<Graphic>& graphic, bool grey) {
    const Ref<MatMgr> mats = MatMgr::Current();
    if (!graphic) return;
    if (grey && mats && mats->mats.HasIndex(0)) {
        SetMaterial(graphic, mats->mats[0]);
    } else {
        // Cells are redrawn in place, so the plain material has to be set again or a cell would
        // stay grey after a new draw.
        SetMaterial(graphic, Material::Plain);
    }
}

}  // namespace

void UIShop::ShowNewShop() {
    scrollShop->SetEnabled(true);
    SetShown(gridSale, true);
    UpdateNewShop();
}

// Keeps the countdown and starts a new sale when it runs out. The stored offers are emptied before
// UpdateNewShop runs, because an empty list is what makes it draw again, and it does so without
// logging an error.
void UIShop::UpdateSale() {
    if (refreshTime <= 0) {
        refreshTime = static_cast<float>(ValueClass::limitedtime[0]);
        ISave::SetIntList(kSaleKey, List<int>{});
        ISave::SetIntList(kSaleBuyKey, List<int>{});
        ISave::SetString(kSaleMinKey, "0");
        UpdateNewShop();
    }
    // The cast drops the fraction, so 59.9 seconds left reads as 59.
    refresh->SetText(kCountdownText, ITime::TimeSecondToString(static_cast<int>(refreshTime)));
}

// Fills the cells from the save and draws a new sale first if the stored one does not fit. It can
// be called at any time: a valid sale is shown again as it is, with its marks and its
// affordability brought up to date.
void UIShop::UpdateNewShop() {
    const int cells = std::min(itemSales.Count(), TimeShop::kRows);
    List<int> offers = *ISave::GetIntList(kSaleKey);
    List<int> bought = *ISave::GetIntList(kSaleBuyKey);
    double income = StoredIncome();

    if (!ValidOffers(offers, cells)) {
        if (!offers.empty()) Log::Error("The stored sale does not fit its {} cells; a new one is drawn", cells);
        List<int> ratios(TimeShop::Ratio.begin(), TimeShop::Ratio.end());
        offers = EasyCode::GetWeight(ratios, cells, true);
        bought = List<int>(cells, 0);
        // The income is frozen with the offers, so coin prices stay put until the next draw
        // however much the player earns meanwhile.
        income = Data::saleMin;
        ISave::SetIntList(kSaleKey, offers);
        ISave::SetIntList(kSaleBuyKey, bought);
        ISave::SetString(kSaleMinKey, ToText(income));
    } else if (!ValidFlags(bought, cells)) {
        Log::Error("The sale's bought marks do not fit its {} cells; none counts as bought", cells);
        bought = List<int>(cells, 0);
        ISave::SetIntList(kSaleBuyKey, bought);
    }

    const Ref<SpriteMgr> sprites = SpriteMgr::Current();
    for (int k = 0; k < cells; ++k) {
        const Ref<ItemSale> cell = itemSales[k];
        const int row = offers[k];
        const bool sold = bought[k] == 1;
        // BuySale reads the table row back from here, so it sells what the cell shows.
        cell->index = row;
        cell->count = k;
        if (const Sprite icon = Sprite::Find(kMaterialPictures + std::to_string(TimeShop::RewardType[row])))
            cell->icon->SetSprite(icon);
        cell->num->SetContent(std::to_string(TimeShop::RewardNumber[row]));

        bool affordable = false;
        const int currency = TimeShop::Type[row] == TimeShop::kCoins ? 0 : 1;
        if (TimeShop::Type[row] == TimeShop::kCoins) {
            // The price is some minutes' worth of income but never below the floor: an income of
            // 50 and a Number of 30 give 1500, and an income of 0 gives the floor itself.
            const double coins = std::max(income * TimeShop::Number[row], double(ValueClass::limitedprice[0]));
            // BuySale charges this very amount instead of working it out again.
            cell->saleCoin = coins;
            cell->price->SetContent(UnitUtils::ConvertToUnit(coins, kCoinDecimals));
            affordable = PlayerMgr::Instance().CheckItemIsEnough(Item::Coin, coins);
        } else {
            cell->price->SetContent(std::to_string(TimeShop::Number[row]));
            affordable = PlayerMgr::Instance().CheckItemIsEnough(Item::Gem, TimeShop::Number[row]);
        }
        if (sprites && sprites->coinType.HasIndex(currency)) cell->type->SetSprite(sprites->coinType[currency]);
        // Has to follow the sprite, whose own size it takes.
        cell->type->SetNativeSize();

        const float discount = TimeShop::Discount[row];
        SetShown(cell->off->node->Parent(), discount > 0 && !sold);
        // Rounded, not cut, so a product a hair below a whole number still shows that number; 0.25
        // reads as 25%.
        cell->off->SetContent(std::to_string(static_cast<int>(std::lround(discount * 100))) + "%");
        SetShown(cell->saled, sold);

        // Grey is only a look here. BuySale checks the mark and the payment for itself.
        SetSaleMaterial(cell->buy->node->Get<Image>(), sold || !affordable);
        SetSaleMaterial(cell->type, sold);
    }
}

// Buys the offer in one cell. All checks come before the payment, and nothing is given or marked
// until the payment has gone through.
void UIShop::BuySale(int count) {
    if (!itemSales.HasIndex(count)) return;
    const Ref<ItemSale> cell = itemSales[count];
    const std::shared_ptr<List<int>> bought = ISave::GetIntList(kSaleBuyKey);
    // A second tap on a sold cell ends here, before it can cost anything.
    if (!bought->HasIndex(count) || (*bought)[count] == 1) return;
    const int row = cell->index;
    if (!TimeShop::Id.HasIndex(row)) return;

    const bool paid = TimeShop::Type[row] == TimeShop::kGems
                          ? PlayerMgr::Instance().CostItem(Item::Gem, TimeShop::Number[row], "sale")
                          : PlayerMgr::Instance().CostItem(Item::Coin, cell->saleCoin, "sale");
    if (!paid) return;

    IGame::AddBuildNeed(TimeShop::RewardType[row], TimeShop::RewardNumber[row]);
    (*bought)[count] = 1;
    ISave::SetIntList(kSaleBuyKey, bought);
    // Must come after the marks are stored, since it reads them back from the save.
    UpdateNewShop();
    FlySale(count, TimeShop::RewardType[row]);
}

void UIShop::FlySale(int count, int rewardType) {
    const Ref<SpriteMgr> sprites = SpriteMgr::Current();
    const Ref<UIMainMenuPanel> main = IGame::GetUIMain();
    // The goods are already given by now, so a missing part costs only the animation.
    if (!sprites || !sprites->resourceType.HasIndex(rewardType) || !main || !main->btnAd) return;
    SetShown(shopGray, true);
    const Ref<Node> icon = RectTransform::Create("saleFlight", shopGray)->node;
    icon->SetPosition(itemSales[count]->node->Position());
    icon->SetLocalScale(Vec3(kFlightScale));
    const Ref<Image> image = icon->Add<Image>();
    image->SetSprite(sprites->resourceType[rewardType]);
    // At its doubled scale it starts as big as the picture in its cell.
    const Ref<RectTransform> cellIcon = itemSales[count]->icon->node->Get<RectTransform>();
    // A picture 100 wide gives 50 here, and the scale of 2 brings it back to 100. Without a
    // rectangle to measure, 72 is used, which shows as 144.
    icon->Get<RectTransform>()->SetSize(cellIcon ? cellIcon->LocalRect().Size() / kFlightScale : Vec2(kFlightSize));
    image->takesTouches = false;
    // The flight cleans up after itself: the picture goes, and then the grey layer that carried
    // it.
    Tween::Move(icon, main->btnAd->Position(), kFlightSeconds).OnComplete([this, icon] {
        icon->Destroy();
        SetShown(shopGray, false);
    });
}

}  // namespace fm
