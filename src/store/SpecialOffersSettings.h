#pragma once
// Where the special offers keep their pack: a folder of their own in the data folder, named
// by the MD5 of "SpecialOffers", holding the file named by the MD5 of "SpecialOffersPack".
// The path is made on first use, which also makes the folder, and kept for the run.

#include <string>

namespace Marvolt::Brickmoor::StoreSystem::SpecialOffersSystem {

class Settings {
public:
    static const std::string& FilePath();
};

} // namespace Marvolt::Brickmoor::StoreSystem::SpecialOffersSystem
