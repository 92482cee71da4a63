/*
 * Builds a modal card out of nodes, opens it with a small bounce and reports which button was
 * chosen. The constructor does all the building: shade, card, words, buttons, then the listeners,
 * and show hands over the finished tree because the overlay lifts only the children that it finds.
 * Touches and the back key both end in choose, which takes the box away and then calls back. The
 * list of button nodes is shared by drawing and hit testing, and its order gives the index that
 * the caller receives.
 */
#include "host/desktop/MessageBox.h"

#include "engine/actions/Actions.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/View.h"
#include "engine/text/Label.h"
#include "host/desktop/Overlay.h"

namespace mirel {
namespace {

using Look = MessageBox::Button::Look;

constexpr Rgba kShade{63, 39, 80, 130};
constexpr Rgba kInk{91, 58, 102, 255};
constexpr Rgba kTitleInk{240, 86, 143, 255};

// On the card, from its lower left corner.
constexpr Size kCardSize{864, 512};
constexpr Rect kTitleArea{92, 366, 680, 70};
constexpr Rect kMessageArea{92, 190, 680, 176};
constexpr float kButtonY = 126.f;
constexpr float kButtonPitch = 232.f;
constexpr Size kButtonWordsSize{170, 56};

constexpr float kLargestFont = 46.f;
constexpr float kSmallestFont = 14.f;
constexpr float kPressedScale = 0.92f;
constexpr float kPopSeconds = 0.25f;

/// Shrinks its letters until they fit the area.
Label* wordsIn(const Rect& area, const std::string& words, Rgba color)
{
    // The width is fixed and the height left open, so that long words wrap and only the height
    // needs testing below.
    Label* label = Label::create(words, {}, kLargestFont, {area.width, 0}, HAlign::Center);
    // Goes from 46 down in steps of 2 and stops at 14, even if the words are still too tall then.
    while (label->getContentSize().height > area.height && label->getFontSize() > kSmallestFont)
        label->setFontSize(label->getFontSize() - 2.f);
    label->setTextColor(color);
    label->setPosition(area.center());
    return label;
}

/// Even without its picture the node takes touches, so a broken asset cannot lock the game.
Node* pictureOf(std::string_view file, Size size)
{
    // The node's size comes from the caller, not from the picture, so layout and hit testing stay
    // the same whatever the picture measures.
    Node* node = Node::create();
    node->setContentSize(size);
    node->setAnchorPoint({0.5f, 0.5f});
    if (Sprite* sprite = Sprite::create(file)) {
        sprite->setPosition(size.center());
        node->addChild(sprite);
    }
    return node;
}

Node* makeButton(const MessageBox::Button& button)
{
    constexpr Size kSize{212, 98};
    const std::string name = button.look == Look::Yes ? "yes" : button.look == Look::No ? "no" : "choice";
    Node* node = pictureOf("host/" + name + ".png", kSize);
    node->setName("host_" + name);
    // Centres the words on the button: half of 212 x 98 less half of 170 x 56 puts their lower
    // left corner at (21, 21).
    if (button.look == Look::Words)
        node->addChild(wordsIn({kSize.center() - kButtonWordsSize.center(), kButtonWordsSize}, button.words, kInk));
    return node;
}

} // namespace

void MessageBox::show(const Content& content, Callback onChoice)
{
    addToOverlay(make<MessageBox>(content, std::move(onChoice)));
}

MessageBox::MessageBox(const Content& content, Callback onChoice)
    : onChoice_(std::move(onChoice)), card_(pictureOf("host/panel.png", kCardSize))
{
    setName("host_message");
    addChild(ColorLayer::create(kShade));
    addChild(card_);
    addWords(content);
    addButtons(content.buttons);
    listen();

    const Rect screen = view().getVisibleRect();
    // Never enlarges the card. On a visible area of 960 x 480 the candidates are 1, 1.11 and
    // 0.9375, so the card ends at 0.9375 and starts its bounce at 0.75.
    const float scale = std::min({1.f, screen.width / kCardSize.width, screen.height / kCardSize.height});
    card_->setPosition(screen.center());
    card_->setScale(scale * 0.8f);
    card_->runAction(eased(Ease::BackOut, scaleTo(kPopSeconds, scale)));
}

void MessageBox::addWords(const Content& content)
{
    const bool hasTitle = !content.title.empty();
    if (hasTitle)
        card_->addChild(wordsIn(kTitleArea, content.title, kTitleInk), 0, "host_title");
    // Without a title the message gets both areas, which touch at y = 366: from 190 up to 436, so
    // 246 high instead of 176.
    const Rect area = hasTitle ? kMessageArea : kMessageArea.united(kTitleArea);
    card_->addChild(wordsIn(area, content.message, kInk), 0, "host_words");
}

void MessageBox::addButtons(const std::vector<Button>& buttons)
{
    // Centres the row of buttons: one stands at x = 432, two at 316 and 548, three at 200, 432 and
    // 664. A fourth would start at 84 and reach past the card's edge.
    float x = (kCardSize.width - kButtonPitch * static_cast<float>(buttons.size() - 1)) / 2.f;
    for (const Button& button : buttons) {
        Node* node = buttons_.emplace_back(makeButton(button));
        node->setPosition(x, kButtonY);
        card_->addChild(node);
        x += kButtonPitch;
    }
}

void MessageBox::listen()
{
    // A choice counts only when the finger comes up on what it went down on.
    const auto chosenBy = [this](const Touch& touch) {
        // Both ends of the touch are tested. Going down on the card and coming up beside it gives
        // nothing, since the start had no choice. Sliding off a button and back on to it counts
        // again.
        const auto choice = choiceAt(touch.location);
        return choice == choiceAt(touch.start) ? choice : std::nullopt;
    };

    TouchHandlers handlers{.swallows = true};
    handlers.moved = [this, chosenBy](const Touch& touch) { showPressed(chosenBy(touch)); };
    // Takes a copy of the moved handler, so it still works after the whole set has been moved into
    // onTouch.
    handlers.began = [moved = handlers.moved](const Touch& touch) {
        moved(touch);
        return true;
    };
    handlers.cancelled = [this](const Touch&) { showPressed(std::nullopt); };
    handlers.ended = [this, chosenBy](const Touch& touch) {
        // Comes before the test on purpose: a pressed button is drawn at 0.92, and its bounds
        // should be those of the full size when the finger's place is judged.
        showPressed(std::nullopt);
        if (const auto choice = chosenBy(touch))
            choose(*choice);
    };
    touches_ = events().onTouch(this, std::move(handlers));

    keys_ = events().onKey(this, [this](Key key) {
        if (key == Key::Back)
            choose(getLastButton());
    });
}

std::optional<int> MessageBox::choiceAt(Vec2 point) const
{
    // Buttons are asked before the card that they lie on, so they can be pressed even while the
    // card is still bouncing open.
    for (int button = 0; button <= getLastButton(); ++button) {
        if (buttons_[button]->getWorldBoundingBox().contains(point))
            return button;
    }
    // The second half of a double tap must not close what the first half opened.
    const bool isOpening = card_->getRunningActionCount() > 0;
    return isOpening || card_->getWorldBoundingBox().contains(point) ? std::nullopt : std::optional(getLastButton());
}

void MessageBox::showPressed(std::optional<int> button)
{
    // An empty optional equals no index, so passing nullopt puts every button back to full size.
    for (int index = 0; index <= getLastButton(); ++index)
        buttons_[index]->setScale(index == button ? kPressedScale : 1.f);
}

void MessageBox::choose(int button)
{
    // The box leaves the overlay before the callback runs, so a callback that shows another box
    // does not find this one still in place.
    removeFromParent();
    if (onChoice_)
        onChoice_(button);
}

} // namespace mirel
