#pragma once

#include "engine/base/Ref.h"

namespace eng {
class Node;
}

// The player's choices as they travel down a drink's chain of scenes, and
// the drink node while it is handed from one scene to the next. Lives for
// the process; nothing in it is saved.
class GameSharedService : public eng::Ref {
public:
    static GameSharedService* getGameInstance();

    // Back to the start of a new drink (the display scenes' home button).
    // Drops the drink references without releasing them; the opening and
    // music flags stay as they are.
    void resetForNewDrink();

    int creamContainerIndex = 0;
    int creamFlavourIndex = 6;
    int coffeeKind = 0;
    int coffeeTemperature = 0;
    int smoothieFlavour = 0;
    int smoothieCupIndex = 0;
    eng::Node* smoothieDrinkImage = nullptr; // not owned
    int colaGlassIndex = 0;
    eng::Node* drinkImage = nullptr; // not owned
    int juiceGlassIndex = 0;
    eng::Node* juiceDrinkImage = nullptr; // not owned
    int iceMouldIndex = 0;
    int iceStickIndex = 0;
    bool isFirstShow = true;
    bool isMusicOn = true;
    int drinkKind = 0;

    static constexpr int kDrinkCoffee = 800000;
    static constexpr int kDrinkCola = 800001;
    static constexpr int kDrinkJuice = 800002;
    static constexpr int kDrinkSmoothie = 800003;

    static GameSharedService* m_pInstance;

private:
    GameSharedService() = default;
};
