/*
 * Makes a label act as a button by following touches over its own rectangle. The pressed flag
 * links look and tap: a touch claimed on the item sets it, moving in and out toggles it, and
 * lifting the finger while it is set calls back.
 */
#include "engine/text/TextMenuItem.h"

namespace mirel {

namespace {
constexpr float kPressedScale = 1.2f;
}

TextMenuItem::TextMenuItem(std::string_view text, Callback onTap) : onTap_(std::move(onTap))
{
    setFontSize(kFontSize);
    Label::setString(text);

    const auto began = [this](const Touch& touch) {
        const bool takesIt = !pressed_ && isShown() && isUnder(touch);
        if (takesIt)
            setPressed(true);
        return takesIt;
    };
    // The flag is read before setPressed clears it, and the callback comes last, when the item is
    // back at its normal scale.
    const auto ended = [this](const Touch&) {
        const bool tapped = pressed_;
        setPressed(false);
        if (tapped && onTap_)
            onTap_(this);
    };
    touches_ = events().onTouch(this, {.began = began,
                                       .moved = [this](const Touch& touch) { setPressed(isUnder(touch)); },
                                       .ended = ended,
                                       .cancelled = [this](const Touch&) { setPressed(false); },
                                       .swallows = true});
}

bool TextMenuItem::isUnder(const Touch& touch) const
{
    return Rect({}, getContentSize()).contains(toLocal(touch.location));
}

void TextMenuItem::setPressed(bool pressed)
{
    // Works from the current scale, so 0.5 swells to 0.6 and returns to 0.5. The exchange keeps
    // repeated moves from multiplying again.
    if (std::exchange(pressed_, pressed) != pressed)
        setScale(pressed ? getScaleXY() * kPressedScale : getScaleXY() / kPressedScale);
}

} // namespace mirel
