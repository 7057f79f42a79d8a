#pragma once
// The popups the mentor speaks in, as pool templates named like their ids: "Monolog",
// "MonologChestContent" and "HighLevelOpened", with the chest content's row
// ("ChestContentDescriptionItemView"). Register makes them known to the object pool; a
// second call changes nothing.

class MentorPopups {
public:
    static void Register();
};
