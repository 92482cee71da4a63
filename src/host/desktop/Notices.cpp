/*
 * Keeps the desktop host's messages in one table, a row for each notice with both languages side
 * by side, and picks the text by a plain search.
 */
#include "host/desktop/Notices.h"

#include "config/ConfigLanguageSetting.h"

#include <algorithm>

namespace mirel {
namespace {

struct Wording {
    Notice notice;
    const char* chinese;
    const char* english;
};

// Every value of Notice needs a row here. The rows may stand in any order, since they are found by
// their first field and not by position. A \n sets a line break by hand.
constexpr Wording kWordings[] = {
    {Notice::AskQuit, "今天就玩到这里吗？", "All done playing for now?"},
    {Notice::NoRating, "谢谢你的喜欢！\n电脑上不用评分哦。", "Thank you!\nThere is no store to rate us in here."},
    {Notice::NoSharing, "电脑上不能分享哦。\n存进相册，给家人看看吧！",
     "Sharing doesn't work on this computer.\nSave your picture and show your family!"},
    {Notice::NoAwardPage, "电脑上没有获奖页面哦。\n你就是今天的小明星！",
     "There is no award page here.\nBut you are today's star!"},
    {Notice::NoParentsPage, "电脑版没有家长页面。\n游戏没有广告，也不联网，\n存档只留在这台电脑上。",
     "There is no parents' page here.\nThe game has no ads and never goes online.\nSaves stay on this computer."},
    {Notice::NoBrowser, "这台电脑打不开这个网页哦。", "This computer can't open that page."},
    {Notice::NoMail, "这台电脑现在不能写邮件哦。", "This computer can't write mail just now."},
    {Notice::NoAlbum, "哎呀，照片没能存进相册。", "Oh dear, the picture could not be saved."},
    {Notice::NotHere, "电脑上没有这个功能哦。", "That isn't on this computer."},
    {Notice::AskAge, "你几岁啦？先点一点数字吧！", "How old are you? Tap a number first!"},
};

} // namespace

std::string wordsOf(Notice notice)
{
    // The result is used without a test for the end of the table, so a new Notice must get its row
    // together with its enum value.
    const Wording& wording = *std::ranges::find(kWordings, notice, &Wording::notice);
    // The language is asked on each call, so a change takes effect with the next message.
    return ConfigLanguageSetting::instance()->isChinese() ? wording.chinese : wording.english;
}

} // namespace mirel
