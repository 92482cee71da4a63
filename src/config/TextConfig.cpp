/*
 * Supplies the photo contest's prompt and e-mail text in Chinese or English, under the same two
 * keys, so callers need not know the language.
 */
#include "config/TextConfig.h"

#include "config/AppSettings.h"

namespace mirel {
namespace {

std::vector<TextConfig> buildRows()
{
    const std::string address = app::kContestAddress;
    // The language is read while the rows are being built, so it has to be settled before then.
    if (ConfigLanguageSetting::instance()->isChinese()) {
        return {
            {"contest_alter", "每周照片大赛|嗨~快来给好朋友们拍张照片，和全世界的小伙伴一起分享吧！"},
            {"contest_email", address + "|米蕾尔每周照片大赛|我要参加比赛！这是我的作品。|"},
        };
    }
    return {
        {"contest_alter", "Hey~ come and take a photo for the royal friends.  Then share it with people all over "
                          "the world."},
        {"contest_email", address + "|Mirel's Weekly Photo Contest|What is Mirel up to? Tell us her story!|"},
    };
}

} // namespace

void TextConfig::InitData()
{
    ConfigDataTemplate<TextConfig>::ensureBuilt(buildRows);
}

} // namespace mirel
