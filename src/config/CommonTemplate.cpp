/*
 * Joins the app's fixed settings with texts and links chosen by language into the rows of one
 * lookup table. InitData passes buildRows to ConfigDataTemplate, which runs it on the first read
 * and again once the language has changed; valueOf reads through the same path, so no separate
 * set-up call is needed.
 */
#include "config/CommonTemplate.h"

#include "config/AppSettings.h"
#include "framework/bridge/Device.h"

#include <fmt/format.h>

namespace mirel {
namespace {

struct Edition {
    const char* vendorStore;
    const char* vendorStoreLink;
    const char* feedbackSubject; ///< the version is appended to it
    const char* shareSubject;
    const char* shareBody; ///< %s is replaced by the web store link
};

constexpr Edition kChinese{
    .vendorStore = "huaweicn",
    .vendorStoreLink = app::kChineseVendorStoreLink,
    .feedbackSubject = "米蕾尔意见反馈 V",
    .shareSubject = "米蕾尔!",
    .shareBody = "我发现了一个很适合小朋友的游戏，快来一起玩吧！%s",
};

constexpr Edition kInternational{
    .vendorStore = "Huawei_Hiapp",
    .vendorStoreLink = app::kVendorStoreLink,
    .feedbackSubject = "Feedback on Mirel V",
    .shareSubject = "Mirel!",
    .shareBody = "I found a lovely game for children. Come and play it too! %s",
};

std::vector<CommonTemplate> buildRows()
{
    const Edition& edition = ConfigLanguageSetting::instance()->isChinese() ? kChinese : kInternational;
    const std::string storeLink = app::kStoreLinkPrefix + QXUtils::getFullPackageName(app::kPackageName);
    // The vendor's page is used only if the running store is the one named by the edition. The web
    // link takes the bare package name, unlike storeLink, which takes the full one.
    const std::string webLink = QXUtils::getPlatformStoreName() == edition.vendorStore
                                    ? edition.vendorStoreLink
                                    : fmt::format("{}{}", app::kWebStoreLinkPrefix, app::kPackageName);

    // The sharing entry leaves recipient and attachment empty, hence its outer bars. Its %s passes
    // through untouched, since fmt fills only the braces.
    return {
        {"Google:THIS_APP_ID", app::kAppId},
        {"Google:THIS_APP_STORE_URL", storeLink},
        {"Google:THIS_APP_STORE_URL_LONG", webLink},
        {"Google:EMAIL_FEEDBACK", fmt::format("{}|{}", app::kFeedbackAddress, edition.feedbackSubject)},
        {"Google:EMAIL_SHARE", fmt::format("|{}|{}|", edition.shareSubject, edition.shareBody)},
    };
}

} // namespace

void CommonTemplate::InitData()
{
    ConfigDataTemplate<CommonTemplate>::ensureBuilt(buildRows);
}

std::string CommonTemplate::valueOf(std::string_view name)
{
    const auto* row = ConfigDataTemplate<CommonTemplate>::Tem(fmt::format("Google:{}", name));
    // Returns a copy, as the row itself is gone after a rebuild.
    return row ? row->value : std::string();
}

} // namespace mirel
