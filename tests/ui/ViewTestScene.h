#pragma once
// Views made for the tests, with a journal of their events, completions and parameter
// callbacks.

#include "engine/AnimationAnimator.h"
#include "engine/GameObject.h"
#include "support/EngineFixture.h"
#include "ui/View.h"
#include "ui/ViewParam.h"

#include <memory>
#include <string>
#include <vector>

namespace view_test {

class ViewScene : public testing_support::EngineFixture {
protected:
    // A view of type T on a new scene object; with an animator of the window controller when
    // animated. `setUp` runs on the component before the object wakes.
    template <class T, class SetUp> T* Make(const std::string& name, bool animated, SetUp setUp) {
        auto* go = engine::GameObject::Create(name, nullptr, false);
        if (animated)
            go->AddComponent<engine::Animator>()->controller = "WindowContent";
        auto* view = go->AddComponent<T>();
        setUp(view);
        go->SetActive(true);
        return view;
    }
    template <class T> T* Make(const std::string& name, bool animated = true) {
        return Make<T>(name, animated, [](T*) {});
    }

    void Record(Marvolt::UI::View* view) {
        view->Opening.Add([this] { journal.push_back("Opening"); });
        view->Opened.Add([this] { journal.push_back("Opened"); });
        view->Closing.Add([this] { journal.push_back("Closing"); });
        view->Closed.Add([this] { journal.push_back("Closed"); });
    }
    // Parameters whose four one-shot callbacks write "param.<name>".
    std::shared_ptr<Marvolt::UI::ViewParam> RecordedParam() {
        auto param = std::make_shared<Marvolt::UI::ViewParam>();
        param->Open = [this] {
            journal.push_back("param.Open");
        };
        param->Opened = [this] {
            journal.push_back("param.Opened");
        };
        param->Close = [this] {
            journal.push_back("param.Close");
        };
        param->Closed = [this] {
            journal.push_back("param.Closed");
        };
        return param;
    }
    // As a manager: its completion added before it opens or closes the view.
    void OpenAsManager(Marvolt::UI::View* view, std::shared_ptr<Marvolt::UI::ViewParam> param) {
        view->AddOnOpenComplete([this] { journal.push_back("complete.open"); });
        view->Open(std::move(param));
    }
    void CloseAsManager(Marvolt::UI::View* view) {
        view->AddOnCloseComplete([this] { journal.push_back("complete.close"); });
        view->Close();
    }
    std::vector<std::string> TakeJournal() {
        auto taken = journal;
        journal.clear();
        return taken;
    }

    std::vector<std::string> journal;
};

using Journal = std::vector<std::string>;

} // namespace view_test
