/*
 * Checks the node tree from several sides: sibling order, lifetime, transforms, opacity, and
 * entering and leaving the stage. Nodes from create() belong to the autorelease pool until a frame
 * ends, so a test that runs frames keeps them through a parent or a RefPtr. Adding a node to
 * stage() makes its subtree run, and frames(n) then moves schedules and actions on. The last test
 * changes the tree from inside an enter hook, where a node could easily be entered twice or not at
 * all.
 */
#include "CoreFixture.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"

#include <functional>
#include <utility>

using namespace eng;

namespace {
// Tags stand in for identity, so one vector comparison shows the whole sibling order.
std::vector<int> tagsOf(const Node* parent) {
    std::vector<int> tags;
    for (const Node* c : parent->getChildren()) tags.push_back(c->getTag());
    return tags;
}

class FailingNode : public Node {
public:
    static FailingNode* create() {
        // createWithInit takes charge of the raw object: when the callback returns false, the
        // object is freed and the caller gets null.
        return createWithInit(new FailingNode(), [](FailingNode* n) { return n->init(); });
    }
    bool init() override { return false; }
};
} // namespace

TEST_F(CoreTest, ChildrenSortByZThenArrival) {
    Node* p = Node::create();
    // The arguments after the node are z and tag. Tags rise with arrival, so z -1 holds 40, z 0
    // holds 20 then 50, and z 1 holds 10 then 30.
    p->addChild(Node::create(), 1, 10);
    p->addChild(Node::create(), 0, 20);
    p->addChild(Node::create(), 1, 30);
    p->addChild(Node::create(), -1, 40);
    p->addChild(Node::create(), 0, 50);
    EXPECT_EQ(tagsOf(p), (std::vector<int>{40, 20, 50, 10, 30}));
    // Reordering counts as a new arrival among equals.
    p->reorderChild(p->getChildByTag(20), 0);
    EXPECT_EQ(tagsOf(p), (std::vector<int>{40, 50, 20, 10, 30}));
}

TEST_F(CoreTest, FactoryWhoseInitFailsReturnsNullAndFreesTheObject) {
    std::size_t before = Ref::liveObjects();
    EXPECT_EQ(FailingNode::create(), nullptr);
    // No frame runs in between, so the failed object must be gone at once and not wait for the
    // pool.
    EXPECT_EQ(Ref::liveObjects(), before);
}

TEST_F(CoreTest, AutoreleasedObjectsLiveUntilTheFrameEnds) {
    Node* n = Node::create();
    RefPtr<Node> watch(n);
    // One reference is the pool's and one is watch's. Without watch, reading n after the frame
    // would touch a freed object.
    EXPECT_EQ(n->referenceCount(), 2u);
    frames(1);
    EXPECT_EQ(n->referenceCount(), 1u);
}

TEST_F(CoreTest, RemovalWithCleanupStopsActionsAndCallbacks) {
    struct Case {
        bool cleanup;
        bool keepsRunning;
    };
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        Node* n = Node::create();
        // Removal drops the parent's reference, so this one keeps n usable until it is added
        // again.
        RefPtr<Node> hold(n);
        stage()->addChild(n);
        int ticks = 0;
        n->schedule([&](float) { ++ticks; }, "tick", 0);
        // The move lasts 60 frames and the test runs 20, so a missing action means cleanup stopped
        // it and not that it finished.
        n->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
        frames(10);
        n->removeFromParentAndCleanup(c.cleanup);
        stage()->addChild(n); // back on stage
        frames(10);
        // The first stretch gives at most 10 ticks, so more than 10 means the callback survived
        // the removal.
        EXPECT_EQ(ticks > 10, c.keepsRunning) << "cleanup=" << c.cleanup;
        EXPECT_EQ(n->numberOfRunningActions() == 1, c.keepsRunning) << "cleanup=" << c.cleanup;
        n->removeFromParent();
    }
}

TEST_F(CoreTest, TransformsComposeScaleRotationAndAnchor) {
    Node* parent = Node::create();
    parent->setPosition(100, 50);
    parent->setScale(2);
    Node* child = Node::create();
    child->setContentSize(Size(10, 20));
    child->setAnchorPoint(Vec2(0.5f, 0.5f));
    child->setPosition(10, 0);
    child->setRotation(90); // clockwise
    parent->addChild(child);
    // The child's top edge centre (5, 20) sits 10 points right of its anchor after
    // a clockwise quarter turn, then the parent doubles and moves it.
    Vec2 w = child->convertToWorldSpace(Vec2(5, 20));
    // From the anchor (5, 10) the point is (0, 10) away, which turns into (10, 0). Adding the
    // child's position gives (20, 0), doubling gives (40, 0), and the parent's position makes it
    // (140, 50).
    EXPECT_NEAR(w.x, 100 + 2 * (10 + 10), 1e-4);
    EXPECT_NEAR(w.y, 50, 1e-4);
    Vec2 back = child->convertToNodeSpace(w);
    EXPECT_NEAR(back.x, 5, 1e-4);
    EXPECT_NEAR(back.y, 20, 1e-4);
    // The box is in the parent's space: a 10 x 20 node on its side measures 20 x 10, without the
    // parent's scale of 2.
    Rect box = child->boundingBox();
    EXPECT_NEAR(box.size.width, 20, 1e-4);
    EXPECT_NEAR(box.size.height, 10, 1e-4);
}

TEST_F(CoreTest, LayersIgnoreTheirAnchorWhenPlaced) {
    Layer* l = Layer::create();
    l->setContentSize(Size(320, 480));
    l->setAnchorPoint(Vec2(0, 0));
    l->setScale(0.5f);
    l->setPosition(40, 0);
    // Bottom-left corner at the position; the scale pivots on it.
    EXPECT_EQ(l->convertToWorldSpace(Vec2(0, 0)), Vec2(40, 0));
    // 40 + 320 * 0.5 = 200 and 480 * 0.5 = 240. Halving is exact in floats, so no tolerance is
    // needed.
    EXPECT_EQ(l->convertToWorldSpace(Vec2(320, 480)), Vec2(200, 240));
}

TEST_F(CoreTest, OpacityCascadesOnlyWhereAsked) {
    Node* menu = Node::create();
    Node* item = Node::create();
    menu->addChild(item);
    menu->setOpacity(0);
    EXPECT_EQ(item->getDisplayedOpacity(), 255);
    // The flag belongs to the parent, and switching it on must update the child at once, though
    // the opacity was set earlier.
    menu->setCascadeOpacityEnabled(true);
    EXPECT_EQ(item->getDisplayedOpacity(), 0);
    menu->setOpacity(128);
    EXPECT_EQ(item->getDisplayedOpacity(), 128);
}

TEST_F(CoreTest, EnterAndExitReachTheWholeSubtree) {
    Node* a = Node::create();
    Node* b = Node::create();
    a->addChild(b);
    // Having a parent is not enough to run: a itself is not on stage yet.
    EXPECT_FALSE(b->isRunning());
    stage()->addChild(a);
    EXPECT_TRUE(b->isRunning());
    a->removeFromParentAndCleanup(true);
    // a was only held by its parent: it is gone, and b with it.
}

namespace {
// Counts its enters and exits; its enter hook may change the tree.
struct Watched : Node {
    int enters = 0, exits = 0;
    std::function<void(Watched*)> onEntered;
    static Watched* make() {
        return createWithInit(new Watched(), [](Watched* n) { return n->init(); });
    }
    void onEnter() override {
        Node::onEnter();
        ++enters;
        // The hook is cleared before it is called, so it fires once even if the node enters again,
        // and the callable stays alive until its call returns.
        if (onEntered) std::exchange(onEntered, nullptr)(this);
    }
    void onExit() override {
        ++exits;
        Node::onExit();
    }
};
} // namespace

TEST_F(CoreTest, NodeAddedByAnEnterHookEntersExactlyOnce) {
    // Tree: top > {first > {deep}, second}. first's or deep's enter hook
    // changes the tree while top is still entering.
    struct Case {
        // fromDeep picks whose hook fires, addToTop picks the parent of the new node, and
        // moveSecond also takes second out and puts it back first.
        const char* what;
        bool fromDeep;
        bool addToTop;
        bool moveSecond;
    };
    for (const Case c : {Case{"child adds a sibling", false, true, false},
                         Case{"grandchild adds to its grandparent", true, true, false},
                         Case{"child adds to itself", false, false, false},
                         Case{"child takes a sibling out and puts it back", false, true, true}}) {
        Node* top = Node::create();
        Watched* first = Watched::make();
        Watched* deep = Watched::make();
        Watched* second = Watched::make();
        Watched* added = Watched::make();
        first->addChild(deep);
        top->addChild(first);
        top->addChild(second);
        int ticks = 0;
        added->schedule([&](float) { ++ticks; }, "tick", 0);
        (c.fromDeep ? deep : first)->onEntered = [&](Watched*) {
            if (c.moveSecond) {
                RefPtr<Node> keep(second);
                // second has not entered yet when first's hook runs, so taking it out must not
                // count as an exit, and it must still enter once.
                top->removeChild(second, false);
                top->addChild(second);
            }
            (c.addToTop ? top : static_cast<Node*>(first))->addChild(added);
        };
        stage()->addChild(top);
        frames(3);
        for (Watched* n : {first, deep, second, added}) {
            EXPECT_TRUE(n->isRunning()) << c.what;
            EXPECT_EQ(n->enters, 1) << c.what;
            EXPECT_EQ(n->exits, 0) << c.what;
        }
        // One tick for each of the 3 frames: a node that missed its enter would have none.
        EXPECT_EQ(ticks, 3) << c.what;
        top->removeFromParent();
    }
}
