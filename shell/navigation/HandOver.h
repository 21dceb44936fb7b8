#pragma once

#include <vector>

namespace eng {
class Node;
}

// What a scene gives the factory of the next one besides the shared state:
// a decoration scene's background and its two decoration layers, a
// flattened picture of decorated food and the ice pop's stick, the ice-pop
// mould, the juice number, the scoops of an ice cream.
// Each builder reads the fields its factory takes and ignores the rest.
// The nodes belong to the scene that is leaving; the new scene takes over
// the ones it keeps while it is built.
struct HandOver {
    eng::Node* background = nullptr;
    eng::Node* lower = nullptr; // decorations stamped below the drink's front
    eng::Node* upper = nullptr; // and above it
    eng::Node* food = nullptr;  // the flattened food picture (ice pop, ice cream)
    eng::Node* mould = nullptr; // the ice-pop mould sprite
    eng::Node* stick = nullptr; // the decorated ice pop's stick, never bitten
    unsigned juiceIndex = 0;    // the fruit, 0 = none handed over
    // The ice-cream balls, in the order they were dropped.
    std::vector<eng::Node*> scoops;
};
