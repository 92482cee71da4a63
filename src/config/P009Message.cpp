/*
 * Turns a flat list of forty readings into rows that can be looked up by rating and number.
 * buildRows() picks the Chinese or the English list by the current language and works out each key
 * from the reading's position alone. The order inside the lists is therefore part of the data:
 * moving a line gives it another key, and moving it across a block of ten gives it another rating.
 * InitData() hands the builder to ConfigDataTemplate.
 */
#include "config/P009Message.h"

#include <fmt/format.h>

#include <array>

namespace mirel {
namespace {

// The rating of the first block in both lists. Each later block counts one higher, so the four
// blocks end at 5.
constexpr int kLowestRating = 2;
// Sets both the length of the lists and the split into keys. Another value needs every block in
// both languages to grow or shrink with it, or readings slide into a neighbouring rating.
constexpr int kReadingsPerRating = 10;

/// Ten readings for each rating, from two hearts to five.
using Readings = std::array<const char*, 4 * kReadingsPerRating>;

// The first line is short where it runs beside the heading. One reading a line, however long.
// clang-format off
constexpr Readings kChinese{
    // Two hearts: comfort and advice.
    "　　可能遇到一些小难\n题，需要加倍努力才能渡过难关呢！(>口＜) 如果实在解决不了，倒不如先清醒头脑再好好计划吧。加油哟！(^O^)／",
    "　　今天的心情像一朵\n小乌云，有点闷闷的。别担心，把烦恼悄悄告诉爸爸妈妈，再要一个大大的拥抱，太阳很快就会出来啦！☀☀",
    "　　小东西们今天爱和\n你捉迷藏，橡皮和袜子都可能躲起来哦。用完以后记得送它们回家，出门前再检查一遍小书包吧！(^_^)",
    "　　和好朋友也许会有\n一点小误会。先深呼吸，再听一听对方怎么说。一句轻轻的“对不起”有神奇的魔力，你们很快就会和好的♡♥",
    "　　今天容易觉得困困的，做什么都提不起精神。那就慢一点吧！多喝温水，好好吃饭，晚上早早钻进被窝，明天又是活力满满的你~",
    "　　积木可能会倒，画\n也可能涂出线，不过这都没关系哦！每试一次，你的小手就会变得更灵巧。休息一下，我们再来一次吧！(^O^)／",
    "　　走路的时候要看好\n脚下，别跑得太着急哦！(>_<)\n今天适合安安静静地看一本图画书，故事里的小伙伴正等着陪你度过温暖的一天呢。",
    "　　想要的东西今天也\n许还等不到，有一点失望是很正常的。小种子也要睡够了才发芽呀，耐心等一等，好事情正在来的路上呢★★",
    "　　小脾气今天可能会偷偷跑出来捣乱哦。生气的时候，试着从一慢慢数到十，再像吹泡泡一样呼一口气，它就会飞走啦！(^_^)♪",
    "　　遇到不会做的事情\n可别一个人发愁呀。勇敢地举起小手问一问，老师和小伙伴都很愿意帮助你。会提问的孩子最了不起啦，加油！♡",
    // Three hearts: an ordinary day.
    "　　今天是平平常常的\n一天，就像一杯温温的牛奶。按时吃饭，认真游戏，再和家人聊聊天，你会发现平常的日子也是甜甜的呢。(^_^)",
    "　　没有大惊喜，也没\n有小麻烦，今天一切都刚刚好。不如趁现在整理一下玩具箱吧，说不定能遇见一位好久不见的老朋友哦！♪♪",
    "　　今天的运气不多也不少，正适合慢慢地做一件喜欢的事。拿出彩笔，把窗外的天空画下来，送给你最想感谢的那个人吧♡♥",
    "　　安安稳稳的一天开\n始啦！\n学过的本领再练一练，就会记得更牢哦。傍晚和家人出去散散步，数一数路上能遇到几只小鸟吧。(^O^)",
    "　　打起精神迎接新的\n一天吧！●ヽ(ﾟ∀ﾟ)ﾉ● \n学习上渐入佳境，继续保持哦。与他人意见不同时，用同理心看待或许会有意外的收获也说不定哦★★",
    "　　今天像一条静静的\n小河，不快也不慢。试着尝一口以前没吃过的蔬菜吧，小小的勇敢会让普通的一天变得有一点不一样哦！(^_^)／",
    "　　普普通通的日子里\n也藏着小快乐。见到邻居先说一声“你好”，再送上一个微笑，你会收到好多好多的微笑作为回礼呢☀☀",
    "　　今天的节奏和往常差不多，一件一件慢慢来就好。先把该做的事情做完，再痛痛快快地去玩，心里会觉得特别轻松哦！(^O^)♪",
    "　　天上的星星今天在\n打盹儿，所以一切都和平时一样。伸伸胳膊，踢踢腿，跟着音乐跳一支舞，自己给自己加一点好心情吧！♪★",
    "　　平静的一天最适合\n当小帮手啦。摆一摆碗筷，给花儿浇浇水，虽然都是小事情，家人看在眼里，心里可是暖洋洋的呢。(^_^)♡",
    // Four hearts: congratulations and a lucky thing.
    "　　恭喜你，好运来敲\n门啦！今天学什么都很快，还可能得到老师的夸奖呢。幸运色是粉红色，找一找身边有哪些粉红色的东西吧！♡♥",
    "　　今天的你人缘特别\n好，大家都想和你一起玩！把喜欢的玩具拿出来分享，快乐就会变成两份。你的幸运数字是2哦。(^O^)／",
    "　　真棒！今天你的小脑袋里装满了好点子，画画和做手工都会很出色。幸运物是一支蓝色的蜡笔，快用它画出你的梦想吧★★",
    "　　暖暖的阳光正照着\n你呢！☀☀\n今天浑身都是力气，跑得快也跳得高，真替你高兴！幸运色是黄色，去户外和小伙伴尽情地玩一玩吧。",
    "　　好消息正扇着翅膀\n向你飞来，恭喜恭喜！留心看看身边，也许有一份小惊喜在等你哦。今天的幸运物是漂亮的蝴蝶结。(≧∀≦)",
    "　　今天的你又勇敢又\n自信，真了不起！一直不敢尝试的事情，现在正是好机会。幸运数字是5，和家人击个掌再出发吧！(^_^)／",
    "　　你的笑容今天像糖\n果一样甜，走到哪里都受欢迎，太好啦！幸运物是红红的苹果，咬上一大口，健康和好运都会跟着你哦♡♥ ",
    "　　恭喜！之前的努力就要开出小花啦，你会发现自己又进步了一大截。今天的幸运色是绿色，去和大树小草打个招呼吧！(^O^)♪",
    "　　叮咚！你收到了一\n份好运快递！今天很可能会认识一位新朋友，记得大方地介绍自己哦。幸运物是一张亮晶晶的星星贴纸★★",
    "　　今天做事顺顺利利\n的，连小鸟都在为你唱歌呢，真好呀！幸运数字是8，睡前听一个喜欢的故事，还会做一个香香甜甜的美梦哦♪♪",
    // Five hearts: the best of days.
    "　　哇！满天的星星都\n在为你闪耀！今天的你就是最幸运的小明星，想做什么就大胆去做吧。幸运色是金色，它会让你更加闪亮★★",
    "　　太棒啦！彩虹把七\n种颜色的好运全都送给了你！今天会有好多好多开心的事。幸运数字是7，快把快乐分给大家吧！(≧∀≦)♪ ",
    "　　恭喜你得到了满满五颗爱心！家人疼你，朋友喜欢你，连小动物都想靠近你呢。幸运物是毛绒玩具，给它一个大大的拥抱吧♡♥",
    "　　独角兽悄悄送来了\n祝福，恭喜你！\n今天许下的小愿望特别容易实现哦。幸运色是紫色，闭上眼睛，认真地许一个愿吧！(^O^)／",
    "　　今天的你聪明得不\n得了，再难的问题也难不倒你，掌声送给你！幸运物是一本图画书，翻开它，会有奇妙的新发现在等着你哦☀☀",
    "　　啊哈！今天的运势之首就是你啦！在幸运的今天，好像所有事情在你面前都会迎刃而解呢~真是太厉害了！(≧∀≦)♪",
    "　　好运多得连口袋都\n装不下啦，恭喜恭喜！今天玩游戏特别顺手，笑声也特别响亮。幸运数字是9，一起蹦九下庆祝一下吧！(^O^)♪",
    "　　万岁！今天就像过生日一样快乐，到处都藏着给你的惊喜。幸运物是一块香喷喷的小蛋糕，和最喜欢的人一起分享会更甜哦♡♥",
    "　　你好像长出了一对\n幸运的小翅膀，想飞多高就能飞多高，真了不起！今天的幸运色是天蓝色，抬起头，对着天空笑一笑吧！(^_^)／",
    "　　幸运的小皇冠今天属于你，祝贺你！你的善良和勇敢会让身边每个人都觉得幸福。幸运数字是1，因为你就是独一无二的呀★★",
};

// Serves each language but Chinese, French and Korean included. Both lists must keep the same
// order of ratings, since a key such as "4:2" names the same position in either; there both texts
// give 2 as the lucky number. The compiler rejects a forty-first reading but accepts a list that
// is too short: the entries at the end are then null, and buildRows() can't make a string from
// null. The leading spaces are part of the text and are passed on unchanged: "2:1" starts with
// five, "2:10" with three and "5:1" with none.
constexpr Readings kEnglish{
    // Two hearts: comfort and advice.
    "     Sweetie, this day may not be the best for you, but you can redouble your efforts or invite a few buddies to make things more fun.",
    "     A little grey cloud may follow you today. Tell someone you love, ask for a big hug, and the sun will soon be back.",
    "     Your things want to play hide-and-seek today. Put each one back in its home and they won't get far.",
    "     You and a friend may not agree today. Listen first, and remember that a gentle sorry works like magic.",
    "     Feeling sleepy and slow? That's all right. Eat well, snuggle up early, and tomorrow you will bounce again.",
    "     Your tower may tumble today, but never mind! Every try makes your hands a little cleverer.",
    "     Mind your step and don't rush, dear. This is a good day to curl up with a picture book.",
    "     You may have to wait for something you want. Be patient, little one. Even seeds take time to bloom.",
    "     Is something too tricky today?\nPut up your hand and ask. Brave children ask for help!",
    "   You might get angry or weepy over something. But sweetie, it's not a big deal. It will all work out.",
    // Three hearts: an ordinary day.
    "     Just an ordinary day!\nLike a cup of warm milk, it is plain and simple and rather nice.",
    "     No big surprises and no big troubles today. Tidy your toy box and you may meet an old friend.",
    "     Your luck is neither big nor small today. Why not draw a picture for someone you love?",
    "     A steady sort of day. Practise something you have learned, then go for a walk and count the birds.",
    "     Today is much like yesterday. If a friend has a different idea, give it a try. You might like it!",
    "     The day flows by like a quiet stream. Taste one new vegetable to make it a tiny adventure.",
    "     Even a plain day hides little treasures. Say hello with a smile and see how many smiles come back.",
    "     Everything goes at its usual pace today. Do one thing at a time, and then play as much as you like.",
    "     The stars are having a nap, so all is just as usual. Put on some music and dance up your own fun!",
    "     A calm day is perfect for little helpers. Set the table or water a plant, and make your family glad.",
    // Four hearts: congratulations and a lucky thing.
    "     Well done, good luck is knocking! You will learn things in a flash today. Your lucky colour is pink.",
    "     Hooray, everyone wants to play with you! Share a toy and double the fun. Your lucky number is 2.",
    "     Lucky you, your head is full of bright ideas! Your lucky item is a blue crayon, so draw your dream.",
    "     How lovely, you are bursting with energy! Run and jump in the sunshine. Your lucky colour is yellow.",
    "     Good news is fluttering your way! Keep your eyes open for a small surprise. Your lucky item is a ribbon.",
    "     Bravo, you are as brave as a lion today! Try something new. Your lucky number is 5, so give me five!",
    "     Your smile is extra sweet today, and everybody loves it! Your lucky item is a crunchy red apple.",
    "     Congratulations, all your practice is about to blossom! Your lucky colour is green, like the leaves.",
    "     Ding-dong, a parcel of luck for you! You may make a new friend today. Your lucky item is a star sticker.",
    "     Good for you, things go so smoothly that even the birds sing along! Your lucky number is 8.",
    // Five hearts: the best of days.
    "Wow!\nAll the stars are twinkling just for you today. Your lucky colour is gold, so go and shine!",
    "     Wonderful! The rainbow has sent you luck in every colour. Your lucky number is 7. Pass the joy around!",
    "     Five whole hearts, congratulations! You are loved from head to toe. Your lucky item is a cuddly toy.",
    "     Hooray, a unicorn has blessed your day! Close your eyes and make a wish. Your lucky colour is purple.",
    "     A big cheer for you! No puzzle is too hard for you today. Your lucky item is a picture book.",
    "     Aha, you are the luckiest of them all! Every knot comes undone for you. Your lucky number is 3.",
    "     Amazing, you have more luck than your pockets can hold! Your lucky number is 9, so hop nine times!",
    "     Yippee, today feels just like a birthday! Your lucky item is a cupcake, and it is sweetest when shared.",
    "     Fantastic, luck has given you a pair of wings! Your lucky colour is sky blue, so look up and smile.",
    "Awesome!\nEverything's gonna be alright today. Just enjoy!",
};
// clang-format on

std::vector<P009Message> buildRows()
{
    // Binds to one of the two constant lists without copying it. The language is read here, once
    // per build, so all rows of a build are in one language, and rows built before a language
    // change keep their old text.
    const Readings& readings = ConfigLanguageSetting::instance()->isChinese() ? kChinese : kEnglish;

    std::vector<P009Message> messages;
    // The index counts through the whole list from 0 to 39 and isn't reset between ratings,
    // because both halves of the key are derived from it.
    for (int index = 0; const char* text : readings) {
        // Integer division finds the block: 0 to 9 give 2, 10 to 19 give 3, and 39 gives 2 + 3 =
        // 5.
        const int rating = kLowestRating + index / kReadingsPerRating;
        // The remainder is the place within the block, raised by one because numbers in keys start
        // at 1. Index 23 becomes "4:4", index 39 becomes "5:10". The number isn't padded, so a
        // lookup must ask for "2:1" and not "2:01".
        messages.push_back({fmt::format("{}:{}", rating, 1 + index % kReadingsPerRating), text});
        // Must come after both uses above; counting earlier would shift each key by one, and the
        // first reading would become "2:2".
        ++index;
    }
    // A closing row with an empty text. Its key has no digits, so it can't clash with a reading's
    // key, but code that walks all rows meets 41 of them, not 40.
    messages.push_back({":", ""});
    return messages;
}

} // namespace

void P009Message::InitData()
{
    ConfigDataTemplate<P009Message>::ensureBuilt(buildRows);
}

} // namespace mirel
