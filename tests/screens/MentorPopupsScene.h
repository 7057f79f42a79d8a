#pragma once
// The popup frame with the mentor and the blur, and the pool knowing the mentor's popups by
// their ids' names, for the tests of the popups he speaks in.

#include "foundation/PoolObjects.h"
#include "screens/MentorPopups.h"
#include "ui/FrameTestScene.h"
#include "ui/PopupManager.h"
#include "ui/ViewParam.h"

#include <nlohmann/json.hpp>

#include <memory>

namespace mentor_test {

class MentorPopupsScene : public frame_test::FrameScene {
protected:
    void SetUp() override {
        FrameScene::SetUp();
        MentorPopups::Register();
        nlohmann::json pool = {{"objects", {{{"template", "ChestContentDescriptionItemView"}, {"count", 1}}}},
                               {"PopupList", {"Monolog", "MonologChestContent", "HighLevelOpened"}}};
        Marvolt::PoolObjects::SetInstance(Marvolt::PoolObjects::FromJson(pool));
        Marvolt::PoolObjects::Instance().Init(nullptr);
        frame = MakePopupFrame();
    }

    // Opens through the popup queue and waits until it has opened.
    template <class T = Marvolt::UI::Popup>
    T* OpenShown(PopupID id, std::shared_ptr<Marvolt::UI::ViewParam> param) {
        PopupManager::Open(id, std::move(param));
        Advance(1);
        return PopupManager::Get<T>(id);
    }

    Marvolt::UI::PopupContent* frame = nullptr;
};

} // namespace mentor_test
