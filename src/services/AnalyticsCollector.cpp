/*
 * Turns game events into named analytics reports. Handlers build key and value pairs and pass them
 * through Send to SendCustomEvent, which logs and records them, calls the two back ends and tells
 * the listeners; attribution events go through Attribution, which needs a token from a JSON asset.
 * Listening starts in two stages: Initialize hears loading and the tutorials, and the first
 * Loading_Complete adds the rest. Handlers are added under an owner pointer, so Unsubscribe can
 * remove them by owner. The last parameter list is kept in the shared _eventParam.
 */
#include "services/AnalyticsCollector.h"

#include "board/Board.h"
#include "board/GameOverEventArgs.h"
#include "board/NewGameStartingEventArgs.h"
#include "board/SessionController.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Ref.h"
#include "engine/Resettable.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "foundation/Application.h"
#include "foundation/Loading.h"
#include "foundation/StringExtensions.h"
#include "gameui/TournamentAnswers.h"
#include "localization/Settings.h"
#include "services/AnalyticsLog.h"
#include "services/AnalyticsScreenEvents.h"
#include "services/DevToDevAnalytics.h"
#include "services/GameService.h"
#include "services/HeroAnswers.h"
#include "services/SocialManager.h"
#include "services/StoreAnswers.h"
#include "services/YandexAnalytics.h"
#include "tutorials/Tutorial.h"
#include "tutorials/TutorialAnalytics.h"
#include "ui/MenuManager.h"
#include "ui/PopupManager.h"
#include "ui/SideMenuManager.h"
#include "ui/WindowManager.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>

namespace Services {

using Application = Marvolt::Brickmoor::App::Application;
using Marvolt::Brickmoor::Tutorials::Tutorial;

// The scene objects whose own events the collector hears, held weakly.
struct AnalyticsCollector::Subscriptions {
    // Filled by the first Loading_Complete if an application exists then. Unsubscribe has to test
    // it, since the application may be gone by that time.
    engine::Ref<Application> application;
    // Expires with the collector: the game-services account may outlive it or go first, so
    // its handler asks this rather than being removed.
    std::shared_ptr<int> life = std::make_shared<int>(0);
};

namespace {

// Rounds to the nearest hundredth: 1.236 becomes 123.6, then 124, then 1.24. The work is done in
// double and narrowed to float at the end.
float RoundedTo2(double seconds) { return static_cast<float>(std::round(seconds * 100.0) / 100.0); }

std::string OnOff(bool on) { return on ? "on" : "off"; }

std::string Text(int value) { return std::to_string(value); }

// "{0:00}:{1:00}" of a span's hours within the day and its minutes.
std::string HoursAndMinutes(int64_t totalSeconds) {
    // A negative span, as after a clock was set back, is shown as 00:00.
    if (totalSeconds < 0)
        totalSeconds = 0;
    char text[16];
    // Whole days are dropped and seconds are cut off. 93,784 seconds are 26 hours, 3 minutes and 4
    // seconds; 26 % 24 is 2, so the text is 02:03.
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(totalSeconds / 3600 % 24),
                  static_cast<int>(totalSeconds / 60 % 60));
    return text;
}

// Puts a bar between the parts and none before the first: coin and card give coin|card. An empty
// list gives an empty text.
std::string Joined(const std::vector<std::string>& parts) {
    std::string text;
    for (size_t i = 0; i < parts.size(); ++i)
        text += (i ? "|" : "") + parts[i];
    return text;
}

// Passes on the session controller's count as it stands; nothing here looks at the tutorial.
int GamesSinceTutorial() { return SessionController::Instance().SessionsPlayedCount(); }

bool AccountConnected() { return GameService::Service().IsConnected(); }

} // namespace

Marvolt::Event<const std::string&, const AnalyticsCollector::Params&>&
AnalyticsCollector::NewAnalyticsCreated() {
    static Marvolt::Event<const std::string&, const Params&> event;
    static bool registered = false;
    // The reset hook is registered together with the first use. The hook drops the listeners and
    // clears the flag, so the first call after a reset registers it again.
    if (!registered) {
        registered = true;
        engine::Resettable::Register([] {
            event.Clear();
            registered = false;
        });
    }
    return event;
}

// Makes the log and the listening state but no back end. Those wait for Initialize, which leaves
// time for SetBackEnds to supply others.
AnalyticsCollector::AnalyticsCollector()
    : log_(std::make_unique<AnalyticsLog>()), subscriptions_(std::make_unique<Subscriptions>()) {}

// The handlers hold a plain this pointer, so they have to be off the events before the object
// goes.
AnalyticsCollector::~AnalyticsCollector() { Unsubscribe(); }

void AnalyticsCollector::Unsubscribe() {
    using Marvolt::Brickmoor::Loading::Loading;
    // Two owners are cleared: this for the run's handlers, and the address of tutorialOwner_ for
    // the tutorial's. Both sets can sit on the same event, and the tutorial's can be removed
    // alone.
    for (const void* owner : {static_cast<const void*>(this), static_cast<const void*>(&tutorialOwner_)}) {
        Loading::Started().RemoveOwner(owner);
        Loading::Complete().RemoveOwner(owner);
        SessionController::NewDataCreated().RemoveOwner(owner);
        Marvolt::Brickmoor::Tutorials::TutorialAnalytics::TutorialStarted().RemoveOwner(owner);
        Marvolt::Brickmoor::Tutorials::TutorialAnalytics::TutorialStepComplete().RemoveOwner(owner);
        Marvolt::Brickmoor::Tutorials::TutorialAnalytics::SendTutorialTimeInfo().RemoveOwner(owner);
        SessionController::SessionStarted().RemoveOwner(owner);
        SessionController::StepComplete().RemoveOwner(owner);
        Board::GameFinished().RemoveOwner(owner);
        Board::NewGameStarting().RemoveOwner(owner);
        StoreAnswers::Current().UnsubscribeAnalytics(owner);
        HeroAnswers::Current().UnsubscribeAnalytics(owner);
        AnalyticsScreenEvents::Current().UnsubscribeMissions(owner);
        SideMenuManager::OnOpening().RemoveOwner(owner);
        PopupManager::OnOpen().RemoveOwner(owner);
        WindowManager::OnOpenWindow().RemoveOwner(owner);
        WindowManager::OnClose().RemoveOwner(owner);
        MenuManager::OnOpenMenu().RemoveOwner(owner);
        MenuManager::OnCloseMenu().RemoveOwner(owner);
        AnalyticsScreenEvents::Current().UnsubscribeChests(owner);
        Marvolt::Localization::Settings::ChangeLanguage().RemoveOwner(owner);
        AnalyticsScreenEvents::Current().Unsubscribe(owner);
    }
    // Nothing is to be removed when the application was never found or has already gone.
    if (Application* app = subscriptions_->application.get()) {
        app->Paused.RemoveOwner(this);
        app->Quit.RemoveOwner(this);
    }
    AnalyticsScreenEvents::Current().UnsubscribeTournament(this);
}

// Takes ownership of both back ends. Call it before Initialize, which fills only the empty slots
// and starts the first back end; one put in later is not started here.
void AnalyticsCollector::SetBackEnds(std::unique_ptr<DevToDevAnalytics> first,
                                     std::unique_ptr<BaseAnalytics> second) {
    DevToDevAnalytics_ = std::move(first);
    YandexAnalytics_ = std::move(second);
}

AnalyticsLog& AnalyticsCollector::Log() { return *log_; }

void AnalyticsCollector::Initialize() {
    if (initialized_)
        return;
    // Set before anything is added, so a second call cannot add the handlers again and double the
    // reports.
    initialized_ = true;
    if (!DevToDevAnalytics_)
        DevToDevAnalytics_ = std::make_unique<DevToDevAnalytics>(*log_);
    if (!YandexAnalytics_)
        YandexAnalytics_ = std::make_unique<YandexAnalytics>(*log_);
    Data();
    AtTheEdge(DevToDevAnalytics::Name, "Initialize", [this] { DevToDevAnalytics_->Initialize(); });
    using Marvolt::Brickmoor::Loading::Loading;
    // These handlers have to stand before loading begins, because Loading_Started takes the times
    // that the later durations are measured from.
    Loading::Started().Add([this] { Loading_Started(); }, this);
    Loading::Complete().Add([this] { Loading_Complete(); }, this);
    SessionController::NewDataCreated().Add([this] { Send("global_firsttime_launch"); }, this);
    // The tutorials report from the splash on (the intro comics open before loading).
    using Marvolt::Brickmoor::Tutorials::TutorialAnalytics;
    TutorialAnalytics::TutorialStarted().Add([this] { TutorialStarted(); }, this);
    TutorialAnalytics::TutorialStepComplete().Add([this](int step) { TutorialStepComplete(step); }, this);
    TutorialAnalytics::SendTutorialTimeInfo().Add(
        [this](const std::string& type) { SendTutorialTimeInfo(type); }, this);
}

// ---- Dispatch ---------------------------------------------------------------------------------

template <class F>
void AnalyticsCollector::AtTheEdge(const char* backEnd, const std::string& what, F&& call) {
    // Back-end calls run inside this guard. An exception is logged with the back end's name and
    // goes no further, so a failure in one back end neither keeps the other from being called nor
    // breaks the game code that raised the event. The second catch takes thrown objects that are
    // not std::exception.
    try {
        call();
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Analytics: ") + backEnd + " failed on " + what + ": " + error.what());
    } catch (...) {
        engine::Log::Error(std::string("Analytics: ") + backEnd + " failed on " + what);
    }
}

// The list replaces that of the previous report in _eventParam, and its address is passed on. The
// back ends therefore get a non-null pointer even when the list is empty.
void AnalyticsCollector::Send(const std::string& name, Params params) {
    _eventParam = std::move(params);
    SendCustomEvent(name, &_eventParam);
}

// Takes a report through four steps in order: log line, entry in sent_, both back ends, then the
// listeners. A null eventParams means a report without parameters; the back ends receive that null
// as it is.
void AnalyticsCollector::SendCustomEvent(const std::string& eventName, const Params* eventParams) {
    std::string line = "Analytics: " + eventName;
    if (eventParams)
        for (size_t i = 0; i < eventParams->size(); ++i)
            line += (i ? ", " : " ") + (*eventParams)[i].first + " = " + ToString((*eventParams)[i].second);
    engine::Log::Info(line);
    // Kept before the back ends run: what they are handed is what was reported.
    sent_.push_back({eventName, eventParams ? *eventParams : Params{}, false, eventParams != nullptr});
    // A slot may still be empty before Initialize; the report is then logged and recorded but does
    // not reach that back end.
    if (DevToDevAnalytics_)
        AtTheEdge(DevToDevAnalytics::Name, eventName,
                  [&] { DevToDevAnalytics_->SendCustomEvent(eventName, eventParams); });
    if (YandexAnalytics_)
        AtTheEdge(YandexAnalytics::Name, eventName,
                  [&] { YandexAnalytics_->SendCustomEvent(eventName, eventParams); });
    // The listeners take a reference, so a null list needs a real object in its place. One static
    // empty list serves all such reports.
    static const Params none;
    NewAnalyticsCreated().SafeInvoke(eventName, eventParams ? *eventParams : none);
}

// Follows SendCustomEvent with three differences: the back ends get their quit call, the log line
// leaves out the parameters, and NewAnalyticsCreated is not raised.
void AnalyticsCollector::SendQuitCustomEvent(const std::string& eventName, const Params* eventParams) {
    engine::Log::Info("Analytics: " + eventName + " (closing)");
    sent_.push_back({eventName, eventParams ? *eventParams : Params{}, false, eventParams != nullptr});
    if (DevToDevAnalytics_)
        AtTheEdge(DevToDevAnalytics::Name, eventName,
                  [&] { DevToDevAnalytics_->SendQuitCustomEvent(eventName, eventParams); });
    if (YandexAnalytics_)
        AtTheEdge(YandexAnalytics::Name, eventName,
                  [&] { YandexAnalytics_->SendQuitCustomEvent(eventName, eventParams); });
}

// Goes to the first back end alone, as LevelUp, CurrencyAccrual and SocialNetworkPost do. Nothing
// is logged or added to sent_ here.
void AnalyticsCollector::TutorialStep(int step) {
    if (DevToDevAnalytics_)
        AtTheEdge(DevToDevAnalytics::Name, "TutorialStep", [&] { DevToDevAnalytics_->TutorialStep(step); });
}

void AnalyticsCollector::LevelUp(int level, const std::map<std::string, int>& resources) {
    if (DevToDevAnalytics_)
        AtTheEdge(DevToDevAnalytics::Name, "LevelUp", [&] { DevToDevAnalytics_->LevelUp(level, resources); });
}

void AnalyticsCollector::CurrencyAccrual(int amount, const std::string& currencyName,
                                         AccrualType accrualType) {
    if (DevToDevAnalytics_)
        AtTheEdge(DevToDevAnalytics::Name, "CurrencyAccrual",
                  [&] { DevToDevAnalytics_->CurrencyAccrual(amount, currencyName, accrualType); });
}

void AnalyticsCollector::SocialNetworkPost(const std::string& reason) {
    if (DevToDevAnalytics_)
        AtTheEdge(DevToDevAnalytics::Name, "SocialNetworkPost",
                  [&] { DevToDevAnalytics_->SocialNetworkPost(reason); });
}

// ---- Attribution ------------------------------------------------------------------------------

std::optional<std::string> AnalyticsCollector::Token(const std::string& operation) {
    // The asset is read on the first lookup and kept. The empty map is put in place before the
    // load, so a missing or malformed asset is warned about once and not read again; later lookups
    // simply find nothing.
    if (!tokens_) {
        tokens_.emplace();
        auto json = engine::Resources::LoadJson(TokensAsset);
        if (!json || !json->is_object())
            engine::Log::Warning(std::string("The attribution tokens (") + TokensAsset +
                                 ") are missing or not an object; no attribution event is raised");
        else
            for (const auto& [name, token] : json->items()) {
                // An entry of the wrong type costs only its own operation; the other tokens stay
                // usable.
                if (token.is_string())
                    (*tokens_)[name] = token.get<std::string>();
                else
                    engine::Log::Warning("The attribution token of " + name + " is not a text; left out");
            }
    }
    auto it = tokens_->find(operation);
    if (it == tokens_->end())
        return std::nullopt;
    return it->second;
}

// Writes the event as one JSON line to the analytics log instead of calling the two back ends. The
// token, not the operation name, is what the line and sent_ carry, and NewAnalyticsCreated is not
// raised.
void AnalyticsCollector::Attribution(const std::string& operation,
                                     const std::vector<std::pair<std::string, std::string>>& callback) {
    auto token = Token(operation);
    // Returns before anything is recorded, so an operation without a token leaves no trace but the
    // warning.
    if (!token) {
        engine::Log::Warning("Attribution: no token for " + operation + "; the event is not raised");
        return;
    }
    Params params;
    nlohmann::ordered_json line{{"backend", "Attribution"}, {"token", *token}};
    // The callback object is made only when there are pairs to hold; a bare event's line has just
    // the back end and the token.
    if (!callback.empty())
        line["callback"] = nlohmann::ordered_json::object();
    for (const auto& [key, value] : callback) {
        params.emplace_back(key, value);
        line["callback"][key] = value;
    }
    std::string text = "Attribution: " + *token;
    for (size_t i = 0; i < params.size(); ++i)
        text += (i ? ", " : " ") + params[i].first + " = " + ToString(params[i].second);
    engine::Log::Info(text);
    // The true marks an attribution entry; ordinary reports store false there. The entry takes its
    // own copy of params, which is moved away further down.
    sent_.push_back({*token, params, true, !params.empty()});
    AtTheEdge("Attribution", operation, [&] { log_->Write(line); });
    // The keys go into the shared dictionary too; the next report clears them unsent.
    if (!params.empty())
        _eventParam = std::move(params);
}

// The names passed here and in the calls below are the keys looked up in the tokens asset.
// Renaming one needs the same change there, or the event stops with a warning.
void AnalyticsCollector::ITStart() { Attribution("ITStart", {}); }
void AnalyticsCollector::ITClick() { Attribution("ITClick", {}); }
void AnalyticsCollector::ITFinish() { Attribution("ITFinish", {}); }
void AnalyticsCollector::RVStart() { Attribution("RVStart", {}); }
void AnalyticsCollector::RVClick() { Attribution("RVClick", {}); }
void AnalyticsCollector::RVFinish(const std::string& placement) {
    Attribution("RVFinish", {{"placement", placement}});
}
void AnalyticsCollector::FBLogin() { Attribution("FBLogin", {}); }

void AnalyticsCollector::ProgressLevelUp(int level) {
    // Board_GameFinished leaves -1, meaning that no mark is known. The board's present maximum
    // then becomes the mark, so a level already reached is not raised again.
    if (_maxLevel == -1)
        if (Board* board = Board::Instance())
            _maxLevel = board->MaxLevel();
    // Only a new maximum passes. With a mark of 7, level 7 is dropped, while level 8 is raised and
    // becomes the mark, so a second building of level 8 sends nothing.
    if (level <= _maxLevel)
        return;
    _maxLevel = level;
    Attribution("ProgressLevelUp", {{"Level", Text(level)}});
}

void AnalyticsCollector::ProgressCharLevelUp(const std::string& characterName, int level) {
    Attribution("ProgressCharLevelUp", {{"character", characterName}, {"cha_level", Text(level)}});
}

// ---- Launch and the run's listening -----------------------------------------------------------

void AnalyticsCollector::Loading_Started() {
    // Two clocks are noted: the time manager's for the session length in GlobalSessionEnded, and
    // the device's for the loading time in Loading_Complete.
    _startLoadingTime = Marvolt::TimeManager::GetCurrentDateTime();
    startLoadingDeviceTime_ = engine::Clock::UtcNow();
    // Raised and saved before the report goes out, so the number sent is the one already stored.
    ++Data().SessionNumber;
    Save();
    Send("global_session_start", {{"session number", Data().SessionNumber}});
    if (DevToDevAnalytics_)
        AtTheEdge(DevToDevAnalytics::Name, "StartSession", [this] { DevToDevAnalytics_->StartSession(); });
}

void AnalyticsCollector::Loading_Complete() {
    // Guards against a second loading in the same run: the handlers are added the first time only,
    // while the loading time below is reported each time.
    if (!subscribed_) {
        subscribed_ = true;
        SessionController::SessionStarted().Add(
            [this](int count) { SessionController_SessionStarted(count); }, this);
        Board::GameFinished().Add([this](const GameOverEventArgs& args) { Board_GameFinished(args); }, this);
        // Pausing and quitting are heard only if the application exists at this point. The
        // reference is kept so that Unsubscribe can find it again.
        if (Application* app = Application::Instance()) {
            subscriptions_->application = engine::Ref<Application>(app);
            app->Paused.Add([this](bool status) { OnApplicationPaused(status); }, this);
            app->Quit.Add([this] { OnApplicationQuit(); }, this);
        }
        // The heroes' reports, then the store's: the wallet's report makes the store.
        HeroAnswers::Current().SubscribeAnalytics(*this);
        StoreAnswers::Current().SubscribeAnalytics(*this);
        Board::NewGameStarting().Add(
            [this](const NewGameStartingEventArgs& args) { Board_NewGameStarting(args); }, this);
        AnalyticsScreenEvents::Current().SubscribeLeague(*this);
        AnalyticsScreenEvents::Current().SubscribeMissions(*this);
        SideMenuManager::OnOpening().Add([this](SideMenuID id) { SideMenuManager_OnOpening(id); }, this);
        PopupManager::OnOpen().Add([this](PopupID id) { PopupManager_OnOpen(id); }, this);
        WindowManager::OnOpenWindow().Add([this](WindowID id) { WindowManager_OnOpenWindow(id); }, this);
        WindowManager::OnClose().Add([this](WindowID id) { WindowManager_OnClose(id); }, this);
        MenuManager::OnOpenMenu().Add([this](MenuID id) { MenuManager_OnOpenMenu(id); }, this);
        MenuManager::OnCloseMenu().Add([this](MenuID id) { MenuManager_OnCloseMenu(id); }, this);
        AnalyticsScreenEvents::Current().SubscribeChests(*this);
        Marvolt::Localization::Settings::ChangeLanguage().Add(
            [this](Marvolt::Localization::LanguageId language) { OnLanguageChanged(ToString(language)); },
            this);
        AnalyticsScreenEvents::Current().Subscribe(*this);
        AnalyticsScreenEvents::Current().SubscribePrestigeReset(*this);
        // The cast finds the event on the concrete Service. A game service of another class gives
        // null, and no achievements are heard.
        if (auto* account = dynamic_cast<Service*>(&GameService::Service())) {
            account->AchievementUnlocked.Add(
                [this, life = std::weak_ptr<int>(subscriptions_->life)](const std::string& name) {
                    // The handler holds only a weak pointer, so it does not keep the token alive.
                    // Once the collector has destroyed subscriptions_, the test fails before this
                    // is used.
                    if (!life.expired())
                        GameService_AchievementUnlocked(name);
                },
                this);
        }
        // During the tutorial both sets of handlers run, so one window can give two reports:
        // opening window 8 sends tournament_shown and onboarding_tournam_shown. A player past the
        // tutorial gets the first set alone.
        if (!Tutorial::IsCompleted())
            SubscribeTutorialHandlers();
    }
    // Both ends on the device clock: the network time may be learnt while loading runs.
    const double seconds =
        std::chrono::duration<double>(engine::Clock::UtcNow() - startLoadingDeviceTime_).count();
    Send("splash_loader_loading", {{"duration", RoundedTo2(seconds)}});
}

void AnalyticsCollector::SubscribeTutorialHandlers() {
    // Keeps the handlers from being added twice. UnsubscribeTutorialHandlers clears the flag, so
    // they could be added again afterwards.
    if (tutorialHandlers_)
        return;
    tutorialHandlers_ = true;
    const void* owner = &tutorialOwner_;
    // A move of the tutorial's game, or the first move after the tutorial's end, which ends
    // this listening.
    SessionController::StepComplete().Add(
        [this](int steps) {
            // The test is made at each move rather than once, because the tutorial may end between
            // two moves.
            if (!Tutorial::IsCompleted()) {
                OnTutorialGameStepComplete(steps);
                return;
            }
            // TutorialFinish removes the tutorial's handlers, this one among them, so the finish
            // is reported for one move only.
            TutorialFinish();
            SendTutorialTimeInfo("TutorialFinish");
        },
        owner);
    WindowManager::OnOpenWindow().Add([this](WindowID id) { OnTutorialWindowOpened(id); }, owner);
    WindowManager::OnClose().Add([this](WindowID id) { OnTutorialWindowClosed(id); }, owner);
    // Nothing of a popup is reported during the tutorial; the handler stands with the others.
    PopupManager::OnOpen().Add([](PopupID) {}, owner);
    Marvolt::Localization::Settings::ChangeLanguage().Add(
        [this](Marvolt::Localization::LanguageId language) { TutorialLanguageChanged(ToString(language)); },
        owner);
}

// Removes by the tutorial's owner, so the collector's ordinary window, popup and language handlers
// stay in place.
void AnalyticsCollector::UnsubscribeTutorialHandlers() {
    tutorialHandlers_ = false;
    const void* owner = &tutorialOwner_;
    SessionController::StepComplete().RemoveOwner(owner);
    WindowManager::OnOpenWindow().RemoveOwner(owner);
    WindowManager::OnClose().RemoveOwner(owner);
    PopupManager::OnOpen().RemoveOwner(owner);
    Marvolt::Localization::Settings::ChangeLanguage().RemoveOwner(owner);
}

// ---- Session and application ------------------------------------------------------------------

void AnalyticsCollector::SessionController_SessionStarted(int sessionPlayerCount) {
    _sessionStartedTime = Marvolt::TimeManager::GetCurrentDateTime();
    // Loading_Started sends the same event name with the launch number as a number and without a
    // gamecenter status, so the two can be told apart by their parameters.
    Send("global_session_start",
         {{"session number", Text(sessionPlayerCount)}, {"gamecenter status", OnOff(AccountConnected())}});
}

// Joins the top window's name and the opened popup. A window alone leaves a blank at the end of
// the text, a popup alone gives just its own name, and neither gives "empty".
std::string AnalyticsCollector::ScreenText() {
    std::string text;
    if (!WindowManager::IsStackEmpty())
        text = WindowManager::TopName() + " ";
    if (!PopupManager::IsQueueEmpty())
        text += ToString(PopupManager::Opened());
    return text.empty() ? "empty" : text;
}

void AnalyticsCollector::OnApplicationPaused(bool status) {
    // The event name is the same for both values; the status text, True or False, tells leaving
    // from coming back.
    Send("global_app_minimized", {{"status", std::string(status ? "True" : "False")},
                                  {"screen", ToString(SideMenuManager::Opened())},
                                  {"popup", ScreenText()}});
}

void AnalyticsCollector::GlobalSessionEnded() {
    // Measured from the start of loading on the time manager's clock. HoursAndMinutes drops whole
    // days, so a session of 25 hours is sent as 01:00.
    const auto span = Marvolt::TimeManager::GetCurrentDateTime() - _startLoadingTime;
    Params params{{"session duration",
                   HoursAndMinutes(std::chrono::duration_cast<std::chrono::seconds>(span).count())}};
    // Only a board that is there already: asking for one would make it.
    auto boards = engine::FindObjectsOfType<Board>();
    // Without a board the score is left out of the list, not sent as 0.
    if (!boards.empty())
        params.emplace_back("score count", boards.front()->Score());
    params.emplace_back("soft count", StoreAnswers::Current().Coins());
    params.emplace_back("hard count", StoreAnswers::Current().Crystals());
    Send("global_session_finish", std::move(params));
}

void AnalyticsCollector::OnApplicationQuit() {
    // The first back end's session is ended before the two last reports, the summary and the
    // closing event, are sent.
    if (DevToDevAnalytics_)
        AtTheEdge(DevToDevAnalytics::Name, "EndSession", [this] { DevToDevAnalytics_->EndSession(); });
    GlobalSessionEnded();
    // Filled by hand because Send would take the ordinary path; the closing event needs the back
    // ends' quit call.
    _eventParam = {{"reason", std::string("IDK")},
                   {"screen", ToString(SideMenuManager::Opened())},
                   {"popup", ScreenText()}};
    SendQuitCustomEvent("global_app_closed", &_eventParam);
}

void AnalyticsCollector::Board_NewGameStarting(const NewGameStartingEventArgs& eventArgs) {
    // The balances are turned into text here, while gmover_screen_shown sends them as numbers.
    // Changing the type of a key changes what the back ends receive under the same name.
    Send("global_newGameStarted", {{"current balance (hard)", Text(StoreAnswers::Current().Crystals())},
                                   {"current balance (soft)", Text(StoreAnswers::Current().Coins())},
                                   {"characters chosen", eventArgs.HeroesText()}});
}

void AnalyticsCollector::Board_GameFinished(const GameOverEventArgs& eventArgs) {
    // Forgets the level mark, so the next game's first ProgressLevelUp takes it from the board
    // again.
    _maxLevel = -1;
    Send("game_restart_success", {{"current max level", Text(eventArgs.MaxLevel)},
                                  {"steps", Text(eventArgs.Steps)},
                                  {"score", std::to_string(eventArgs.Scores)}});
    const float score = static_cast<float>(eventArgs.Scores);
    // Only a strictly higher score counts; an equal one sends no report and writes nothing.
    if (Data().BestScore < score) {
        // The best score's own default text: a whole number without decimals.
        char best[64];
        // Nine significant digits are enough to tell any two floats apart. 12345 is written as
        // 12345; from 1e9 on the format changes to an exponent, 1e+09. The old best has to be put
        // into text before it is overwritten below.
        std::snprintf(best, sizeof best, "%.9g", static_cast<double>(Data().BestScore));
        Params params{{"last best score", std::string(best)},
                      {"new best score", std::to_string(eventArgs.Scores)}};
        // Sent from a local list, so _eventParam keeps the parameters of game_restart_success.
        SendCustomEvent("new_best_score", &params);
        Data().BestScore = score;
        Save();
    }
}

void AnalyticsCollector::GlobalStepsComplete(int steps, int scores, int hard, int soft) {
    Send("global_steps_complete", {{"steps", steps}, {"scores", scores}, {"hard", hard}, {"soft", soft}});
}

// ---- Currencies, boosters and purchases -------------------------------------------------------

void AnalyticsCollector::Store_AnalyticsCoinsGain(int count, const std::string& reason,
                                                  AccrualType accrualType) {
    // This report and hard_gained share their keys; the currency is told by the event name alone.
    Send("soft_gained", {{"reason of gain", reason}, {"count", count}});
    CurrencyAccrual(StoreAnswers::Current().Coins(), "coin", accrualType);
}

void AnalyticsCollector::Store_AnalyticsCrystalsGain(int count, const std::string& reason,
                                                     AccrualType accrualType) {
    Send("hard_gained", {{"reason of gain", reason}, {"count", count}});
    CurrencyAccrual(StoreAnswers::Current().Crystals(), "hard", accrualType);
}

void AnalyticsCollector::GlobalSoftSpent(const std::string& itemType, int cost) {
    Send("soft_spent", {{"itemType", itemType}, {"cost", cost}});
}

void AnalyticsCollector::GlobalHardSpent(const std::string& itemType, int cost) {
    Send("hard_spent", {{"itemType", itemType}, {"cost", cost}});
}

void AnalyticsCollector::GlobalConvertationShowed() { Send("global_convertation_shown"); }

void AnalyticsCollector::GlobalConvertationUsed(int soft, int hard) {
    Send("global_convertation_used", {{"soft", soft}, {"hard", hard}});
}

void AnalyticsCollector::Store_AnalyticsProductBought(const std::string& itemName, int count, int cost,
                                                      const std::string& currency) {
    Send("global_item_purchased",
         {{"item name", itemName}, {"count", count}, {"cost", cost}, {"currency", currency}});
}

void AnalyticsCollector::Store_AnalyticsShuffleSpent() {
    // The place is read from the store when the report is made, so the store has to set it before
    // raising the spend. The destroy and change reports below rely on the same order.
    Send("shuffle_used",
         {{"session", Data().SessionNumber}, {"place", StoreAnswers::Current().LastPlaceOfUse()}});
}

void AnalyticsCollector::Store_AnalyticsDestroySpent() {
    Send("destroy_used",
         {{"session", Data().SessionNumber}, {"place", StoreAnswers::Current().LastPlaceOfUse()}});
}

void AnalyticsCollector::Store_AnalyticsChangeSpent() {
    // The change booster is called hand here and in gmover_screen_shown, but its gain is reported
    // as change_gained. Comparing gains with uses needs both names.
    Send("hand_used",
         {{"session", Data().SessionNumber}, {"place", StoreAnswers::Current().LastPlaceOfUse()}});
}

void AnalyticsCollector::Store_AnalyticsUndoSpent() {
    // Searches for a board that exists instead of asking for the instance, which would make one.
    // Without a board the level is sent as 0.
    auto boards = engine::FindObjectsOfType<Board>();
    Send("undo_undo_spent", {{"current max level", Text(boards.empty() ? 0 : boards.front()->MaxLevel())}});
}

void AnalyticsCollector::Store_AnalyticsShuffleGained(int count, const std::string& reason) {
    Send("shuffle_gained", {{"reason of gain", reason}, {"value", count}});
}

void AnalyticsCollector::Store_AnalyticsDestroyGained(int count, const std::string& reason) {
    Send("destroy_gained", {{"reason of gain", reason}, {"value", count}});
}

void AnalyticsCollector::Store_AnalyticsChangeGained(int count, const std::string& reason) {
    Send("change_gained", {{"reason of gain", reason}, {"value", count}});
}

void AnalyticsCollector::Store_AnalyticsUndoGained(int count, const std::string& reason) {
    // Differs from the three gains above: the reason goes under "items reason" and the value is
    // sent as text.
    Send("undo_undo_gained", {{"items reason", reason}, {"value", Text(count)}});
}

void AnalyticsCollector::Store_AddCard(HeroId hero, int count) {
    Send("card_collected", {{"name", ToString(hero)}, {"count", count}});
}

void AnalyticsCollector::SpecialOffers_Claimed(int itemIndex, int price, OfferPriceType priceType,
                                               int64_t secondsLeft) {
    // A price type outside the three listed is sent as unknown, so the report still goes out.
    const char* currency = priceType == OfferPriceType::RewardedVideo ? "rewarded video"
                           : priceType == OfferPriceType::Crystals    ? "hard"
                           : priceType == OfferPriceType::Currency    ? "currency"
                                                                      : "unknown";
    // The index counts from 0 and the name from 1: the first item is sent as specoffer1. A
    // remaining time of 7,260 seconds is sent as 02:01.
    Send("global_spoff_purchased", {{"item name", "specoffer" + Text(itemIndex + 1)},
                                    {"cost", Text(price)},
                                    {"currency", std::string(currency)},
                                    {"time to end", HoursAndMinutes(secondsLeft)}});
}

// ---- Game page, boosters and board ------------------------------------------------------------

void AnalyticsCollector::SideMenuManager_OnOpening(SideMenuID id) {
    // Matched by number, so the cases have to follow the values of SideMenuID. An id without a
    // case sends nothing.
    switch (static_cast<int>(id)) {
    case 1:
        Send("store_page_shown");
        break;
    case 2:
        Send("gmpage_screen_shown");
        break;
    case 3:
        Send("mission_page_shown");
        break;
    default:
        break;
    }
}

void AnalyticsCollector::PopupManager_OnOpen(PopupID id) {
    // Also matched by number. The four booster popups, 18 to 21, share one event and differ in its
    // type, while the additional chest's popup has an event of its own.
    switch (static_cast<int>(id)) {
    case 17:
        AdditionalChestPopupOpened();
        break;
    case 18:
        ConspopPopupShown("destroy");
        break;
    case 19:
        ConspopPopupShown("shuffle");
        break;
    case 20:
        ConspopPopupShown("hand");
        break;
    case 21:
        ConspopPopupShown("undo");
        break;
    default:
        break;
    }
}

void AnalyticsCollector::ConspopPopupShown(const std::string& consumableType) {
    Send("gmpage_bonus_popup_shown", {{"type", consumableType}});
}

void AnalyticsCollector::AdditionalChestPopupOpened() { Send("bonus_popup_shown"); }

void AnalyticsCollector::DialogExpended_CancelClicked(const std::string& type) {
    // Pairs with gmpage_bonus_popup_shown. A caller should pass the same type words, destroy,
    // shuffle, hand or undo, or the two reports cannot be matched.
    Send("gmpage_bonus_popup_canceled", {{"type", type}});
}

void AnalyticsCollector::AdditionalReward_Cancelled() {
    // The reason is fixed, as this handler is told nothing about how the popup was closed.
    Send("bonus_popup_closed", {{"reason", std::string("CanceledByUser")}});
}

void AnalyticsCollector::SubscribeOnAdditionalChest(const std::string& place) {
    // The place goes under the key type; this event has no key of its own for it.
    Send("global_social", {{"type", place}});
}

void AnalyticsCollector::GlobalChestOpened(const std::string& type, const std::string& place) {
    Send("global_chest_opened", {{"type", type}, {"place", place}});
}

void AnalyticsCollector::GamePageBoosterStart(const std::string& type) {
    Send("gmpage_booster_used", {{"type", type}});
}

void AnalyticsCollector::GamePageMentorDealerShowed(const std::string& type) {
    Send("gmpage_booster_shown", {{"type", type}});
}

void AnalyticsCollector::GamePageMentorDealerClicked(const std::string& type) {
    Send("gmpage_booster_pressed", {{"type", type}});
}

void AnalyticsCollector::DealerOnWindowClicked(const std::string& type) {
    Send("gmpage_dealerOnWindow_clicked", {{"type", type}});
}

void AnalyticsCollector::GamePageSpecialOfferWindowShowed(const std::string& type) {
    Send("gmpage_special_offer_shown", {{"type", type}});
}

void AnalyticsCollector::GamePageHighBuildingCreated(int level, uint64_t score) {
    // Level and score go out as numbers, not as the texts used in game_restart_success. The
    // session is the launch number, raised once per loading.
    Send("gmpage_bilding_created", {{"level", level}, {"score", score}, {"session", Data().SessionNumber}});
}

// ---- Game over and results --------------------------------------------------------------------

void AnalyticsCollector::GameOverPopupOpened() {
    // The stocks are read when the popup opens, so anything spent or gained afterwards is not in
    // this report.
    StoreAnswers& store = StoreAnswers::Current();
    Send("gmover_screen_shown", {{"shuffle", store.Shuffles()},
                                 {"destroy", store.Destroys()},
                                 {"hand", store.Changes()},
                                 {"soft", store.Coins()},
                                 {"hard", store.Crystals()}});
}

void AnalyticsCollector::GameOverPopupRetryClicked() { Send("gmover_retry_pressed"); }
void AnalyticsCollector::GameOverPopupContinueClicked() { Send("gmover_continue_pressed"); }
void AnalyticsCollector::GameOverPopupEaseDown() { Send("gmover_eye_down"); }
void AnalyticsCollector::GameOverPopupEaseUp() { Send("gmover_eye_up"); }

void AnalyticsCollector::GameOverWindowOpened(const std::string& reason, uint64_t score, int maxLevel,
                                              int maxLevelOnBoard) {
    // The two counters are independent: session is raised at each loading start, gameSession is
    // the session controller's count of games played. One launch with three games moves the second
    // by three and the first by one.
    Send("restart_gmover_popup_shown", {{"reason", reason},
                                        {"score", score},
                                        {"maxLvl", maxLevel},
                                        {"maxLvlOnBoard", maxLevelOnBoard},
                                        {"session", Data().SessionNumber},
                                        {"gameSession", GamesSinceTutorial()}});
}

void AnalyticsCollector::NewHighLevelBuildingWindowOpened(int level) {
    Send("restart_building_popup_shown", {{"level", level}});
}

void AnalyticsCollector::NewHighLevelBuildingShared(int level) {
    // The report goes to both back ends, the post after it only to the first. For level 9 its text
    // is "NewHighBuilding 9".
    Send("restart_building_popup_shared", {{"level", level}});
    SocialNetworkPost("NewHighBuilding " + Text(level));
}

void AnalyticsCollector::HeroUnlockPopupOpened(const std::string& hero) {
    Send("newhero_popup_shown", {{"hero_name", hero}});
}

void AnalyticsCollector::ShareHeroButtonClicked(const std::string& hero) {
    Send("newhero_share", {{"hero_name", hero}});
    // The post needs a reason in one text, so the hero's name is joined to a fixed word; in the
    // report it stays a value under its own key.
    SocialNetworkPost("NewHero " + hero);
}

// ---- Store screens and hero cards -------------------------------------------------------------

void AnalyticsCollector::StoreChestContentInfoShowed(ChestType type) {
    Send("store_chest_info_shown", {{"type", std::string(ChestTypeName(type))}});
}

void AnalyticsCollector::StoreFreeHeroCardCollected(const std::string& heroName, int count) {
    Send("store_rotation_free_card_collected", {{"name", heroName}, {"count", count}});
}

void AnalyticsCollector::StoreHeroCardBought(const std::string& heroName, int count, int cost) {
    Send("store_rotation_card_gained", {{"name", heroName}, {"count", count}, {"cost", cost}});
}

// ---- Missions ---------------------------------------------------------------------------------

namespace {

AnalyticsParams MissionParams(const MissionReport& mission) {
    static const char* const names[] = {"Easy", "Normal", "Hard"};
    const int difficulty = mission.Difficulty;
    // Difficulties 0, 1 and 2 give Easy, Normal and Hard. Any other value, such as -1 or 3, gives
    // Unknown instead of reading outside the table.
    return {{"difficulty", std::string(difficulty >= 0 && difficulty < 3 ? names[difficulty] : "Unknown")},
            {"type", mission.Type}};
}

} // namespace

void AnalyticsCollector::Missions_Granted(const MissionReport* mission) {
    // A null mission is allowed and means that no details are known; the event then goes out by
    // name alone.
    if (!mission)
        Send("mission_mission_granted");
    else
        Send("mission_mission_granted", MissionParams(*mission));
}

void AnalyticsCollector::Missions_Completed(const MissionReport& mission) {
    Send("mission_mission_finished", MissionParams(mission));
}

// The second argument is accepted but not reported, so the event has the same keys as the other
// mission reports.
void AnalyticsCollector::Missions_Claimed(const MissionReport& mission, int) {
    Send("mission_mission_reward_collected", MissionParams(mission));
}

void AnalyticsCollector::MissionChanged(const MissionReport& mission) {
    Send("mission_mission_skipped", MissionParams(mission));
}

void AnalyticsCollector::Missions_SpecialRewardAvailable(int index, ChestType reward) {
    // The index is reported from 1, so the first reward, index 0, is sent as 1. The claim report
    // counts the same way, which lets the two be matched.
    Send("mission_free_chest_available",
         {{"index", index + 1}, {"type", std::string(ChestTypeName(reward))}});
}

void AnalyticsCollector::Missions_SpecialRewardClaimed(int index, ChestType reward) {
    Send("mission_free_chest_collected",
         {{"index", index + 1}, {"type", std::string(ChestTypeName(reward))}});
}

// ---- Windows, heroes and buildings ------------------------------------------------------------

void AnalyticsCollector::WindowManager_OnOpenWindow(WindowID id) {
    // The numbers have to stay in step with WindowID. Windows without a case open without a
    // report, and an added window needs its own case here.
    switch (static_cast<int>(id)) {
    case 3:
        Send("hero_choose_shown");
        break;
    case 5:
        Send("hero_popup_shown");
        break;
    case 6:
        Send("rating_popup_shown");
        break;
    case 8:
        Send("tournament_shown");
        break;
    case 11:
        Send("buildings_popup_shown");
        break;
    case 12:
        Send("tournament_info_shown");
        break;
    case 15:
        Send("map_prestige_shown");
        break;
    case 16:
        Send("movie_popup_shown");
        break;
    case 25:
        Send("notification_popup_shown");
        break;
    default:
        break;
    }
}

void AnalyticsCollector::WindowManager_OnClose(WindowID id) {
    // Only windows 25 and 6 report their closing. The handler gets nothing but the id, so window 6
    // is sent as canceled however it was closed.
    if (static_cast<int>(id) == 25)
        Send("notification_popup_closed");
    else if (static_cast<int>(id) == 6)
        Send("rating_popup_canceled");
}

void AnalyticsCollector::HeroUpgraded(HeroId heroId) {
    HeroAnswers& heroes = HeroAnswers::Current();
    // Read once, so the report and the attribution event agree. They count differently: an index
    // of 4 is sent as upgrade_lvl 4 and as cha_level 5.
    const int level = heroes.LevelIndex(heroId);
    Send("hero_upgraded",
         {{"name", ToString(heroId)}, {"upgrade_lvl", level}, {"cost", heroes.UpgradeCost(heroId)}});
    ProgressCharLevelUp(ToString(heroId), level + 1);
}

void AnalyticsCollector::MovedToStoreFromHeroesWindow(const std::string& reason) {
    Send("hero_to_store", {{"reason", reason}});
}

void AnalyticsCollector::OnHeroEquipped(HeroId name) {
    Send("hero_heroEquipped", {{"name", ToString(name)}});
}

void AnalyticsCollector::OnHeroUnEquipped(HeroId name) {
    Send("hero_heroUnEquipped", {{"name", ToString(name)}});
}

void AnalyticsCollector::BuildingsUpgraded(int level, int newLevel) {
    // lvl is the level before the change and upgrade_lvl the new one; hero_upgraded uses
    // upgrade_lvl for a level index instead.
    Send("buildings_upgraded", {{"lvl", level}, {"upgrade_lvl", newLevel}});
}

void AnalyticsCollector::BuildingsDescriptionOpened() { Send("buildings_info_shown"); }

// ---- Tournament and league --------------------------------------------------------------------

void AnalyticsCollector::GlobalTournamentClaimed(uint32_t rank) {
    // The standing is taken once, so score, league and prestige in the report belong to the same
    // moment.
    const TournamentAnswers::Standing today = TournamentAnswers::Current().TodayStanding();
    // A score below the promotion score gives the type time, otherwise Immediate; ranks up to 6
    // win. The two are judged apart: 900 points of a needed 1,000 at rank 4 are sent as time and
    // win.
    Send("global_league_end",
         {{"type", std::string(today.Score < today.PromotionScore ? "time" : "Immediate")},
          {"result", std::string(rank > 6 ? "lose" : "win")},
          {"score", today.Score},
          {"position", rank},
          {"session", Data().SessionNumber},
          {"game session", GamesSinceTutorial()},
          {"league", today.League},
          {"prestige", today.Prestige},
          {"isSubscriber", std::string(today.Subscribed ? "True" : "False")}});
}

void AnalyticsCollector::OnPrestigeReseted() {
    Send("map_prestige_reset", {{"session", Data().SessionNumber}, {"gameSession", GamesSinceTutorial()}});
}

// Hashes the salt followed by the id, so the report carries a digest instead of the account id.
// The salt is kept in the preferences: the same id gives the same digest for as long as the salt
// stays, and another one after a new draw.
std::string AnalyticsCollector::HashedUserId(const std::string& id) {
    std::string salt = engine::PlayerPrefs::GetString(SaltPreference);
    // The length is the only test. A stored text of any other length is replaced, and that changes
    // all later digests.
    if (salt.size() != 32) {
        // Drawn once per install (a data wipe draws a new one): 128 bits as hex digits.
        static const char digits[] = "0123456789abcdef";
        salt.clear();
        // The index has to lie between 0 and 15, so this relies on Range leaving its upper end
        // out; digits[16] is the terminating zero and not a hex digit.
        for (int i = 0; i < 32; ++i)
            salt += digits[engine::Random::Range(0, 16)];
        engine::PlayerPrefs::SetString(SaltPreference, salt);
    }
    return Marvolt::StringExtensions::ToSHA256(salt + id);
}

void AnalyticsCollector::OnWeChatLoginSuccess(const UserInfoModel& userInfo) {
    // Only the hashed id goes into the list; the model's other fields are not read here.
    Params params{{"id", HashedUserId(userInfo.openid)}};
    _eventParam = std::move(params);
    SendCustomEventWithoutFacebook("tournament_wechat_login_success", &_eventParam);
    // Raises the attribution login event too. Its key is FBLogin although this login is a WeChat
    // one, so the token has to stand under that name.
    FBLogin();
}

void AnalyticsCollector::OnWeChatLoginFailed(const std::string& reason) {
    Send("tournament_wechat_login_failed", {{"reason", reason}});
}

// ---- Menus, settings and permissions ----------------------------------------------------------

void AnalyticsCollector::MenuManager_OnOpenMenu(MenuID id) {
    // Only menus 3 and 2 report their opening, each with its own event name.
    if (static_cast<int>(id) == 3)
        Send("map_shown");
    else if (static_cast<int>(id) == 2)
        Send("menu_shown");
}

void AnalyticsCollector::MenuManager_OnCloseMenu(MenuID id) {
    // Unlike the opening, the closing of any menu is reported, under one event with the menu's
    // name as its value.
    Send("menuManager_closeMenu", {{"menu", ToString(id)}});
}

void AnalyticsCollector::UIMain_SoundToggled(bool toggle) {
    // The action is the opposite of the argument: true is sent as off. Music and tips below do the
    // same, while the tutorial's sound and music reports send the argument as it is.
    Send("menu_sound_pressed", {{"action", OnOff(!toggle)}});
}
void AnalyticsCollector::UIMain_MusicToggled(bool toggle) {
    Send("menu_music_pressed", {{"action", OnOff(!toggle)}});
}
void AnalyticsCollector::UIMain_MentorToggled(bool toggle) {
    Send("menu_tips_pressed", {{"action", OnOff(!toggle)}});
}
void AnalyticsCollector::UIMain_AchievementButtonPressed() { Send("menu_achievements_shown"); }

void AnalyticsCollector::UIMain_ClearDataSuccess() {
    // The balances are read during this call, so the caller's order decides whether they date from
    // before or after the wipe. The session number here is the count of games played, not the
    // launch number.
    Send("settings_trash_success", {{"current balance (hard)", Text(StoreAnswers::Current().Crystals())},
                                    {"current balance (soft)", Text(StoreAnswers::Current().Coins())},
                                    {"session number", Text(GamesSinceTutorial())}});
}

void AnalyticsCollector::UIMain_LanguageButtonPressed() { Send("menu_lang_shown"); }

void AnalyticsCollector::OnLanguageChanged(const std::string& language) {
    Send("menu_lang_changed", {{"lang_name", language}});
}

void AnalyticsCollector::UILanguage_LanguageUnsupported(const std::string& language) {
    Send("menu_lang_unsupported", {{"lang_name", language}});
}

void AnalyticsCollector::TutorialWindowOpened() { Send("menu_tutorial_shown"); }
void AnalyticsCollector::UIRateMe_HighRated() { Send("rating_high_pressed"); }
void AnalyticsCollector::UIRateMe_LowRated() { Send("rating_low_pressed"); }
void AnalyticsCollector::NativeRateWindowShowed() { Send("native_ratePopup_showed"); }
void AnalyticsCollector::NotificatePositiveClicked() { Send("notification_popup_green_clicked"); }
void AnalyticsCollector::NotificateNegativeClicked() { Send("notification_popup_red_clicked"); }

void AnalyticsCollector::GameService_AchievementUnlocked(const std::string& achievementId) {
    Send("game_achievment_collect", {{"achievment name", achievementId}});
}

// ---- Rewards and guided flows -----------------------------------------------------------------

void AnalyticsCollector::DailyRewardPopupShown(const std::string& reason) {
    Send("daily_popup_shown", {{"reason", reason}});
}

void AnalyticsCollector::DailyRewardClaimed(int currentIndex, const std::vector<std::string>& type,
                                            const std::vector<int>& count) {
    // Types and counts are joined in their given order, so the first count belongs to the first
    // type: coin|card goes with 50|2. Nothing here checks that both lists have the same length.
    std::vector<std::string> counts;
    for (int c : count)
        counts.push_back(Text(c));
    Send("daily_reward_claimed",
         {{"type", Joined(type)}, {"count", Joined(counts)}, {"index", currentIndex}});
}

void AnalyticsCollector::RoulettePopupShown(const std::string& reason) {
    Send("roulette_popup_shown", {{"reason", reason}});
}

void AnalyticsCollector::RouletteRewardClaimed(const std::string& type, int count, float chance,
                                               const std::string& reason) {
    // The chance is sent as given, without rounding or scaling; the caller chooses its unit.
    Send("roulette_used", {{"reason", reason}, {"type", type}, {"count", count}, {"chance", chance}});
}

void AnalyticsCollector::MovieRewardClaimed(const std::string& type, int count, const std::string& rarity) {
    Send("movie_reward_claimed", {{"type", type}, {"count", count}, {"rarity", rarity}});
}

void AnalyticsCollector::PushEventStart(const std::string& pushId) {
    // The three push reports share the key pushId, which lets the start, the steps and the finish
    // of one flow be put together.
    Send("push_event_start", {{"pushId", pushId}});
}

void AnalyticsCollector::PushEventStep(const std::string& pushId, int step) {
    Send("push_event_step", {{"pushId", pushId}, {"step", step}});
}

void AnalyticsCollector::PushEventFinish(const std::string& pushId) {
    Send("push_event_finish", {{"pushId", pushId}});
}

// ---- Advertising ------------------------------------------------------------------------------

void AnalyticsCollector::GlobalAdsInterstitialShown() {
    // The one report that goes with an empty dictionary rather than none.
    Send("global_ads_interstitial", Params{});
}

void AnalyticsCollector::GlobalAdsVideoRewardSuccess(const std::string& itemType) {
    // The item type is the only link to the dismiss report below, so callers should name a
    // placement alike in both.
    Send("global_ads_videoreward_success", {{"item type", itemType}});
}

void AnalyticsCollector::GlobalAdsVideoRewardDismiss(const std::string& itemType, const std::string& reason) {
    Send("global_ads_videoreward_dismiss", {{"item type", itemType}, {"reason", reason}});
}

// ---- Onboarding -------------------------------------------------------------------------------

void AnalyticsCollector::TutorialStarted() {
    Send("onboarding_tutorial_start");
    // The start is sent to the step counter as -1 and the finish as -2, which keeps both apart
    // from steps numbered from 0 up.
    TutorialStep(-1);
}

void AnalyticsCollector::TutorialStepComplete(int step) {
    Send("onboarding_tutorial_step", {{"step_number", step}});
    TutorialStep(step);
}

void AnalyticsCollector::TutorialFinish() {
    // Listening ends before the finish is reported, so no tutorial report of a move or a window
    // can follow it from these handlers.
    UnsubscribeTutorialHandlers();
    Send("onboarding_tutorial_finish");
    TutorialStep(-2);
}

void AnalyticsCollector::OnTutorialGameStepComplete(int steps) {
    auto boards = engine::FindObjectsOfType<Board>();
    // uint64_t{0} gives both branches the same type, so the score is stored alike with and without
    // a board.
    Send("onboarding_game_step",
         {{"number", steps}, {"score", boards.empty() ? uint64_t{0} : boards.front()->Score()}});
}

void AnalyticsCollector::OnTutorialWindowOpened(WindowID windowId) {
    // Four windows have a report of their own, and 13 is passed over on purpose by an empty case.
    // Any other window is reported by name, so a window newly opened during the tutorial shows up
    // without a change here.
    switch (static_cast<int>(windowId)) {
    case 8:
        Send("onboarding_tournam_shown");
        break;
    case 12:
        Send("onboarding_tournam_info_shown");
        break;
    case 14:
        Send("onboarding_menu_shown");
        break;
    case 25:
        Send("onboarding_notification_shown");
        break;
    case 13:
        break;
    default:
        TutorialNotSpectatedWindowOpened(ToString(windowId));
        break;
    }
}

void AnalyticsCollector::TutorialNotSpectatedWindowOpened(const std::string& name) {
    Send("onboarding_notSpectatedWindowOpened", {{"window", name}});
}

void AnalyticsCollector::OnTutorialWindowClosed(WindowID windowId) {
    // Has no counterpart to the opening's catch-all: closing a window that is not listed sends
    // nothing, even though its opening was reported.
    switch (static_cast<int>(windowId)) {
    case 8:
        Send("onboarding_tournam_closed");
        break;
    case 12:
        Send("onboarding_tournam_info_closed");
        break;
    case 14:
        Send("onboarding_menu_closed");
        break;
    case 25:
        Send("onboarding_notification_closed");
        break;
    default:
        break;
    }
}

void AnalyticsCollector::TutorialSoundChanged(bool toggle) {
    Send("onboarding_menu_sound", {{"action", OnOff(toggle)}});
}
void AnalyticsCollector::TutorialMusicChanged(bool toggle) {
    Send("onboarding_menu_music", {{"action", OnOff(toggle)}});
}

void AnalyticsCollector::TutorialLanguageChanged(const std::string& language) {
    // The ordinary handler hears the same change during the tutorial, so menu_lang_changed goes
    // out as well, with the language under lang_name instead of language.
    Send("onboarding_menu_language", {{"language", language}});
}

void AnalyticsCollector::TutorialNotificateMePositive() { Send("onboarding_notification_green_clicked"); }
void AnalyticsCollector::TutorialNotificateMeNegative() { Send("onboarding_notification_red_clicked"); }

void AnalyticsCollector::SendTutorialTimeInfo(const std::string& type) {
    // Reports the time since the start and the gap since the previous call. With the last mark at
    // 10.5 and the clock at 14.25, it sends 14.25 and 3.75.
    const double t = engine::Time::realtimeSinceStartup();
    Send("tutorial_analytics_with_time", {{"type", type},
                                          {"time", RoundedTo2(t)},
                                          {"timeAfterLastAction", RoundedTo2(t - _lastCheckedActionTime)}});
    // The clock is read anew instead of reusing t, so the time spent on sending is not counted in
    // the next gap.
    _lastCheckedActionTime = static_cast<float>(engine::Time::realtimeSinceStartup());
}

// ---- Reports nothing in the game triggers -----------------------------------------------------

void AnalyticsCollector::DeepLinkOpened(const std::string& deepLink) {
    Send("open_with_deepLink", {{"deepLink", deepLink}});
}

void AnalyticsCollector::UIMain_FacebookButtonPressed() { Send("settings_fbreg_pressed"); }

void AnalyticsCollector::UIMain_GameCenterButtonPressed() {
    // The position is the account's state when the button is pressed: on while connected.
    Send("settings_gamecenter_pressed", {{"switch position", OnOff(AccountConnected())}});
}

// ---- Membership windows -----------------------------------------------------------------------

namespace {

// Seconds from a window's opening to now, to two decimals.
float SecondsSince(Marvolt::TimeManager::DateTime openTime) {
    // openTime has to come from the time manager too; a device time would mix two clocks and give
    // a wrong duration.
    return RoundedTo2(
        std::chrono::duration<double>(Marvolt::TimeManager::GetCurrentDateTime() - openTime).count());
}

} // namespace

void AnalyticsCollector::OnSubscriptionWindowShowed(const std::string& reason, WindowID windowId) {
    // The reason is sent only with the opening. The closing report carries the window's name and
    // the time, so the window is what links the two.
    Send("sub_view_shown", {{"reason", reason}, {"window", ToString(windowId)}});
}

void AnalyticsCollector::OnSubscriptionWindowClosed(WindowID windowId,
                                                    Marvolt::TimeManager::DateTime openTime) {
    Send("sub_view_closed", {{"window", ToString(windowId)}, {"time", SecondsSince(openTime)}});
}

void AnalyticsCollector::ApplicationPausedOnSubscriptionWindow(WindowID windowId, bool paused,
                                                               Marvolt::TimeManager::DateTime openTime,
                                                               bool closeShown) {
    // Sent for leaving and for coming back, told apart by paused. The time runs on from the
    // opening and paused spans are not taken out, so the value on return includes the time away.
    Send("sub_view_app_minimized", {{"window", ToString(windowId)},
                                    {"paused", paused},
                                    {"time", SecondsSince(openTime)},
                                    {"close", closeShown}});
}

void AnalyticsCollector::ApplicationClosedOnSubscriptionWindow(WindowID windowId,
                                                               Marvolt::TimeManager::DateTime openTime,
                                                               bool closeShown) {
    // Takes the ordinary path through Send, so the listeners of NewAnalyticsCreated hear it,
    // unlike global_app_closed.
    Send("sub_view_app_closed",
         {{"window", ToString(windowId)}, {"time", SecondsSince(openTime)}, {"close", closeShown}});
}

} // namespace Services
