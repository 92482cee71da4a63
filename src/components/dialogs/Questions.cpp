/*
 * Builds the modal question and tip dialogs and turns a tap on a button into an answer for the
 * caller. showDialog picks a table row by the dialog's type, loads that row's layout and hands it
 * to presentDialog, which centres it, wraps it in a dialog and shows it. The text and the buttons
 * are filled in after that. Moving a layout's content beside a node is a separate step, left to
 * the caller.
 */
#include "components/dialogs/Questions.h"

#include "components/model/Model.h"
#include "components/util/Labels.h"
#include "engine/scene/View.h"
#include "framework/layout/QXLayerJson.h"
#include "framework/nodes/QXSprite.h"
#include "framework/ui/NVModalDialog.h"
#include "services/Common.h"
#include "services/util/Pacing.h"

#include <fmt/format.h>

#include <array>

namespace mirel::GameUtils {
namespace {

constexpr int kDialogZ = 12000;
/// The middle of a question's layout.
constexpr Vec2 kLayoutCentre{682.f, 384.f};
constexpr Vec2 kBesideAnchor{250.f, 100.f};

struct Question {
    const char* layout;
    const char* label;
};

/// By DialogType.
constexpr std::array kQuestions{
    Question{"usestar", "title003"},       Question{"nolevel", "title003"},          Question{"nostar", "nostartext"},
    Question{"dailytips", "dailytext002"}, Question{"horoscopetips", "horotiptext"},
};

struct Button {
    const char* sprite;
    const char* sound;
    std::string_view answer;
};

constexpr std::array kButtons{Button{"cancel", "Common:close", kAnswerNo}, Button{"sure", "Common:button", kAnswerYes}};

void addSadKitty(QXLayerJson& layout)
{
    Node* placeholder = layout.getSubSkeleton("NVSpine");
    if (!placeholder)
        return;
    placeholder->setVisible(false);
    if (Model* kitty = Model::create(placeholder, "kitty"))
        kitty->playAnimation("aniSad", true);
}

} // namespace

NVModalDialog* presentDialog(QXLayerJson* layout, Node* parent)
{
    if (!layout || !parent)
        return nullptr;
    layout->setAnchorIgnored(false);
    layout->setAnchorPoint({0.5f, 0.5f});
    layout->setPosition(parent->getContentSize().center());

    auto* dialog = NVModalDialog::create(layout);
    parent->addChild(dialog, kDialogZ);
    dialog->show(kDialogEaseBack);
    Common::sound.play("Common:popup");
    return dialog;
}

NVModalDialog* showDialog(DialogType type, std::string_view key, const AnswerCallback& callback, Node* parent)
{
    // The number of the type is the row in kQuestions, so both must keep the same order. A value
    // outside the enum fails the check below, even a negative one, which becomes a huge unsigned
    // number.
    const auto row = static_cast<std::size_t>(type);
    if (row >= kQuestions.size())
        return nullptr;
    const Question& question = kQuestions.at(row);
    if (type == DialogType::LevelTooLow)
        JTUtils::playVoice("Common:045");

    QXLayerJson* layout = QXLayerJson::create(fmt::format("game/json/{}.json", question.layout));
    NVModalDialog* dialog = presentDialog(layout, parent);
    if (!dialog)
        return nullptr;
    dialog->setKeyEscapeClose(false);
    // The message key joins the two names of the row, as in "nostar:nostartext".
    setLableString(layout->getSubLabel(question.label), fmt::format("{}:{}", question.layout, question.label));
    if (type == DialogType::NotEnoughStars)
        addSadKitty(*layout);

    for (const Button& button : kButtons) {
        auto* sprite = layout->findSubNode<QXSprite>(button.sprite);
        if (!sprite)
            continue;
        // The handler owns a copy of the key, because a string_view may not outlive this call. It
        // holds the dialog weakly, because the callback may already have got rid of it when close
        // is due.
        sprite->setOnClick([button, callback, key = std::string(key), dialog = Weak(dialog)](Node*, QXTouchEvent*) {
            Common::sound.play(button.sound);
            if (callback)
                callback(key, std::string(button.answer));
            if (dialog)
                dialog->close();
        });
    }
    return dialog;
}

void updateMenuPositionInUseStarDialog(const Node* anchorNode, QXLayerJson* layout, std::string_view spriteName)
{
    const Node* sprite = anchorNode && layout ? layout->getSubSprite(spriteName) : nullptr;
    if (!sprite)
        return;

    // An anchor node at (-300, 50) from the middle gives inwards (1, -1), so the sprite belongs at
    // (682 - 300 + 250, 384 + 50 - 100) = (632, 334). The shift is that place less the sprite's
    // present one, and each child gets the same shift, which keeps their arrangement.
    const Vec2 fromMiddle = anchorNode->getWorldPosition() - view().getDesignSize().center();
    const Vec2 inwards{fromMiddle.x < 0.f ? 1.f : -1.f, fromMiddle.y < 0.f ? 1.f : -1.f};
    const Vec2 shift = kLayoutCentre + fromMiddle + inwards * kBesideAnchor - sprite->getPosition();
    for (Node* child : layout->getChildren())
        child->setPosition(child->getPosition() + shift);
}

} // namespace mirel::GameUtils
