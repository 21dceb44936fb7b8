#pragma once

#include "engine/base/Geometry.h"

namespace eng {
class MenuItem;
}
class RVScrollView;

// The data source of a pop-up grid; the scene that opens the grid.
class RVScrollViewDelegate {
public:
    virtual ~RVScrollViewDelegate() = default;
    virtual int numberOfCellInScrollView(RVScrollView* view) = 0;
    // At least 1; smaller values are read as 1.
    virtual int numberOfCellInARow(RVScrollView* view) = 0;
    virtual eng::Size sizeOfCellInScrollView(RVScrollView* view) = 0;
    // The cell for index 0 … count − 1, tagged so the scene knows the pick;
    // null leaves its place empty.
    virtual eng::MenuItem* itemInScrollViewAtIndex(RVScrollView* view, int index) = 0;
};
