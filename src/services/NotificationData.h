#pragma once
// The player's consent to local reminders, as it is saved.

#include "foundation/Data.h"
#include "foundation/Nrbf.h"

class NotificationData : public Marvolt::Data::Data {
public:
    // Saved fields, in their saved order; false until the player agrees.
    bool CanShowNotification = false;

    NRBF_RECORD("NotificationData")
    template <class F> static void NrbfFields(F& f) {
        f("CanShowNotification", &NotificationData::CanShowNotification);
    }
};
