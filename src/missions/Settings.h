#pragma once
// Where the missions keep their two files: a folder of their own in the data folder, named
// by the MD5 of "Missions", holding the pack (MD5 of "MissionsPack") and the free-chest
// track (MD5 of "MissionSpecial"). Each path is made on first use, which also makes the
// folder, and kept for the run.

#include <string>

namespace Missions {

class Settings {
public:
    static const std::string& missionDirectoryName();
    static const std::string& packFileName();
    static const std::string& specialFileName();

    static const std::string& PackFilePath();
    static const std::string& SpecialFilePath();
};

} // namespace Missions
