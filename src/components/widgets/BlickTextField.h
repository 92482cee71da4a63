#pragma once

#include "engine/text/TextField.h"
#include "framework/nodes/QXNode.h"

namespace mirel {

class DialogInputField;

/// A one-line field for digits, with a cursor that blinks after them while it is being edited.
class BlickTextField : public QXNode<TextField> {
public:
    static BlickTextField* textFieldWithPlaceHolder(std::string_view placeholder, std::string_view fontFile,
                                                    float fontSize);
    /// A field beside `layoutNode` in its parent, with that node's anchor, position and z-order. Null for null.
    static DialogInputField* createTextInputFieldInDialog(Node* layoutNode, std::string_view placeholder,
                                                          std::string_view fontFile, float fontSize);

    int getMaxLength() const { return maxLength_; }
    void setMaxLength(int digits) { maxLength_ = digits; }

    /// Keeps only the digits, and refuses them all if they are too many. Any digits set the cursor blinking.
    void setString(std::string_view text) override;

    virtual void beginBlick();
    /// One change of the cursor.
    virtual void blick();
    virtual void endBlick();
    /// Opens the keyboard and starts the cursor. It has the shape of a click callback, and uses neither argument.
    virtual void onTextFieldClick(Node* node = nullptr, QXTouchEvent* event = nullptr);

    Rect getContentRectInNode() override { return {Vec2{}, getContentSize()}; }
    Rect getContentRectInWorld() override { return getNodeToWorld().apply(getContentRectInNode()); }
    Size getContentScaleSize() override { return getContentRectInWorld().size(); }

    // A field has no picture, and is not cloned.

    void loadSpriteTexture(bool /*async*/) override {}
    void unloadSpriteTexture() override {}
    void loadSpriteTextureAddSuffix(std::string_view /*suffix*/, std::string_view /*extra*/, bool /*async*/) override {}
    void loadSpriteTextureRemoveSuffix(std::string_view /*suffix*/, bool /*async*/) override {}
    QXBase* clone(bool /*withTouch*/, bool /*cloneOthers*/) override { return nullptr; }

private:
    int maxLength_ = 5;
    bool cursorShown_ = false;
};

/// A digits field that tells when it loses the keyboard, be it to another field.
class DialogInputField final : public BlickTextField {
public:
    static DialogInputField* textFieldWithPlaceHolder(std::string_view placeholder, std::string_view fontFile,
                                                      float fontSize);

    void setOnKeyboardWillHide(Callback callback) { onKeyboardWillHide_ = std::move(callback); }

protected:
    void keyboardWillHide() override;

private:
    Callback onKeyboardWillHide_;
};

} // namespace mirel
