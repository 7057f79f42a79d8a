#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/World.h"
#include "support/EngineFixture.h"

#include <functional>
#include <vector>

using namespace engine;

namespace {

class WhileAliveTest : public testing_support::EngineFixture {};

// Both write to the test's own record, which outlives them.
struct Base : Component {
    std::vector<int>* seen = nullptr;
    void Note(int value) { seen->push_back(value); }
};
struct Derived : Base {
    void Click() { seen->push_back(0); }
};

} // namespace

TEST_F(WhileAliveTest, AHandlerCallsItsObjectWhileItLivesAndNothingOnceItIsDestroyed) {
    std::vector<int> seen;
    auto* go = GameObject::Create("button");
    auto* owner = go->AddComponent<Derived>();
    owner->seen = &seen;
    std::function<void()> click = WhileAlive(owner, &Derived::Click);
    std::function<void(int)> note = WhileAlive(owner, &Base::Note); // a member of the base class
    click();
    note(7);
    EXPECT_EQ(seen, (std::vector<int>{0, 7}));

    World::Destroy(go);
    Step(); // the destruction runs at the end of the frame
    click();
    note(8);
    EXPECT_EQ(seen, (std::vector<int>{0, 7})) << "nothing is called once the object is gone";
}
