/*
 * Wraps one mentor text with its mood and callbacks as popup data and passes it to the popup
 * manager.
 */
#include "tutorials/flow/Monologs.h"

#include "localization/Texts.h"
#include "ui/MonologData.h"
#include "ui/PopupManager.h"
#include "ui/ViewParam.h"

#include <memory>
#include <utility>

namespace Marvolt::Brickmoor::Tutorials::Monologs {

void Show(const char* key, MentorEmotion emotion, bool tapArea, std::function<void()> onOpen,
          std::function<void()> onClose) {
    auto monolog =
        std::make_shared<Marvolt::UI::MonologData>(Marvolt::Localization::Texts::GetTextByKey(key), emotion);
    monolog->TouchAreaIsActive = tapArea;
    monolog->OnOpen = std::move(onOpen);
    // The exchange empties the shared function before calling it, so a second close, even one
    // raised from inside next, finds nothing to run. Without onClose, OnClose is left as it was.
    if (onClose) {
        // OnClose runs after every close of the monolog; the lesson goes on once.
        auto once = std::make_shared<std::function<void()>>(std::move(onClose));
        monolog->OnClose = [once] {
            if (auto next = std::exchange(*once, nullptr))
                next();
        };
    }
    PopupManager::Open(PopupID::Monolog, std::make_shared<Marvolt::UI::ViewParam>(monolog));
}

} // namespace Marvolt::Brickmoor::Tutorials::Monologs
