#pragma once
// The window frame over the scene's blur with the one-time offer and the member window
// built from their templates, for the tests of both windows.

#include "engine/Transform.h"
#include "foundation/Storage.h"
#include "store/MembershipPositive.h"
#include "store/OneTimeOfferWindow.h"
#include "store/Store.h"
#include "ui/FrameTestScene.h"
#include "ui/TouchItem.h"
#include "ui/WindowManager.h"

#include <chrono>
#include <memory>

namespace offer_test {

class OfferWindowsScene : public frame_test::FrameScene {
protected:
    void SetUp() override {
        FrameScene::SetUp();
        frame = MakeWindowFrame();
        offer = OneTimeOfferWindow::Build(nullptr)->GetComponent<OneTimeOfferWindow>();
        member = MembershipPositive::Build(nullptr)->GetComponent<MembershipPositive>();
        Step(2);
    }

    void OpenShown(WindowID id, std::shared_ptr<Marvolt::UI::ViewParam> param) {
        WindowManager::Open(id, std::move(param));
        Advance(1);
    }
    void TapItem(TouchItem* item) {
        const engine::Vector3 at = item->transform()->position();
        Tap({at.x, at.y});
    }
    // The store's record as saved, once the writer is done.
    static std::shared_ptr<StoreData> Saved() {
        EXPECT_TRUE(Marvolt::Storage::WaitForWrites(std::chrono::seconds(5)));
        return Marvolt::Storage::Load<StoreData>(Store::Instance().FileName());
    }

    Marvolt::UI::WindowContent* frame = nullptr;
    OneTimeOfferWindow* offer = nullptr;
    MembershipPositive* member = nullptr;
};

} // namespace offer_test
