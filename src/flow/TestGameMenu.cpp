/*
 * Shows developers a menu of scenes in a dialog over the running scene. init lays out one text
 * item per scene number in a grid, with a title above and a Back line below. A tap on a scene
 * hands over to Loading, while Back closes the dialog around the layer.
 */
#include "flow/TestGameMenu.h"

#include "engine/scene/Director.h"
#include "engine/text/TextMenuItem.h"
#include "flow/Loading.h"
#include "framework/ui/NVModalDialog.h"

namespace mirel {
namespace {

constexpr int kGames = 20;
constexpr int kColumns = 4;
constexpr Size kCell{250.f, 60.f};
constexpr Size kGrid{1000.f, 300.f};
/// Between the grid and the lines above and below it.
constexpr float kGap = 100.f;

} // namespace

void TestGameMenu::show()
{
    auto* dialog = NVModalDialog::create(make<TestGameMenu>());
    director().getRunningScene()->addChild(dialog);
    dialog->show(kDialogEaseBack);
}

bool TestGameMenu::init()
{
    const Vec2 middle = getContentSize().center();
    // Half a cell comes off half the grid's width, so the columns sit evenly about the middle:
    // column 0 lies 375 to the left, column 3 lies 375 to the right.
    const Vec2 first{middle.x - (kGrid.width - kCell.width) / 2.f, middle.y + kGrid.height / 2.f};

    Label* title = Label::create("Test Menu", {}, 28.f);
    title->setPosition({middle.x, first.y + kGap});
    addChild(title);

    Node* menu = Node::create();
    addChild(menu);
    const auto addItem = [menu](const std::string& text, Vec2 position, TextMenuItem::Callback onTap) {
        TextMenuItem* item = TextMenuItem::create(text, std::move(onTap));
        item->setPosition(position);
        menu->addChild(item, 0, text);
    };

    // Declared outside the loop because Back is placed below the last row.
    Vec2 position;
    for (int index = 0; index < kGames; ++index) {
        // Scene numbers start at 1 here: index 6 makes number 7, in row 1, column 2.
        const GameNumber game{index + 1};
        const auto [row, column] = std::div(index, kColumns);
        position = first + Vec2{static_cast<float>(column) * kCell.width, static_cast<float>(-row) * kCell.height};
        addItem(Common::getGameName(game), position, [game](Node* item) { onMenuItemClick(item, game); });
    }
    addItem("Back", {middle.x, position.y - kGap}, [this](Node* item) { onMenuItemBackClick(item); });
    return QXLayer::init();
}

void TestGameMenu::onMenuItemClick(Node* /*sender*/, GameNumber game)
{
    Loading::gotoScene(game);
}

void TestGameMenu::onMenuItemBackClick(Node* /*sender*/) const
{
    // Nothing happens when the parent is no dialog.
    if (auto* dialog = dynamic_cast<NVModalDialog*>(getParent()))
        dialog->close();
}

} // namespace mirel
