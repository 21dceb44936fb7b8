/*
 * Creates the one shared record of the player's choices on first request and puts the drink
 * choices back to fixed starting values.
 */
#include "shell/GameSharedService.h"

GameSharedService* GameSharedService::m_pInstance = nullptr;

GameSharedService* GameSharedService::getGameInstance() {
    // Created on first use and kept for the life of the process.
    if (!m_pInstance) m_pInstance = new GameSharedService();
    return m_pInstance;
}

void GameSharedService::resetForNewDrink() {
    creamContainerIndex = 0;
    creamFlavourIndex = 6;
    coffeeKind = 0;
    coffeeTemperature = 0;
    smoothieFlavour = 0;
    smoothieCupIndex = 0;
    colaGlassIndex = 6;
    juiceGlassIndex = 0;
    iceMouldIndex = 0;
    iceStickIndex = 0;
    // 0 equals none of the kDrink constants, so no drink kind is selected after a reset.
    drinkKind = 0;
    smoothieDrinkImage = nullptr;
    drinkImage = nullptr;
    juiceDrinkImage = nullptr;
}
