/*
 * Walks the category, item and model tables and checks that the files they name exist, and for
 * pictures that they decode to something visible. Paths come from the rows themselves, so a new
 * row is covered without a change here.
 */
#include "config/ConfigTest.h"
#include "config/ModelConfig.h"
#include "config/ScrollCategoryConfig.h"
#include "config/ScrollItemsConfig.h"
#include "engine/render/Image.h"
#include "engine/storage/Files.h"

#include <algorithm>

namespace mirel {
namespace {

using BakedPicturesTest = ConfigTest;

/// Fails the test unless the file decodes and has something in it to see.
Image expectPicture(const std::string& file)
{
    // A failed load becomes an empty image, which has no visible pixel and so fails the same check
    // as a blank one.
    Image image = Image::load(file).value_or(Image());
    EXPECT_TRUE(std::ranges::any_of(image.getPixels(), [](Rgba pixel) { return pixel.a > 0; }))
        << file << " is absent, damaged or blank";
    return image;
}

/// The table numbers a style's folder with one digit, the hub with three.
std::string asTheHubReadsIt(std::string folder)
{
    // The search starts before the closing slash. For game/02_main/bg/2/ the rest from the name on
    // is "2/", two characters, so the result is game/02_main/bg/002/; longer names stay as they
    // are.
    const std::size_t name = folder.rfind('/', folder.size() - 2) + 1;
    return folder.size() - name == 2 ? folder.insert(name, "00") : folder;
}

TEST_F(BakedPicturesTest, EveryCategoryHasItsIconsAndNoTwoAreAlike)
{
    for (const ScrollCategoryConfig& category : keyedRows<ScrollCategoryConfig>()) {
        if (!category.iconPath.empty())
            expectPicture(category.iconPath);

        std::vector<Image> icons;
        for (int number = 1; number <= category.numberedItems(); ++number) {
            const std::string file = category.itemIcon(number);
            Image icon = expectPicture(file);
            // An empty image has already failed above and is not reported as a repeat as well.
            EXPECT_TRUE(icon.isEmpty() || std::ranges::count(icons, icon) == 0) << file << " repeats an earlier icon";
            icons.push_back(std::move(icon));
        }
    }
}

TEST_F(BakedPicturesTest, EveryItemHasWhatItDragsAndWhatItApplies)
{
    for (const ScrollItemsConfig& item : keyedRows<ScrollItemsConfig>()) {
        if (item.dragoutKind != DragoutKind::Sprite)
            continue;

        expectPicture(item.itemFile);
        // A closing slash marks a folder, in which each PNG and JPG must be visible; otherwise the
        // path is a single picture, skipped if it was just checked as the item's file.
        if (item.resourcePath.ends_with('/')) {
            const std::string folder = asTheHubReadsIt(item.resourcePath);
            const auto names = files::list(files::assetFolder() + folder);
            EXPECT_FALSE(names.empty()) << folder << " is empty";
            for (const std::string& name : names) {
                if (name.ends_with(".png") || name.ends_with(".jpg"))
                    expectPicture(folder + name);
            }
        } else if (item.resourcePath != item.itemFile) {
            expectPicture(item.resourcePath);
        }
    }
}

TEST_F(BakedPicturesTest, EveryModelHasItsSkeleton)
{
    // The table's path has no extension; the skeleton needs both files.
    for (const ModelConfig& model : keyedRows<ModelConfig>()) {
        for (const char* extension : {".json", ".atlas"})
            EXPECT_TRUE(files::exists(model.skeletonPath + extension)) << model.skeletonPath << extension;
    }
}

} // namespace
} // namespace mirel
