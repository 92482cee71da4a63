/*
 * Fills labels from the message templates and makes copies of labels. Both copying functions build
 * on `typeset`, which carries over words, font, size, alignment and scale, and then add the
 * properties that they need. The templates are read through `setLableString`, which leaves the
 * text alone when a key finds nothing.
 */
#include "components/util/Labels.h"

#include "config/MessageTemplate.h"

#include <fmt/format.h>

namespace mirel::GameUtils {
namespace {

float outlineWidthOf(std::string_view praise)
{
    if (praise == "perfect")
        return 8.f;
    if (praise == "great")
        return 6.f;
    return praise == "good" ? 5.f : 4.f;
}

/// The same words in the same type, at the same scale.
Label* typeset(const Label& label, Size dimensions)
{
    Label* twin = Label::create(label.getString(), label.getFont(), label.getFontSize(), dimensions,
                                label.getHorizontalAlignment(), label.getVerticalAlignment());
    twin->setScale(label.getScaleXY());
    return twin;
}

} // namespace

void setLableString(Label* label, std::string_view key)
{
    if (const MessageTemplate* message = label ? MessageTemplate::require(key) : nullptr)
        label->setString(message->text);
}

void setLabelTxt(Label* label, std::string_view key)
{
    if (!label || key.empty())
        return;
    if (ConfigLanguageSetting::instance()->isChinese())
        label->setFont(kSystemFont);
    setLableString(label, key);
}

void copyLabel(const Node* source, Node* target, std::string_view name, Rgba color)
{
    const Label* label = source && target ? source->getChildByName<Label>(name) : nullptr;
    if (!label)
        return;

    Label* twin = typeset(*label, {});
    twin->setAnchorPoint(label->getAnchorPoint());
    twin->setPosition(label->getPosition());
    twin->setTextColor(color);
    // The twin keeps the name and the drawing order, so it can be found in `target` as it was in
    // `source`. A second call adds a second twin.
    target->addChild(twin, label->getLocalZOrder(), name);
}

Label* cloneTTFLabel(const Label* label, std::string_view name, bool useMessage)
{
    if (!label)
        return nullptr;

    Label* twin = typeset(*label, label->getDimensions());
    if (useMessage) {
        // The name serves twice: "perfect" gives the key "common:perfect" and an outline of 8. If
        // there is no such message, the source's words remain.
        setLableString(twin, fmt::format("common:{}", name));
        twin->enableOutline(withAlpha(kWhite), outlineWidthOf(name));
    }
    twin->setTextColor(label->getTextColor());
    twin->setOpacity(label->getOpacity());
    twin->setBlendFunc(label->getBlendFunc());
    twin->setContentSize(label->getContentSize());
    twin->setRotationXY(label->getRotationXY());
    // The twin has no parent yet, and its position and anchor are not copied; those are left to
    // the caller.
    return twin;
}

} // namespace mirel::GameUtils
