/*
 * Provides the fixture shared by the touch tests. SetUp makes the test camera a touch camera,
 * MakeItem builds pressable items, and Record connects an item's events to the journal. A test
 * records its items before feeding touches, then reads with Take and compares the text from Join.
 * Since all items write to the same journal, the order of events between items can be checked too.
 */
#pragma once
// A small touch scene for the tests: a touch camera over the board's world and items with box
// colliders whose events are written to one shared journal.

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Physics.h"
#include "engine/Rendering.h"
#include "engine/World.h"
#include "support/EngineFixture.h"
#include "ui/TouchCamera.h"
#include "ui/TouchItem.h"
#include "ui/TouchManager.h"

#include <string>
#include <vector>

namespace touch_test {

class TouchScene : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        // Has to run first, because TestCamera() is used on the next line.
        EngineFixture::SetUp();
        camera = TestCamera()->gameObject()->AddComponent<TouchCamera>();
    }

    TouchItem* MakeItem(const std::string& name, engine::Vector3 position,
                        engine::Transform* parent = nullptr, float size = 1.0f,
                        const char* layer = "Default") {
        // The object stays inactive until the layer, renderer and collider are in place, so the
        // item wakes up with all of them present.
        auto* go = engine::GameObject::Create(name, parent, false);
        // Set after parenting and as a world position, so a child's coordinates are not relative
        // to its parent.
        go->transform()->SetPosition(position);
        go->SetLayer(engine::LayerMask::NameToLayer(layer));
        go->AddComponent<engine::SpriteRenderer>();
        go->AddComponent<engine::BoxCollider>()->size = {size, size, 0.1f};
        auto* item = go->AddComponent<TouchItem>();
        go->SetActive(true);
        return item;
    }

    // Writes "<object>.<event>" for every event of the item.
    void Record(TouchItem* item) {
        // The name is copied here, so a later rename does not show in the journal.
        std::string n = item->gameObject()->name();
        // Makes a handler for the given event name. The handlers hold this fixture's pointer and
        // must not be called after it is gone.
        auto put = [this, n](const char* e) {
            return [this, n, e] {
                journal.push_back(n + "." + e);
            };
        };
        auto putItem = [this, n](const char* e) {
            return [this, n, e](TouchItem*) {
                journal.push_back(n + "." + e);
            };
        };
        item->OnDown.Add(put("OnDown"));
        item->OnDownInfo.Add([this, n](TouchInfo) { journal.push_back(n + ".OnDownInfo"); });
        item->OnDownUIItem.Add(putItem("OnDownUIItem"));
        item->OnUp.Add(put("OnUp"));
        item->OnUpUIItem.Add(putItem("OnUpUIItem"));
        item->OnClick.Add(put("OnClick"));
        item->OnClickUIItem.Add(putItem("OnClickUIItem"));
        item->OnRelease.Add(put("OnRelease"));
        item->OnReleaseUIItem.Add(putItem("OnReleaseUIItem"));
        item->OnReleaseInfo.Add([this, n](TouchInfo) { journal.push_back(n + ".OnReleaseInfo"); });
        item->OnMove.Add(putItem("OnMove"));
        item->StopMove.Add(put("StopMove"));
        item->OnHoverOver.Add(put("OnHoverOver"));
        item->OnHoverOut.Add(put("OnHoverOut"));
    }

    // The journal so far, then emptied.
    std::vector<std::string> Take() {
        // Reading consumes the journal: a second call straight after returns an empty list.
        auto out = journal;
        journal.clear();
        return out;
    }
    // Puts single spaces between entries, so {"a", "b"} gives "a b" and an empty list gives an
    // empty string.
    static std::string Join(const std::vector<std::string>& lines) {
        std::string out;
        for (auto& l : lines)
            out += (out.empty() ? "" : " ") + l;
        return out;
    }
    // Reports a move even when the position is unchanged, then runs one frame. The finger should
    // already be down from Press.
    void Hold(engine::Vector2 world, int finger = 0) {
        engine::Input::InjectTouch(finger, engine::TouchPhase::Moved, WorldToScreen(world));
        Step();
    }

    TouchCamera* camera = nullptr;
    // Subclasses may add their own lines, as the button tests do.
    std::vector<std::string> journal;
};

} // namespace touch_test
