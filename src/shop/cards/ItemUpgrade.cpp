/*
 * Turns a card id, a level and an experience count into what one card face displays. ShowCurrent
 * takes the level and experience from the game state and passes them to Show, which records the id
 * and splits the work between ShowLevel and ShowIdentity. The parts are optional, and the methods
 * skip those that are null, so differently built faces can share this code. Grey and dimmed looks
 * are separate: ShowCollected sets them, and Show leaves them as they were.
 */
#include "shop/cards/ItemUpgrade.h"

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Strings.h"
#include "engine/scene/Node.h"
#include "engine/scene/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "foundation/ui/widgets/MyText.h"
#include "foundation/util/MatMgr.h"
#include "foundation/util/SpriteMgr.h"
#include "state/IGame.h"
#include "state/config/builtin/Upgrade.h"

namespace fm {
namespace {

// A card never collected shows its star dimmed and its picture grey.
constexpr float kDimmedStar = 155.0f / 255;

// An index outside the list gives a default Sprite instead of reading past the end.
Sprite SpriteAt(const List<Sprite>& sprites, int index) {
    return sprites.HasIndex(index) ? sprites[index] : Sprite{};
}

}  // namespace

void ItemUpgrade::Describe(Schema& schema) {
    schema.OptionalField("levelBg", &ItemUpgrade::levelBg);
    schema.OptionalField("level", &ItemUpgrade::level);
    schema.OptionalField("icon", &ItemUpgrade::icon);
    schema.OptionalField("progress", &ItemUpgrade::progress);
    schema.OptionalField("curTex", &ItemUpgrade::curTex);
    schema.OptionalField("curName", &ItemUpgrade::curName);
    schema.OptionalField("star", &ItemUpgrade::star);
    schema.OptionalField("progressLv", &ItemUpgrade::progressLv);
    schema.Field("index", &ItemUpgrade::index);
}

bool ItemUpgrade::IsCard(int card) {
    return card >= 0 && card < Upgrade::kRows;
}

bool ItemUpgrade::IsMaxLevel(int cardLevel) {
    return cardLevel >= Upgrade::kMaxLevel;
}

// The result is also 0 for an unknown card or a negative level, so callers must not divide by it
// unchecked. The checks come first because the table is indexed directly by card and level.
int ItemUpgrade::Need(int card, int cardLevel) {
    if (!IsCard(card) || cardLevel < 0 || IsMaxLevel(cardLevel)) return 0;
    return Upgrade::needEXP[card][cardLevel];
}

void ItemUpgrade::ShowCurrent(int card) {
    // Both lists are checked before either is read; if one is too short, the face keeps what it
    // showed before.
    if (!IGame::upgradeLv.HasIndex(card) || !IGame::upgradeExp.HasIndex(card)) return;
    Show(card, IGame::upgradeLv[card], IGame::upgradeExp[card]);
}

void ItemUpgrade::Show(int card, int cardLevel, int experience) {
    if (!IsCard(card)) return;
    index = card;
    ShowLevel(card, cardLevel, experience);
    ShowIdentity(card, cardLevel);
}

void ItemUpgrade::ShowIdentity(int card, int cardLevel) {
    if (!IsCard(card)) return;
    const Ref<SpriteMgr> sprites = SpriteMgr::Current();
    if (icon && sprites) icon->SetSprite(SpriteAt(sprites->upgradeIcon, card));
    // The bonus grows linearly with the level: with a rewardNum of 5, level 3 shows 15 and level 0
    // shows 0.
    if (curTex) curTex->SetText(std::string(Upgrade::desc[card]), ToText(cardLevel * Upgrade::rewardNum[card]));
    if (star && sprites) star->SetSprite(SpriteAt(sprites->upgradeLv, Upgrade::quality[card]));
    if (curName) curName->SetText(std::string(Upgrade::name[card]));
}

void ItemUpgrade::ShowLevel(int card, int cardLevel, int experience) {
    if (!IsCard(card)) return;
    // The highest level is handled first because Need returns 0 for it, which would otherwise show
    // an empty bar and a counter ending in "/0".
    if (IsMaxLevel(cardLevel)) {
        if (progress) progress->SetValue(1);
        if (progressLv) progressLv->node->SetActive(false);
        if (level) level->SetText(kMaxLevelTextId);
        return;
    }
    const int needed = Need(card, cardLevel);
    // The casts keep the fraction: 30 of 40 gives 0.75, where integer division would give 0. A
    // need of 0 leaves the bar empty rather than dividing by zero.
    if (progress) progress->SetValue(needed > 0 ? static_cast<float>(experience) / static_cast<float>(needed) : 0);
    // The same face may have shown a card at its highest level before, which hid the counter.
    if (progressLv) progressLv->node->SetActive(true);
    ShowCounter(experience, needed);
    if (level) level->SetContent(ToText(cardLevel));
}

void ItemUpgrade::ShowCounter(int shown, int needed) {
    if (progressLv) progressLv->SetContent(ToText(shown) + "/" + ToText(needed));
}

void ItemUpgrade::ShowCollected(bool collected) {
    if (star) star->color = collected ? kWhite : Color{kDimmedStar, kDimmedStar, kDimmedStar, 1};
    if (!icon) return;
    const Ref<MatMgr> materials = MatMgr::Current();
    const bool grey = !collected && materials && !materials->mats.empty();
    // Setting the plain material explicitly undoes the grey left by an earlier call. Without a
    // material to grey with, the icon stays plain too.
    SetMaterial(icon, grey ? materials->mats[0] : Material::Plain);
}

}  // namespace fm
