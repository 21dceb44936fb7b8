#pragma once

#include "tests/choice/ChoiceFixture.h"

#include "decoration/family/OrnamentSceneBase.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Menu.h"
#include "shell/layout/RVBgLayer.h"

#include <string>

namespace decoration_test {

// The choice tests' stage (pictures without GL, one finger, no leaks) with
// the moves of a child decorating a drink.
class DecorationTest : public choice_test::ChoiceTest {
protected:
    static OrnamentSceneBase* decoration() {
        for (eng::Node* n : stage()->getChildren())
            if (auto* layer = dynamic_cast<OrnamentSceneBase*>(n)) return layer;
        return nullptr;
    }
    static RVUI::RVPopLayer* openList() {
        for (eng::Node* n : stage()->getChildren())
            if (auto* pop = dynamic_cast<RVUI::RVPopLayer*>(n)) return pop;
        return nullptr;
    }
    static eng::MenuItem* toolButton(OrnamentSceneBase* layer, int i) {
        for (eng::Node* n : layer->getToolMenu()->getChildren())
            if (n->getTag() == layer->getMember().toolTagBase + i) return static_cast<eng::MenuItem*>(n);
        return nullptr;
    }
    // Taps tool button i, as a finger would, and lets the list open.
    static void pressTool(OrnamentSceneBase* layer, int i) {
        eng::MenuItem* tool = toolButton(layer, i);
        ASSERT_NE(tool, nullptr);
        tap(centreOf(tool));
        seconds(0.4f);
    }
    // Picks the cell with this tag in the open list and lets it close.
    static void pick(int tag) {
        RVUI::RVPopLayer* pop = openList();
        ASSERT_NE(pop, nullptr) << "no list open";
        for (eng::MenuItem* cell : choice_test::cellsOf(choice_test::viewOf(pop)))
            if (cell->getTag() == tag) {
                cell->activate();
                seconds(0.4f);
                return;
            }
        FAIL() << "no cell " << tag;
    }
    static void pressTool(int i) { pressTool(decoration(), i); }
    static std::string pictureOf(const eng::Node* n) {
        if (!n) return "(none)";
        if (!n->shownImageName().empty()) return n->shownImageName();
        return n->getChildrenCount() ? n->getChildren().front()->shownImageName() : std::string();
    }
    static int childrenShowing(const eng::Node* parent, const std::string& picture) {
        int count = 0;
        for (eng::Node* n : parent->getChildren())
            if (n->shownImageName() == picture) ++count;
        return count;
    }
    static bool visibleTarget(const OrnamentSceneBase::OrnamentSlot& slot) {
        return slot.target && slot.target->isVisible();
    }
};

} // namespace decoration_test
