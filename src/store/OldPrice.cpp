/*
 * Passes the old price straight to the label and keeps no copy, so a value set without a label is
 * lost.
 */
#include "store/OldPrice.h"

#include "text/Text.h"

std::string OldPrice::OldPriceValue() const { return _oldPrice ? _oldPrice->TextValue() : std::string(); }

void OldPrice::SetOldPriceValue(const std::string& value) {
    if (_oldPrice)
        _oldPrice->SetTextValue(value);
}
