#pragma once

#include "components/tips/GameTech.h"
#include "flow/PBase.h"

#include <array>
#include <future>
#include <string>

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

    /// What a place on the page shows; no file and an empty image for none.
    struct Thumbnail {
        std::string file;
        Image image;
    };

private:
    /// Where a page holds one photo.
    struct Place {
        Ref<QXLayer> panel;
        Ref<QXSprite> photo;
        /// Shows while the page lies still.
        Ref<QXSprite> ornament;
        /// Read in the background while the book opens or a leaf turns.
        std::future<Thumbnail> thumbnail;
    };

    /// False when the layout lacks one.
    bool findParts();
    void initPhoto();
    void initArrow(QXSprite& arrow, bool forward);

    void showGameTech(const Callback& then);
    void openBook();
    /// Clears the page and, after the turn of a leaf, fills it for `page_`.
    void showImg(bool atOnce, bool forward);
    /// Starts reading the photos of `page_`.
    void readPage();
    void fillPage();
    void showPhoto(Place& place, int number);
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
