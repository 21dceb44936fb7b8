#pragma once

// What the owner of a glass of liquid hears as each phase ends.
class BeverageContainerSpriteDelegate {
public:
    virtual ~BeverageContainerSpriteDelegate() = default;
    // One-beverage fill complete.
    virtual void didAllBeverageFillInComplete() = 0;
    // Two-beverage mode: the first beverage reached half height.
    virtual void endToFirstBeverageFillIn() = 0;
    // Two-beverage mode: the second beverage finished.
    virtual void endToSecendBeverageFillIn() = 0;
    // The liquid was drunk below its empty level.
    virtual void endToDrinkBeverage() = 0;
    // The stop-for-half pause was reached (only the coffee cup listens).
    virtual void pauseToHalfCoffee() {}
};
