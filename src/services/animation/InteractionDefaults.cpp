/*
 * Unpacks optional arguments and passes them to the plain animation calls, which do the actual
 * work. Each `Default` function reads its `Arg` values through typed getters, naming a fallback
 * where the getter's own would not do, and forwards to the function of the same stem. The
 * shortcuts that take a single callback go the other way round: they leave the slots before it
 * empty and end up in a `Default` function. Nothing is stored here between calls.
 */
#include "services/animation/InteractionDefaults.h"

namespace mirel::Interaction {

float changeDefault(Node* node, NVAniTypeChange type, Arg wait, Arg pace, Arg end)
{
    return change(node, type, wait.getFloat(), pace.getFloat(1.f), end.getCallFunc());
}

Action* idleDefault(Node* node, NVAniTypeIdle type, Arg wait, Arg pace, Arg eachCycle)
{
    return idle(node, type, wait.getFloat(), pace.getFloat(1.f), eachCycle.getCallFunc());
}

float showDefault(Node* node, NVAniTypeShow type, Arg wait, Arg pace, Arg fadeSeconds, Arg start, Arg end)
{
    return show(node, type, wait.getFloat(), pace.getFloat(1.f), fadeSeconds.getFloat(kFadeInSeconds),
                start.getCallFunc(), end.getCallFunc());
}

float showWithStartFunc(Node* node, NVAniTypeShow type, Callback start)
{
    // The three empty slots stand for wait, pace and fadeSeconds. Slots are matched by position
    // alone and a value of the wrong type falls back to its default, so a callback in the wrong
    // slot would compile and then be ignored.
    return showDefault(node, type, {}, {}, {}, std::move(start));
}

float showWithEndFunc(Node* node, NVAniTypeShow type, Callback end)
{
    return showDefault(node, type, {}, {}, {}, {}, std::move(end));
}

float hideDefault(Node* node, NVAniTypeHide type, Arg wait, Arg pace, Arg target, Arg removeAfter, Arg start, Arg end)
{
    // An omitted target becomes kInPlace, so ShrinkToPoint closes in on the spot where the node
    // stands.
    return hide(node, type, wait.getFloat(), pace.getFloat(1.f), target.getVec2(kInPlace), removeAfter.getBool(),
                start.getCallFunc(), end.getCallFunc());
}

float hideWithStartFunc(Node* node, NVAniTypeHide type, Callback start)
{
    return hideDefault(node, type, {}, {}, {}, {}, std::move(start));
}

float hideWithEndFunc(Node* node, NVAniTypeHide type, Callback end)
{
    return hideDefault(node, type, {}, {}, {}, {}, {}, std::move(end));
}

Action* tipDefault(Node* node, NVAniTypeTip type, Arg wait, Arg count, Arg repeatForever, Arg interval, Arg pace,
                   Arg start, Arg end)
{
    return tip(node, type, wait.getFloat(), count.getInt(), repeatForever.getBool(true),
               interval.getFloat(kTipInterval), pace.getFloat(1.f), start.getCallFunc(), end.getCallFunc());
}

Action* tipNotRepeat(Node* node, NVAniTypeTip type, Arg wait, Arg count, Arg interval, Arg pace, Arg start, Arg end)
{
    // The plain `false` becomes a temporary UnionData that lives until the call returns, which is
    // long enough because tipDefault reads it at once.
    return tipDefault(node, type, wait, count, false, interval, pace, start, end);
}

Action* tipWithStartFunc(Node* node, NVAniTypeTip type, Callback start)
{
    return tipDefault(node, type, {}, {}, {}, {}, {}, std::move(start));
}

Action* tipWithEndFunc(Node* node, NVAniTypeTip type, Callback end)
{
    return tipDefault(node, type, {}, {}, {}, {}, {}, {}, std::move(end));
}

float moveDefault(Node* node, NVAniTypeMove type, Vec2 target, Arg wait, Arg seconds, Arg offset, Arg pace, Arg start,
                  Arg end)
{
    // With `seconds` left out, 0 goes through and `move` uses the type's own time.
    return move(node, type, target, wait.getFloat(), seconds.getFloat(), offset.getVec2(), pace.getFloat(1.f),
                start.getCallFunc(), end.getCallFunc());
}

float moveWithStartFunc(Node* node, NVAniTypeMove type, Vec2 target, Callback start)
{
    return moveDefault(node, type, target, {}, {}, {}, {}, std::move(start));
}

float moveWithEndFunc(Node* node, NVAniTypeMove type, Vec2 target, Callback end)
{
    return moveDelayWithEndFunc(node, type, target, 0.f, std::move(end));
}

float moveDelayWithEndFunc(Node* node, NVAniTypeMove type, Vec2 target, float wait, Callback end)
{
    return moveDefault(node, type, target, wait, {}, {}, {}, {}, std::move(end));
}

void scoreDefault(Node* node, NVAniTypeScore type, Arg offset, Arg font, Arg value, Arg count, Arg start)
{
    // `score` takes the font as a view, so the fallback is built as a string that lasts until the
    // call ends.
    score(node, type, offset.getVec2(), font.getString(std::string(kScoreFont)), value.getInt(1), count.getInt(1),
          start.getCallFunc());
}

} // namespace mirel::Interaction
