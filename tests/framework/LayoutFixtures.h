/*
 * Writes the assets for the layout tests to disk: three layout files and the pictures they name.
 * The room and the clock share one format, keyed by "ctype", whose tracks find nodes by ActionTag;
 * the shop has another, keyed by "classname", whose tracks find them by name. Many entries are
 * there to be skipped or to fall back to a default. Tests in other files rely on the exact
 * numbers, so a changed size, frame or order of children must be carried into their expectations.
 * The texts are constants so that tests can also damage or extend them.
 */
#pragma once

#include "support/PuppetTest.h"

namespace mirel {

/// Adds a layout of each format to the puppet: "room.json", which nests "clock.json", and "old/shop.json".
class LayoutFixtures : public PuppetTest {
protected:
    // Children that must not be built stand among those that must: "odd" with its child, the
    // editor-only "guide", "noSparks" without a file, and "noMap" with a picture for a map. Two
    // children are named "ball" and two animations "roll"; the first of each answers to the name.
    // A value left out of a position key counts as 0, so the mark's key at frame 10 makes "roll",
    // frames 10 to 20, run from 0 to 50. The track with ActionTag 0 would hide untagged nodes such
    // as the panel if having no tag counted as tag 0.
    static constexpr const char* kRoom = R"({"Content": {"Content": {
      "ObjectData": {"ctype": "LayerObjectData", "Name": "room", "Size": {"X": 400, "Y": 300}, "Children": [
        {"ctype": "NodeObjectData", "Name": "odd", "Children": [{"ctype": "SpriteObjectData", "Name": "lost"}]},
        {"ctype": "SpriteObjectData", "Name": "ball", "ActionTag": 1, "Tag": 7, "UserData": "round",
         "FileData": {"Path": "red.png"}, "Position": {"X": 12.3456, "Y": -0.009}, "Scale": {"ScaleX": 0.29},
         "RotationSkewX": 30.004, "RotationSkewY": 30.2, "CColor": {"R": 300}, "FlipX": true},
        {"ctype": "SpriteObjectData", "Name": "guide", "EditorOnly": true, "FileData": {"Path": "guide.png"}},
        {"ctype": "PanelObjectData", "Name": "panel", "Size": {"X": 200, "Y": 100}, "Position": {"X": 300, "Y": 250},
         "AnchorPoint": {"ScaleX": 0.5, "ScaleY": 0.5}, "ComboBoxIndex": 1, "BackColorAlpha": 128,
         "SingleColor": {"R": 0, "G": 0}, "ClipAble": true, "CallBackName": "", "children": [
          {"ctype": "SpriteObjectData", "Name": "mark", "LayoutOnly": true, "ActionTag": 2,
           "RotationSkewX": 10, "RotationSkewY": 10.25, "Children": [
            {"ctype": "TextObjectData", "Name": "title", "LabelText": "Hi", "FontSize": 30, "CColor": {"G": 0},
             "HorizontalAlignmentType": "HT_Any", "VerticalAlignmentType": "VT_Center", "ShadowEnabled": true}]}]},
        {"ctype": "ButtonObjectData", "Name": "ok", "Position": {"X": 100, "Y": 200},
         "NormalFileData": {"Path": "red.png"}, "PressedFileData": {"Path": "green.png"}},
        {"ctype": "ImageViewObjectData", "Name": "ball", "FileData": {"Path": "red.png"}, "Size": {"X": 50, "Y": 8},
         "Scale9Enable": true, "VisibleForFrame": false},
        {"ctype": "NVSpineObjectData", "Name": "puppet", "JsonFile": {"Path": "toy/puppet.json"},
         "Animation": "slide", "Skin": "winter"},
        {"ctype": "ParticleObjectData", "Name": "noSparks"},
        {"ctype": "GameMapObjectData", "Name": "noMap", "FileData": {"Path": "red.png"}},
        {"ctype": "ListViewObjectData", "Name": "list", "DirectionType": "Vertical", "Size": {"X": 30, "Y": 40},
         "Position": {"X": 350}, "FileData": {"Path": "guide.png"}, "Children": [
          {"ctype": "SpriteObjectData", "Name": "row", "FileData": {"Path": "red.png"}, "Position": {"Y": 32}}]},
        {"ctype": "ProjectNodeObjectData", "Name": "clock", "ActionTag": 3, "FileData": {"Path": "clock.json"}}]},
      "AnimationList": [{"Name": "roll", "StartIndex": 10, "EndIndex": 20}, {"Name": "dim", "StartIndex": 30,
                         "EndIndex": 40}, {"Name": "tick", "StartIndex": 40, "EndIndex": 60}, {"Name": "roll"}],
      "Animation": {"Duration": 60, "Timelines": [
        {"ActionTag": 2, "Property": "Position", "Frames": [{"FrameIndex": 0, "X": 5}, {"FrameIndex": 10},
          {"FrameIndex": 20, "X": 50}]},
        {"ActionTag": 1, "Property": "Alpha", "Frames": [{"FrameIndex": 25, "Value": 200, "EasingData": {"Type": 4}},
          {"FrameIndex": 35, "Value": 100}]},
        {"ActionTag": 1, "Property": "FileData", "Frames": [
          {"FrameIndex": 25, "TextureFile": {"Type": "Normal", "Path": "red.png"}},
          {"FrameIndex": 35, "TextureFile": {"Type": "Normal", "Path": "blue.png"}}]},
        {"ActionTag": 1, "Property": "FrameEvent", "Frames": [{"FrameIndex": 35, "Value": "swap"}]},
        {"ActionTag": 0, "Property": "VisibleForFrame", "Frames": [{"FrameIndex": 50, "Value": false}]},
        {"ActionTag": 3, "Property": "ActionValue", "Frames": [
          {"FrameIndex": 40, "InnerActionType": "LoopAction", "CurrentAniamtionName": "turn"}]}]}}}})";

    /// Its hand has the same key as the room's mark, and it tries to nest both the room and itself.
    static constexpr const char* kClock = R"({"Content": {"Content": {
      "ObjectData": {"Children": [
        {"ctype": "SpriteObjectData", "Name": "hand", "ActionTag": 2, "FileData": {"Path": "hand.png"}},
        {"ctype": "ProjectNodeObjectData", "Name": "room", "FileData": {"Path": "room.json"}},
        {"ctype": "ProjectNodeObjectData", "Name": "self", "FileData": {"Path": "clock.json"}}]},
      "AnimationList": [{"Name": "turn", "StartIndex": 10, "EndIndex": 50}],
      "Animation": {"Duration": 90, "Timelines": [
        {"ActionTag": 2, "Property": "RotationSkew", "Frames": [{}, {"FrameIndex": 90, "X": 90, "Y": 90}]},
        {"ActionTag": 2, "Property": "Scale", "Frames": [{"X": 2, "Y": 3}]},
        {"ActionTag": 2, "Property": "AnchorPoint", "Frames": [{"X": 1}]},
        {"ActionTag": 2, "Property": "CColor", "Frames": [{"Color": {"B": 9}}]},
        {"ActionTag": 2, "Property": "ZOrder", "Frames": [{"Value": 99}]},
        {"ActionTag": 2, "Property": "VisibleForFrame", "Frames": [{"Value": false}]}]}}}})";

    // Positions count from the middle of the 200 by 100 panel, so the cake's 10, 20 ends at 110,
    // 70. The slider is not built although its options say "Panel", since the widget's own
    // "classname" decides; nor is the ghost, whose inner text names no atlas. "customProperty"
    // holds JSON inside a JSON string, so the backslashes are part of the text and the parser
    // needs them. No widget carries ActionTag 5; the cake's track finds it by name. Without
    // "unittime" a frame lasts 0.1 s: "serve" takes 25 * 0.1 = 2.5 s, while the one frame of
    // "spin" takes 0.5 s.
    static constexpr const char* kShop = R"({
      "widgetTree": {"classname": "Panel", "options": {"classname": "Panel", "width": 200, "height": 100}, "children": [
        {"classname": "ImageView", "options": {"classname": "ImageView", "name": "cake", "x": 10, "y": 20, "ZOrder": 4,
                                               "fileNameData": {"path": "red.png"}, "colorG": 7}},
        {"classname": "Slider", "options": {"classname": "Panel", "name": "slider"}},
        {"classname": "Button", "options": {"classname": "Button", "name": "buy", "normalData": {"path": "green.png"},
                                            "pressedData": {"path": "green.png"}, "text": "Buy", "fontName": ""}},
        {"classname": "Label", "options": {"classname": "Label", "name": "price", "text": "3", "fontSize": 19.8,
                                           "areaWidth": 100}},
        {"classname": "NVSpineView", "options": {"classname": "NVSpineView", "name": "puppet", "customProperty":
          "{\"JsonFile\": \"toy/puppet.json\", \"AtlasFile\": \"toy/puppet.atlas\", \"Animation\": \"lift\"}"}},
        {"classname": "NVSpineView", "options": {"classname": "NVSpineView", "name": "ghost",
                                                 "customProperty": "{\"JsonFile\": \"toy/puppet.json\"}"}},
        {"classname": "ScrollView", "options": {"classname": "ScrollView", "name": "column", "direction": 1}},
        {"classname": "PageView", "options": {"classname": "PageView", "name": "pages", "width": 50, "height": 50}}]},
      "animation": {"actionlist": [
        {"name": "serve", "actionnodelist": [{"name": "cake", "ActionTag": 5, "actionframelist": [
          {"frameid": 0}, {"frameid": 10, "positionx": 60, "opacity": 55},
          {"frameid": 25, "positionx": 160, "tweenType": 23}]}]},
        {"name": "spin", "loop": true, "unittime": 0.5, "actionnodelist": [{"name": "buy", "actionframelist": [
          {"frameid": 0}, {"frameid": 1, "rotation": 90, "tweenType": 28}]}]}]}})";

    // A base class constructor runs before the fields of a derived class are initialised, so
    // LayoutTest can load the room in a field initialiser and find the files already written.
    LayoutFixtures()
    {
        writeAsset("room.json", kRoom);
        writeAsset("clock.json", kClock);
        // The folder is part of the case: a test puts a picture sheet beside this file and names
        // it without a path, while "red.png" is still found at the top.
        writeAsset("old/shop.json", kShop);
        // The size matters: it gives the "ok" button at 100, 200 an area up to 120, 220, and it is
        // the row height from which the list's layout is worked out.
        writePicture("red.png", 20, 20, kRed);
        writePicture("green.png", 20, 20, kGreen);
        // The smaller size makes a swap measurable: the ball is 10 by 10 once the "FileData" key
        // at frame 35 has been played.
        writePicture("blue.png", 10, 10, kBlue);
        // Both the editor-only sprite and the list name this picture, and the preload test expects
        // to find it absent from the cache.
        writePicture("guide.png", 2, 2);
        writePicture("hand.png", 2, 2);
    }
};

} // namespace mirel
