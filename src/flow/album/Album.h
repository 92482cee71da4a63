#pragma once

#include "components/tips/GameTech.h"
#include "flow/PBase.h"

#include <array>

namespace mirel {

/// The photo album: a book of three pages, each with six of the photos that were taken in the other scenes.
class P003 final : public PBase {
public:
    static constexpr int kPhotosPerPage = 6;

    bool init() override;
    void onEnterTransitionDidFinish() override;
    GameNumber getGameNumber() const override { return GameNumber::Album; }

    /// From 0.
    int getPage() const { return page_; }

private:
    /// Where a page holds one photo.
    struct Place {
        Ref<QXLayer> panel;
        Ref<QXSprite> photo;
        /// Shows while the page lies still.
        Ref<QXSprite> ornament;
    };

    /// False when the layout lacks one.
    bool findParts();
    void initPhoto();
    void initArrow(QXSprite& arrow, bool forward);

    void showGameTech(const Callback& then);
    void openBook();
    /// Clears the page and, after the turn of a leaf, fills it for `page_`.
    void showImg(bool atOnce, bool forward);
    void fillPage();
    void showPhoto(QXSprite& sprite, int number);
    static bool isNewGetImgage(int number);

    Ref<GameTech> tutorial_;
    Ref<QXSkeletonAnimation> openingBook_;
    Ref<QXLayer> bookLayer_;
    Ref<QXSkeletonAnimation> pageBook_;
    Ref<QXSprite> nextArrow_;
    Ref<QXSprite> previousArrow_;
    std::array<Place, kPhotosPerPage> places_;
    /// Stays negative when there is no book to show.
    int page_ = -1;
};

} // namespace mirel
