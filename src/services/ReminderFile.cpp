/*
 * Holds the planned reminders in memory and rewrites the whole JSON file after a change. The
 * constructor reads the file once; Schedule, Cancel and CancelAll then edit planned_ and call
 * Write. Reading is all or nothing: one bad entry makes the whole file count as damaged. writable_
 * is the guard between the two directions: Read clears it when a file that could not be taken over
 * is still in place, and Write then does nothing, while planning in memory goes on.
 */
#include "services/ReminderFile.h"

#include "engine/DurableFile.h"
#include "engine/Log.h"
#include "foundation/Storage.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <limits>

namespace Services {

namespace {

using Clock = std::chrono::system_clock;

// Drops fractions of a second, so a reminder read back after a relaunch falls on a whole second.
int64_t UnixSeconds(LocalNotificationService::DateTime time) {
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

// One reminder of the file, or nothing when the entry is not one.
std::optional<ReminderFile::Reminder> ReadEntry(const nlohmann::json& entry) {
    if (!entry.is_object())
        return std::nullopt;
    auto id = entry.find("id");
    auto due = entry.find("dueUnixSeconds");
    if (id == entry.end() || !id->is_number_integer() || due == entry.end() || !due->is_number_integer())
        return std::nullopt;
    // Taken as 64 bits so that the range is checked before the value is narrowed to the 32-bit id.
    const int64_t idValue = id->get<int64_t>();
    if (idValue < 1 || idValue > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    ReminderFile::Reminder r;
    r.id = static_cast<int32_t>(idValue);
    r.fireTime = LocalNotificationService::DateTime(std::chrono::seconds(due->get<int64_t>()));
    // The texts are optional: a missing key or a value that is no string leaves the field empty,
    // while a bad id or due time rejects the entry.
    auto text = [&](const char* key, std::string& into) {
        auto it = entry.find(key);
        if (it != entry.end() && it->is_string())
            into = it->get<std::string>();
    };
    text("channel", r.channel);
    text("title", r.title);
    text("text", r.text);
    return r;
}

} // namespace

// Ids start at 1, so a zero or negative first id is raised to it.
ReminderFile::ReminderFile(int32_t firstFreeId) { Read(std::max(firstFreeId, 1)); }

std::string ReminderFile::FilePath() {
    return (std::filesystem::path(Marvolt::Storage::MainDirectoryName()) / FileName).string();
}

std::string ReminderFile::FormatUtc(DateTime time) {
    // Floor rounds towards the past, which keeps the time of day positive before 1970 too: one
    // second before the epoch gives 1969-12-31 23:59:59.
    const auto day = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss clock{std::chrono::floor<std::chrono::seconds>(time - day)};
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d UTC", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

void ReminderFile::Read(int32_t firstFreeId) {
    // Set before anything can fail, so each early return leaves a usable next id.
    nextId_ = firstFreeId;
    const std::string path = FilePath();
    using Outcome = engine::DurableFile::ReadResult::Outcome;
    auto read = engine::DurableFile::Read(path, MaxFileBytes);
    // With no file yet, writable_ stays true and the first Write may create it.
    if (read.outcome == Outcome::Missing || read.outcome == Outcome::NoFolder)
        return;
    if (read.outcome == Outcome::Unreadable) {
        writable_ = false;
        engine::Log::Error("The reminders file " + path + " cannot be read (" + read.failure +
                           "): it is left as it is and not written in this run");
        return;
    }
    std::string why;
    nlohmann::json root;
    if (read.outcome == Outcome::TooLarge) {
        why = "it is larger than " + std::to_string(MaxFileBytes) + " bytes";
    } else {
        // With exceptions turned off, broken JSON gives a discarded value, which is no object and
        // so takes the damaged path below.
        root = nlohmann::json::parse(read.bytes.begin(), read.bytes.end(), nullptr, false);
        if (!root.is_object() || !root.contains("nextId") || !root["nextId"].is_number_integer() ||
            !root.contains("reminders") || !root["reminders"].is_array())
            why = "it holds no list of reminders";
    }
    if (why.empty()) {
        // Entries gather in a local list and reach planned_ only when every check has passed, so a
        // damaged file leaves nothing half loaded.
        std::vector<Reminder> planned;
        int64_t next = root["nextId"].get<int64_t>();
        for (const auto& entry : root["reminders"]) {
            auto reminder = ReadEntry(entry);
            if (!reminder) {
                why = "an entry is no reminder";
                break;
            }
            // Moves the next id past each id in use: a stored 3 with a reminder 7 gives 8. The sum
            // is made in 64 bits, as the largest 32-bit id plus one would overflow.
            next = std::max<int64_t>(next, int64_t{reminder->id} + 1);
            planned.push_back(*reminder);
        }
        if (why.empty() && (next < 1 || next > std::numeric_limits<int32_t>::max()))
            why = "its next id is out of range";
        if (why.empty()) {
            planned_ = std::move(planned);
            // The larger of the two wins: 5 from the file and 9 from the caller give 9.
            nextId_ = std::max(nextId_, static_cast<int32_t>(next));
            return;
        }
    }
    // If the damaged file cannot be moved away, writing is switched off, since the next Write
    // would replace its contents.
    try {
        const std::string aside = engine::DurableFile::SetAside(path);
        engine::Log::Warning("The reminders file " + path + " is damaged (" + why +
                             "); it was set aside as " + aside + " and nothing is planned now");
    } catch (const std::exception& e) {
        writable_ = false;
        engine::Log::Error("The reminders file " + path + " is damaged (" + why +
                           ") and cannot be set aside: " + e.what() + "; it is not written in this run");
    }
}

void ReminderFile::Write() const {
    if (!writable_)
        return;
    // "due" is there for a human reader; ReadEntry takes the time from "dueUnixSeconds" alone, so
    // editing "due" by hand changes nothing.
    nlohmann::json list = nlohmann::json::array();
    for (const Reminder& r : planned_)
        list.push_back({{"id", r.id},
                        {"channel", r.channel},
                        {"due", FormatUtc(r.fireTime)},
                        {"dueUnixSeconds", UnixSeconds(r.fireTime)},
                        {"title", r.title},
                        {"text", r.text}});
    const std::string text = nlohmann::json{{"nextId", nextId_}, {"reminders", list}}.dump(2) + "\n";
    Marvolt::Storage::SaveImage(std::vector<uint8_t>(text.begin(), text.end()), FilePath());
}

void ReminderFile::RegisterChannel(const std::string& id, const std::string& name, const std::string&) {
    engine::Log::Info("Reminder channel " + id + " (" + name + "): the desktop shows no reminder");
}

int32_t ReminderFile::Schedule(const std::string& channel, const std::string& title, const std::string& text,
                               DateTime fireTime) {
    const int32_t id = nextId_;
    // Goes back to 1 after the largest id, because overflowing a signed integer is undefined.
    nextId_ = nextId_ == std::numeric_limits<int32_t>::max() ? 1 : nextId_ + 1;
    planned_.push_back({id, channel, title, text, fireTime});
    engine::Log::Info("Reminder " + std::to_string(id) + " planned for " + FormatUtc(fireTime) + ": " + text);
    Write();
    return id;
}

void ReminderFile::Cancel(int32_t id) {
    // An unknown id, or one already cancelled, ends here with no log line and no write.
    auto gone = std::erase_if(planned_, [id](const Reminder& r) { return r.id == id; });
    if (gone == 0)
        return;
    engine::Log::Info("Reminder " + std::to_string(id) + " cancelled");
    Write();
}

// Writes even when nothing was planned. nextId_ is left as it is, so cancelling does not start the
// ids again.
void ReminderFile::CancelAll() {
    if (!planned_.empty())
        engine::Log::Info("Every planned reminder cancelled (" + std::to_string(planned_.size()) + ")");
    planned_.clear();
    Write();
}

// Answers before returning, so the caller must be ready for the callback inside its own call; an
// empty function is skipped.
void ReminderFile::RequestPermission(std::function<void(bool granted)> answer) {
    if (answer)
        answer(true);
}

} // namespace Services
