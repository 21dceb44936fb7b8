/*
 * Looks up a list position in a fixed table; position 5 reads drinks[4], the mix {1, 2}.
 */
#include "making/cola/ColaDrinks.h"

namespace ColaDrinks {

Drink atPosition(int position) {
    static const Drink drinks[kCount] = {
        {1, 0}, {2, 0}, {3, 0}, {4, 0}, {1, 2}, {1, 4}, {1, 3}, {2, 4}, {2, 3}, {4, 3},
    };
    if (position < 1 || position > kCount) return {};
    return drinks[position - 1];
}

} // namespace ColaDrinks
