#pragma once

#include "engine/base/Geometry.h"
#include "shell/GameSharedService.h"

#include <vector>

namespace eng {
class Node;
}

// Which click a button plays.
enum class OrnamentClick { Main, Sub };

// Where a picked item of a category goes.
struct OrnamentTarget {
    enum Kind {
        Background, // the item number is a background (1 to 20)
        Slot,       // a draggable decoration in decoration layer `slot`
        Member,     // the member scene handles the pick itself (jams)
    };
    Kind kind = Slot;
    int slot = 0;
    eng::Vec2 start; // where a new decoration appears, fractions of the box

    static OrnamentTarget background() { return {Background, 0, eng::Vec2()}; }
    static OrnamentTarget inSlot(int slot, eng::Vec2 start) { return {Slot, slot, start}; }
    static OrnamentTarget member() { return {Member, 0, eng::Vec2()}; }
};

// One tool button and the list it opens.
struct OrnamentCategory {
    const char* toolIcon = "";
    int cellCount = 0;
    const char* listIconFormat = ""; // numbered from 1
    const char* placedFormat = "";   // the decoration's picture, numbered like its cell
    OrnamentTarget target;
};

// What one decoration scene changes in the family's design.
struct OrnamentSceneMember {
    const char* sceneName = "";               // its own: the next scene is the one after it in its chain
    std::vector<OrnamentCategory> categories; // in the order of the tool buttons
    int toolTagBase = 1000;                   // tool button i carries toolTagBase + i
    int cellTagUnit = 10000;                  // category c's cells carry cellTagUnit × c + n
    OrnamentClick toolClick = OrnamentClick::Main;
    OrnamentClick cellClick = OrnamentClick::Main;
    bool undoShownOnToolPress = false;

    // The picture under everything, a child of the scene; none when null.
    const char* sceneBackground = nullptr;
    // What undo restores and next creates when no background was chosen;
    // null: background 1 of the list.
    const char* defaultBackground = nullptr;
    // Laid over a chosen background, gone on undo, handed on inside it.
    const char* backgroundOverlay = nullptr;
    // A strip at the foot of every background layer and of the scene's
    // own layer, 40 points below the box.
    const char* backgroundStrip = nullptr;

    eng::Vec2 nextAt{0.82f, 0.06f}, undoAt{0.12f, 0.06f}; // fractions of the box
    float nextSeconds = 0.3f;

    // The glass handed over by the previous scene (the family's default
    // drink): taken from drinkFrom, shown at drinkAt under the front
    // picture frontFormat numbered by frontIndex, handed on in drinkTo.
    eng::Node* GameSharedService::*drinkFrom = nullptr;
    eng::Node* GameSharedService::*drinkTo = nullptr;
    eng::Vec2 drinkAt{0.5f, 0.21f};
    const char* frontFormat = "zl_bz_bz_%d.png";
    int GameSharedService::*frontIndex = nullptr;
    bool startBubbles = false; // on entry
    bool stopBubbles = true;   // on leaving
};
