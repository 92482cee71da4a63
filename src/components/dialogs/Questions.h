#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace mirel {

class Node;
class NVModalDialog;
class QXLayerJson;

/// What the game asks or explains when a locked item is touched.
enum class DialogType { UseStars = 0, LevelTooLow = 1, NotEnoughStars = 2, DailyTip = 3, HoroscopeTip = 4 };

} // namespace mirel

namespace mirel::GameUtils {

inline constexpr std::string_view kAnswerYes = "YES";
inline constexpr std::string_view kAnswerNo = "NO";
using AnswerCallback = std::function<void(const std::string& key, const std::string& answer)>;

/// Opens the dialog over `parent`. Its buttons close it and report `key` with one of the two answers.
NVModalDialog* showDialog(DialogType type, std::string_view key, const AnswerCallback& callback, Node* parent);
/// Opens any layout as a dialog in the middle of `parent`, and leaves its buttons to the caller.
NVModalDialog* presentDialog(QXLayerJson* layout, Node* parent);
/// Shifts all that the layout holds, so that the named sprite lies beside `anchorNode`, towards the screen's middle.
void updateMenuPositionInUseStarDialog(const Node* anchorNode, QXLayerJson* layout, std::string_view spriteName);

} // namespace mirel::GameUtils
