/*
 * Draws the tag on a locked cell: it finds or creates one sprite under a fixed name, gives it the
 * picture for a price or a level and writes its labels afresh. show does this in order, and the
 * two writers add their labels through write.
 */
#include "components/menus/LockMark.h"

#include "components/SharedLayout.h"
#include "components/util/Labels.h"
#include "config/ConfigLanguageSetting.h"
#include "engine/text/Label.h"

namespace mirel::LockMark {

namespace {

constexpr std::string_view kPriceFile = "game/01_common/ui/jiaobiao.png";
constexpr std::string_view kLevelFile = "game/01_common/ui/jiaobiao_level.png";
constexpr std::string_view kNumberFont = "fonts/fornumber.ttf";
constexpr std::string_view kWordFont = "fonts/PoetsenOne-Regular.ttf";
constexpr Rgba kInk{255, 0, 0, 255};

// From the cell's right edge.
constexpr float kPriceInset = 12.f;
constexpr float kLevelInset = 14.f;

/// Places are fractions of the mark.
struct LevelLettering {
    Vec2 wordPlace;
    float wordScale;
    Vec2 numberPlace;
    float numberScale;
};
constexpr LevelLettering kChinese{{0.32f, 0.47f}, 0.42f, {0.76f, 0.47f}, 0.8f};
constexpr LevelLettering kOtherLanguages{{0.32f, 0.52f}, 0.44f, {0.68f, 0.47f}, 0.9f};

// Size and scale work together: a price set at 40 and scaled by 0.4 looks about as large as type
// of size 16.
Label* write(Node& mark, std::string_view text, std::string_view font, float size, Vec2 position, float scale)
{
    Label* label = Label::create(text, font, size);
    label->setTextColor(kInk);
    label->setPosition(position);
    label->setScale(scale);
    mark.addChild(label);
    return label;
}

void writePrice(Node& mark, std::string_view price)
{
    write(mark, price, kNumberFont, 40.f, {28.5f, 14.3f}, 0.4f)->enableOutline(withAlpha(kWhite), 2.f);
}

void writeLevel(Node& mark, std::string_view level)
{
    const LevelLettering& lettering = ConfigLanguageSetting::instance()->isChinese() ? kChinese : kOtherLanguages;
    // On a mark 50 wide, the Chinese word is placed at 0.32 * 50 = 16. The word's label starts
    // empty, because setLableString fills it by message key.
    const Vec2 size = mark.getContentSize().toVec2();
    GameUtils::setLableString(write(mark, {}, kWordFont, 40.f, lettering.wordPlace * size, lettering.wordScale),
                              kLevelWordMessage);
    write(mark, level, kNumberFont, 20.f, lettering.numberPlace * size, lettering.numberScale);
}

} // namespace

QXSprite* on(const Node& cell)
{
    return cell.getChildByName<QXSprite>(kName);
}

void show(Node& cell, _eItemState state, std::string_view text, bool create)
{
    // Any state but Hearts gets the level look, even Available, and no mark is taken away here.
    // The caller decides beforehand whether the item needs one.
    const bool forSale = state == _eItemState::Hearts;
    const std::string_view file = forSale ? kPriceFile : kLevelFile;

    QXSprite* mark = on(cell);
    if (mark)
        mark->loadSpriteTexture(file);
    else if (create)
        cell.addChild(mark = QXSprite::create(file), 0, kName);
    if (!mark)
        return;

    // The anchor is the mark's lower right corner, so in a cell 100 wide the mark ends at 88 for a
    // price and at 86 for a level.
    mark->setAnchorPoint({1.f, 0.f});
    mark->setPosition(cell.getContentSize().width - (forSale ? kPriceInset : kLevelInset), 0.f);
    // A reused mark still holds its earlier labels, and the new text would be drawn over them.
    mark->removeAllChildren();
    if (forSale)
        writePrice(*mark, text);
    else
        writeLevel(*mark, text);
}

} // namespace mirel::LockMark
