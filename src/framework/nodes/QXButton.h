#pragma once

#include "engine/text/Label.h"
#include "framework/nodes/QXSpriteImageView.h"

namespace mirel {

/// A picture to press, with a title, a click sound and animations, which scale about its saved scale.
class QXButton : public QXSpriteImageView {
public:
    enum class ClickAniType { None = 0, Pop = 1, Squash = 2 };
    enum class NormalAniType { None = 0, Pop = 1, Breathe = 2, Squeeze = 3 };

    static constexpr int kPopTag = 6387;
    static constexpr int kIdleTag = 6388;
    static constexpr int kJumpTag = 6389;
    static constexpr int kSquashTag = 6390;
    static constexpr int kReleaseTag = 6391;

    static QXButton* create() { return make<QXButton>(); }
    static QXButton* create(std::string_view file) { return createAs<QXButton>(file); }
    QXButton() { keepContentSize(true); }

    /// What buttons made from now on start with.
    static void setDefaultClickAniType(ClickAniType type);
    static void setDefaultNormalAniType(NormalAniType type);
    static void setDefaultClickSoundName(std::string_view name);

    ClickAniType getClickAniType() const { return style_.click; }
    void setClickAniType(ClickAniType type);
    NormalAniType getNormalAniType() const { return style_.idle; }
    void setNormalAniType(NormalAniType type);
    const std::string& getClickSoundName() const { return style_.sound; }
    void setClickSoundName(std::string_view name) { style_.sound = name; }

    /// False while the last pop is still playing.
    bool playClickAniScale();
    void playNormalAni();
    void playJumpAni();

    void setTitle(std::string_view text);
    /// These two make the title; they leave one that exists alone.
    void setTitle(std::string_view text, std::string_view fontFile, float size, Rgb color);
    void setTitleSystemFont(std::string_view text, std::string_view fontName, float size, Rgb color);
    void setTitleFont(std::string_view fontFile);
    void setTitleColor(Rgb color);
    void setTitleFontSize(float size);
    Label* getTitleControl() const { return title_; }
    /// The title, made empty and hidden if there is none.
    Label* checkLabelControl();

    void onEnterTransitionDidFinish() override;
    void doEventClick(Node* node, QXTouchEvent* event) override;
    bool doEventTouchAble(Node* node, QXTouchEvent* event) override;
    bool doEventWillMoveTo(Node* node, QXTouchEvent* event) override;
    void doEventTouchEnded(Node* node, QXTouchEvent* event) override;

private:
    struct Style {
        ClickAniType click = ClickAniType::None;
        NormalAniType idle = NormalAniType::None;
        std::string sound;
    };

    static Style& defaultStyle() { return immortal<Style>(); }
    void followFingerIfSquashing();
    void squash();
    void adoptTitle(Label* label);

    Style style_ = defaultStyle();
    Ref<Label> title_;
    bool squashed_ = false;
};

} // namespace mirel
