// Cross-check of the game's save-file codec against the runtime's own binary formatter.
// Its classes mirror the game's record classes (same full names, fields and types); every
// record class of the game has its class here, and a golden file of a class missing here
// fails the check.
// "write <dir>" writes one reference file per sample record; "read <dir>" reads every
// sample file in the folder and writes a dump of it beside it as <name>.dump.txt.
using System;
using System.Collections.Generic;
using System.IO;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

namespace Marvolt.Data {
    [Serializable]
    public class Data {
        [OnDeserializing]
        void OnDeserializingData(StreamingContext context) { Update(); }
        public virtual void Update() {}
    }
}

namespace Marvolt.Brickmoor.Checks {
    public enum Mood { Calm = 0, Happy = 1, Angry = 7 }

    [Serializable]
    public class Spot {
        public int x;
        public int y;
        public Spot() {}
        public Spot(int x, int y) { this.x = x; this.y = y; }
        public override string ToString() { return "[" + x + ", " + y + "]"; }
    }

    [Serializable]
    public class Piece : Marvolt.Data.Data {
        public uint Score;
        public string SpriteName;
        public double PopulationScore;
        public int _type;
        public int _level;
        public override string ToString() { return "Piece(" + Score + "," + SpriteName + "," + PopulationScore.ToString("R") + "," + _type + "," + _level + ")"; }
    }

    [Serializable]
    public class Sample : Marvolt.Data.Data {
        public bool Flag;
        public byte Small;
        public short Short;
        public int Count;
        public long Big;
        public float Ratio;
        public double Precise;
        public uint Unsigned;
        public ulong Huge;
        public string Name;
        public string Missing;
        public DateTime When;
        public Mood Mood;
        public List<int> Numbers;
        public List<string> Words;
        public List<Piece> Pieces;
        public Dictionary<Spot, Piece> Board;
        public Dictionary<string, int> Counts;
        public Dictionary<Mood, long> ByMood;
        public Piece Favourite;
        public int[] Array;
        public Piece[] PieceArray;
        public Queue<Piece> Waiting;
        public List<Mood> Moods;
        [NonSerialized] public int Transient;
    }

    [Serializable]
    public class Link : Marvolt.Data.Data {
        public int value;
        public Link next;
    }

    [Serializable]
    public class Shape : Marvolt.Data.Data {
        public int _totalCount;
        public string title;
    }

    [Serializable]
    public class Circle : Shape {
        public double radius;
    }

    [Serializable]
    public class Square : Shape {
        public List<int> sides;
    }

    [Serializable]
    public class Drawing : Marvolt.Data.Data {
        public List<Shape> shapes;
        public Shape main;
    }

    [Serializable]
    public class Flags {
        public List<bool> flags;
        public Queue<long> waiting;
        public string[] names;
        public Dictionary<Mood, List<int>> byMood;
        public List<int[]> grid;
        public List<DateTime> days;
    }

    [Serializable]
    public class Empty : Marvolt.Data.Data {
        public List<int> Numbers = new List<int>();
        public Dictionary<string, int> Counts = new Dictionary<string, int>();
        public string Name;
        public Piece Favourite;
    }
}

// The board's saved records. A position is a dictionary key compared by value.
[Serializable]
public class Index {
    public int x;
    public int y;
    public override bool Equals(object other) {
        var index = other as Index;
        return index != null && index.x == x && index.y == y;
    }
    public override int GetHashCode() { return x ^ y; }
}

[Serializable]
public class ContentData : Marvolt.Data.Data {
    public uint Score;
    public string SpriteName;
    public double PopulationScore;
    public int _type;
    public int _level;
}

[Serializable]
public class CellData : Marvolt.Data.Data {
    public Index index;
    public ContentData contentData;
}

[Serializable]
public class BoardData : Marvolt.Data.Data {
    public Dictionary<Index, ContentData> data;
    [NonSerialized] public List<CellData> _dataList;
}

[Serializable]
public class MatchingData : Marvolt.Data.Data {
    public CellData cellDataInstigator;
    public Dictionary<Index, ContentData> matchedCells;
}

[Serializable]
public class SessionData : Marvolt.Data.Data {
    public int steps;
    public int countVideoForUseUndo;
    public int countVideoForUseShuffle;
    public int countVideoForUseDestroy;
    public int countVideoForUseChange;
    public int sessionsPlayedCount;
}

[Serializable]
public class RepaintData : Marvolt.Data.Data {
    public Index Index;
    public string SpriteName;
}

public enum ProgressOperationType { Null = 0, Destroy = 1, Matching = 2, Shuffle = 3, Repaint = 4, Building24LevelDestroy = 5, Change = 6 }

// A saved step of the board and the step counters beside it.
[Serializable]
public class ProgressData : Marvolt.Data.Data {
    public BoardData BoardData;
    public ProgressOperationType Operation;
    public Dictionary<Index, ContentData> Pool;
    public Dictionary<Index, Index> ShuffleIndexes;
    public CellData Destroyed;
    public MatchingData MatchedData;
    public RepaintData RepaintData;
    public ulong Building24LevelScore;
    public int DestroysCount;
    public int StepSession;
}

[Serializable]
public class ProgressInfo : Marvolt.Data.Data {
    public int stepSession;
    [NonSerialized] public int stepLaunch;
    public int _repaintSteps;
}

// The store's saved records.
public enum ChestType { Envelope = 1, Box = 2, Gold = 3, Gift = 4, Legendary = 5, Subscription = 6, Tutorial = 7 }

[Serializable]
public class AdsChest {
    public int AdsCurrent;
    public int AdsTotal;
    public ChestType ChestType;
}

// The chests asked for and not yet wholly granted.
[Serializable]
public class PendingHeroCards {
    public HeroId Hero;
    public int Count;
}

[Serializable]
public class PendingChest {
    public int Id;
    public ChestType ChestType;
    public string Place;
    public bool HasContent;
    public int Coin;
    public int Crystal;
    public int Shuffle;
    public int Change;
    public int Destroy;
    public List<PendingHeroCards> Heroes;
}

[Serializable]
public class PendingChestsData : Marvolt.Data.Data {
    public int NextId;
    public List<PendingChest> Chests;
}

// The roulette's free spins and the slot a spin won and has not granted yet.
public enum RouletteRewardType { None = 0, LegendaryChest = 1, RareCards = 2, Hard = 3, Soft = 4, CommonCards = 5,
                                 Consumable = 6, JackPot = 7 }

[Serializable]
public class RouletteData : Marvolt.Data.Data {
    public DateTime LastTimeGiveReward;
    public int SpinForAdsCount;
    public bool IsRouletteTutorialComplete;
    public RouletteRewardType PendingRewardType;
    public int PendingRewardCount;
    public float PendingRewardChance;
    public string PendingSpinReason;
}

// The daily reward's calendar: the last claim and the day to claim next.
[Serializable]
public class DailyRewardData : Marvolt.Data.Data {
    public DateTime LastTimeGiveReward;
    public int CurrentDayIndex;
}

[Serializable]
public class StoreData : Marvolt.Data.Data {
    public Brickmoor.Consumable Destroy;
    public Brickmoor.Consumable Undo;
    public Brickmoor.Consumable Change;
    public Brickmoor.Consumable Shuffle;
    public Brickmoor.Consumable Coin;
    public Brickmoor.Consumable Crystal;
    public Queue<AdsChest> AdsChests;
}

// The heroes' saved records.
public enum HeroId { None = -1, Hero01 = 0, Hero02, Hero03, Hero04, Hero05, Hero06, Hero07, Hero08, Hero09, Hero10, Hero11,
                     Hero12, Hero13, Hero14, Hero15, Hero16, Hero17, Hero18, Hero19, Hero20, Hero21, Hero22 }
public enum HeroRarity { Common = 0, Rare = 1, Epic = 2 }
public enum HeroAvailable { False = 0, True = 1 }
public enum BonusHeroProperties { None = 0, Quella = 1, Medieval = 2, Modern = 3, Hitech = 4, Reset = 5 }
public enum HeroSkill { AddPersentToFinalScore = 0, AddConsumableUndo = 1, AddConsumableDestroy = 2, AddConsumableShuffle = 3,
                        TurnIntoBuild = 4, NearTileConvert = 5, AllTileConvert = 6, AddConsumableChange = 7 }

namespace Brickmoor {
    [Serializable]
    public class Consumable {
        public int valuePremium;
        public int valueBonus;
    }

    [Serializable]
    public class Reward : Marvolt.Data.Data {
        public int destroy;
        public int undo;
        public int shuffle;
        public int change;
    }
}

[Serializable]
public class HeroUpgradeLevelInfo : Marvolt.Data.Data {
    public int upgradeCost;
    public int cardsToUpgrade;
}

[Serializable]
public class Rarity : Marvolt.Data.Data {
    public int cardsToUnlock;
    public int levelsCount;
    public List<HeroUpgradeLevelInfo> heroUpgradesLevels;
}

[Serializable]
public class SkillLevelInfo : Marvolt.Data.Data {
    public int[] values;
}

[Serializable]
public class SkillInfo : Marvolt.Data.Data {
    public HeroSkill skillType;
    public List<SkillLevelInfo> skillLevels;
}

[Serializable]
public class HeroInfo : Marvolt.Data.Data {
    public HeroId heroId;
    public HeroRarity rarityType;
    public Rarity rarity;
    public HeroAvailable Available;
    public bool BonusHero;
    public BonusHeroProperties BonusProperties;
    public List<SkillInfo> heroSkills;
    public bool AdsHero;
    public int AdsUnlockCost;
    public List<int> AdsUpgradeCost;
}

[Serializable]
public class HeroCardsHolder : Marvolt.Data.Data {
    [NonSerialized] public Action Unlocked;
    public bool _isLocked;
    public bool _newCanUpgrade;
    public int _targetCardsCount;
    public int _availableCardsCount;
    public HeroId _heroId;
}

public enum CostType { Coins = 0, Cristals = 1 }

[Serializable]
public class SkillTypes : Marvolt.Data.Data {
    public HeroSkill skillType;
    public int[] values;
}

[Serializable]
public class HeroLevel : Marvolt.Data.Data {
    public int cost;
    public CostType costType;
    public List<SkillTypes> skills;
}

[Serializable]
public abstract class Skill : Marvolt.Data.Data {}

[Serializable]
public class ModifyScore : Skill { public int Percent; }

[Serializable]
public class AddUndo : Skill { public int undo; public Brickmoor.Reward reward; }

[Serializable]
public class AddDestroy : Skill { public int destroy; public Brickmoor.Reward reward; }

[Serializable]
public class AddShuffle : Skill { public int shuffle; public Brickmoor.Reward reward; }

[Serializable]
public class AddChange : Skill { public int Change; public Brickmoor.Reward Reward; }

[Serializable]
public class TurnIntoBuild : Skill { public int level; public int spawnProbability; }

[Serializable]
public class RepaintAround : Skill { public int spawnProbability; }

[Serializable]
public class RepaintAll : Skill { public int spawnProbability; }

[Serializable]
public class Hero : Marvolt.Data.Data {
    public HeroInfo HeroInfo;
    public HeroCardsHolder HeroCardsHolder;
    public int LevelIndex;
    public bool _isNew;
    public List<Skill> Skills;
}

[Serializable]
public class HeroesData : Marvolt.Data.Data {
    public List<HeroId> EquippedHeroes;
    public Dictionary<HeroId, Hero> Heroes;
    public Stack<HeroId> HeroesUnlocked;
    public bool AdsHeroesShowedAsNew;
}

// The tutorial's saved record (its queue of levels is never saved).
[Serializable]
public class TutorialData : Marvolt.Data.Data {
    public bool IsComplete;
    public bool IsGiftGiven;
    public bool IsFirstStartGameBeforeTutorials;
    public bool IsFirstCloseWindowBeforeTutorials;
    public bool IsTournamentComplete;
    public bool IsTournamentPositionUpComplete;
    public bool IsFirstMatchingHelpComplete;
    public bool SwipeCompleted;
    public bool ShuffleTutorialCompleted;
    public bool DestroyTutorialCompleted;
    public bool UndoTutorialCompleted;
    public bool ChangeTutorialCompleted;
    public bool IsEasyMissionCompleted;
    public int PositionUpCount;
    public int FirstMatchingStepsCount;
    public bool IsFirstOpen;
    public bool IsMovieTutorialCompleted;
    public bool TournamentDataCreated;
    public int TournamentFlag;
}

// The player settings' saved record.
[Serializable]
public class SettingsData : Marvolt.Data.Data {
    public bool MuteSound;
    public bool MuteMusic;
    public bool ShowDialog;
    public bool ShowDialogRateMe;
    public bool ShowMonologRewardForSteps;
    public bool ShowMonologRewardForHightLevel;
    public string LeaderboardUserId;
    public bool IsRewardedForLoginFacebook;
    public int NewGameCount;
    public bool IsNotificationDialogShowed;
    public bool IsNotificationSubscribe;
    public DateTime LastSubscriptionShowTime;
    public int GameCountToShowSubscription;
}

// The building upgrades' saved records.
[Serializable]
public class BuildData : Marvolt.Data.Data {
    public int Level;
    public int UpgradeLevel;
    public int Score;
    public int Soft;
    public int ViewedAdsCount;
    public int NeedAdsCount;
    public bool IsNew;
}

[Serializable]
public class BuildingsData : Marvolt.Data.Data {
    public List<BuildData> BuildingsList;
}

// The hero-card shop's record.
[Serializable]
public class StoreHeroesData : Marvolt.Data.Data {
    public List<HeroId> NowHeroes;
    public List<HeroId> PrevHeroes;
    public DateTime StartTimerTime;
    public List<HeroId> BoughtHeroes;
    public HeroId FreeHeroId;
    public int FreeHeroCardsCount;
    public bool IsFreeHeroAvailable;
}

// The reminders' consent.
[Serializable]
public class NotificationData : Marvolt.Data.Data {
    public bool CanShowNotification;
}

// Analytics' saved record.
[Serializable]
public class AnalyticsData : Marvolt.Data.Data {
    public int BestRank;
    public float BestScore;
    public int SessionNumber;
}

// The play statistics' saved record.
[Serializable]
public class StatisticsData : Marvolt.Data.Data {
    public DateTime LastVisit;
    public DateTime SubscriberLastGiveTime;
    public int _maxAge;
    public int _unlockedCharacters;
    public int _useUndoInOneGame;
    public int _useUndoTotal;
    public int _useShuffleInOneGame;
    public int _useShuffleTotal;
    public int _useDestroyInOneGame;
    public int _useDestroyTotal;
    public int _useChangeInOneGame;
    public int _useChangeTotal;
    public bool _usingDestroy;
    public int _startSessionsCount;
    public int _resetSessionsCount;
    public int _endSessionsCount;
    public List<int> _openAges;
    public List<int> _openLevels;
}

// The request layer's record: only the place and the country are saved.
[Serializable]
public class RestData : Marvolt.Data.Data {
    [NonSerialized] public string playerId;
    [NonSerialized] public bool IsVersionValid;
    [NonSerialized] public bool IsVersionChecked;
    [NonSerialized] public bool IsShowedVersionWarning;
    public float latitude;
    public float longitude;
    [NonSerialized] public bool IsLocationChecked;
    public string CountryCode;
    [NonSerialized] public bool isRemoteConfigDownloaded;
}

// The league's saved records (a row's update timer is never saved).
public enum LeagueType { None = 0, Bootcamp = 1, Quella = 2, Medieval = 3, Modern = 4, Hitech = 5, Ultimate = 6 }

[Serializable]
public class Heroes {
    public List<HeroId> HeroList;
    public bool PrestigePlayer;
}

[Serializable]
public class LeaderboardData {
    public string PhotoUrl;
    public LeagueType LeagueType;
    public uint Rank;
    public string UserId;
    public string DisplayedName;
    public Heroes Heroes;
    public bool IsBot;
    public int SuperBotsCoff;
    public bool IsSubscribed;
    public int _prestige;
    public int _nowScore;
    public int _score;
    public DateTime _startTimerTime;
    public int _maxScore;
    [NonSerialized] public object _timer;
}

[Serializable]
public class TournamentData : Marvolt.Data.Data {
    public string PlayerId;
    public long? TournamentId;
    public long? TournamentIdCompleted;
    public bool IsTournamentEnded;
    public DateTime StartTime;
    public List<int> CompletedTournamentPlaceList;
}

[Serializable]
public class RestLeaderBoardCache {
    public LeaderboardData PlayerToday;
    public List<LeaderboardData> Yesterday;
    public List<LeaderboardData> Today;
    public List<LeaderboardData> TodayResult;
    public TournamentData TodayTournament;
    public List<LeaderboardData> Users;
    public List<LeaderboardData> CachedUsers;
    public List<LeaderboardData> NewPlayers;
    public LeagueType PrevLeagueType;
    public int NotActiveBots;
    public int SuperBots;
    public List<int> IdList;
    public List<int> NotAuthorizeID;
}

// The missions' saved classes.
public enum TileColor { Green = 1, Yellow = 2, White = 3 }

namespace Missions {
    public enum Difficulty { Easy = 0, Normal = 1, Hard = 2 }

    [Serializable]
    public class Progress {
        public int ValueFrom;
        public int ValueCurrent;
        public int ValueDo;
    }

    // Its events are never saved (nor raised here).
#pragma warning disable 67
    [Serializable]
    public abstract class Mission {
        [field: NonSerialized] public event Action<Mission> Updated;
        [field: NonSerialized] public event Action<Mission> Completed;
        [field: NonSerialized] public event Action<Mission> Finished;
        public bool IsFinished { get; set; }
        public Progress Progress;
        public DateTime ChangingTime;
    }
#pragma warning restore 67

    [Serializable]
    public class HoldSteps : Mission { public int _totalCount; public int _currentCount; public Difficulty _difficulty; }

    [Serializable]
    public class MakeLevel : Mission { public int targetLevel; public int currentLevel; public Difficulty difficulty; }

    [Serializable]
    public class MatchTileCountWithType : Mission {
        public TileColor tileColor; public int targetCount; public int currentCount; public Difficulty difficulty;
    }

    [Serializable]
    public class DestroyCellCountOfLevel : Mission {
        public int _totalCount; public int _currentCount; public int _level; public Difficulty _difficulty;
    }

    [Serializable]
    public class UseUndo : Mission { public int _totalCount; public int _currentCount; public Difficulty _difficulty; }

    [Serializable]
    public class UseShuffle : Mission { public int _currentCount; public int _totalCount; public Difficulty _difficulty; }

    [Serializable]
    public class UseDestroy : Mission { public int _currentCount; public int _totalCount; public Difficulty _difficulty; }

    [Serializable]
    public class UseChange : Mission { public int _totalCount; public int _currentCount; public Difficulty _difficulty; }

#pragma warning disable 67
    [Serializable]
    public class MissionSpecialReward {
        [field: NonSerialized] public event Action RewardActive;
        [field: NonSerialized] public event Action RewardAvailable;
        [field: NonSerialized] public event Action RewardClaimed;
        [field: NonSerialized] public event Action<float> DurationTick;
        public ChestType ChestType;
        public bool IsActive { get; set; }
        public DateTime StartTimerTime;
    }

    [Serializable]
    public class MissionSpecial {
        [field: NonSerialized] public event Action<int, MissionSpecialReward> RewardActive;
        [field: NonSerialized] public event Action<int, MissionSpecialReward> RewardAvailable;
        [field: NonSerialized] public event Action<int, MissionSpecialReward> RewardClaimed;
        [field: NonSerialized] public event Action<int, float> DurationTick;
        public List<MissionSpecialReward> _rewards;
        public int _activeRewardIndex;
    }
#pragma warning restore 67

    [Serializable]
    public class MissionsPack {
        public List<Mission> _allEasy;
        public List<Mission> _allNormal;
        public List<Mission> _allHard;
        public List<Mission> _current;
        public bool _instagramSubscribeComplete;
        public bool _missionCollectAllBuildingsClaimed;
        public bool _missionUpgradeBuildToLevelClaimed;
        public bool _youtubeSubscribeComplete;
    }
}

// The special offers' saved classes, and the free gift's rewards kept among them.
public enum Pack { Crystals1 = 0, Crystals2 = 1, Crystals3 = 2, Crystals4 = 3, Crystals5 = 4, Crystals6 = 5, SpecialOffer1 = 6, SpecialOffer2 = 7, SpecialOffer3 = 8, SpecialOffer4 = 9, DestroyPack = 10, ShufflePack = 11, HandPack = 12, StarterPack = 13, Subscription = 14 }
public enum MovieRewardType { Destroy = 0, Shuffle = 1, Change = 2, Soft = 3, Hard = 4, GiftChest = 5, BoxChest = 6 }
public enum RewardRarity { Common = 0, Rare = 1 }

[Serializable]
public class MovieRewardElement {
    public MovieRewardType Type;
    public int Count;
    public RewardRarity RewardRarity;
}

namespace Marvolt.Brickmoor.StoreSystem.SpecialOffersSystem {
    public enum SpecialOfferPriceType { None = 0, RewardedVideo = 1, Crystals = 2, Currency = 3 }

#pragma warning disable 67
    [Serializable]
    public abstract class SpecialOffer {
        [field: NonSerialized] public event Action<SpecialOffer> Claimed;
        [field: NonSerialized] public event Action SpecialOfferContentIssued;
        public float Duration;
        public int _price;
        public Pack _bundleName;
        public SpecialOfferPriceType _priceType;
    }
#pragma warning restore 67

    [Serializable]
    public class TwoOffer : SpecialOffer {}
    [Serializable]
    public class LegendaryOffer : SpecialOffer { public int _hardCount; public int _legendaryCards; public int _coinsCount; public int _chestCount; public ChestType _chest; }
    [Serializable]
    public class EpicOffer : SpecialOffer { public int _hardCount; public int _rareCards; public int _coinsCount; public ChestType _chest; }
    [Serializable]
    public class OneChestAndHardWithCards : SpecialOffer { public int _hardCount; public int _rareCards; public int _legendaryCards; public ChestType _chest; }
    [Serializable]
    public class BonusOfferWithConsumables : SpecialOffer { public int _hardCount; public int _shuffleCount; public int _handCount; public int _destroyCount; }
    [Serializable]
    public class StartPackOneChestPlusSoft : SpecialOffer { public int _softCount; public ChestType _chest; }

    [Serializable]
    public class SpecialOffersPack {
        public DateTime StartTimeDelayFreeGift;
        public DateTime StartTimeDelayChangeFreeGift;
        public DateTime _endTimeDelayFreeGift;
        public DateTime _endTimeDelayChangeFreeGift;
        public bool _starterPackAvailable;
        public List<SpecialOffer> _offers;
        public List<SpecialOffer> _completedOffers;
        public SpecialOffer _current;
        public DateTime _startTime;
        public int _freeGiftClaimCount;
        public List<MovieRewardElement> _commonFreeGiftContent;
        public List<MovieRewardElement> _rareFreeGiftContent;
        public List<MovieRewardElement> _availableCommonFreeGiftContent;
        public List<MovieRewardElement> _availableRareFreeGiftContent;
        public List<MovieRewardElement> _currentMovieRewards;
        public List<SpecialOffer> _boughtSpecialOffers;
    }
}

// The advertising's saved record.
namespace Marvolt.Advertisement {
    [Serializable]
    public class AdvertisementData : Marvolt.Data.Data {
        public float SessionEndedCount;
        public bool IAPBought;
        public DateTime TimeLastInterstitial;
        public DateTime TimeStartGame;
    }
}

namespace NrbfCheck {
    using Marvolt.Brickmoor.Checks;

    static class Program {
        static Piece P(uint score, string sprite, double population, int type, int level) {
            return new Piece { Score = score, SpriteName = sprite, PopulationScore = population, _type = type, _level = level };
        }

        static Sample MakeSample() {
            var s = new Sample();
            s.Flag = true;
            s.Small = 200;
            s.Short = -12345;
            s.Count = -42;
            s.Big = -9000000000L;
            s.Ratio = 0.85f;
            s.Precise = 1.0 / 3.0;
            s.Unsigned = 4000000000u;
            s.Huge = 18000000000000000000UL;
            s.Name = "Brick \u00e9\u00e8 \u4e16";
            s.Missing = null;
            s.When = new DateTime(2026, 3, 1, 10, 0, 0, DateTimeKind.Utc);
            s.Mood = Mood.Angry;
            s.Numbers = new List<int> { 1, 2, 3, 5, 8 };
            s.Words = new List<string> { "alpha", null, "alpha", "" };
            var shared = P(72, "1.3", 1.5, 1, 10);
            s.Pieces = new List<Piece> { shared, P(3, "2.1", 0.25, 2, 2), null, shared };
            s.Board = new Dictionary<Spot, Piece>();
            for (int y = 0; y < 4; ++y)
                for (int x = 0; x < 4; ++x)
                    s.Board.Add(new Spot(x, y), (x + y) % 5 == 0 ? null : (x == 1 && y == 1 ? shared : P((uint)(x * 4 + y), (x + 1) + "." + (y + 1), x * 0.5, 1 + x % 3, 1 + y)));
            s.Counts = new Dictionary<string, int> { { "coins", 100 }, { "crystals", 5 } };
            s.ByMood = new Dictionary<Mood, long> { { Mood.Happy, 7L }, { Mood.Calm, -1L } };
            s.Favourite = shared;
            s.Array = new int[] { 9, -9 };
            s.PieceArray = new Piece[] { null, shared };
            s.Waiting = new Queue<Piece>();
            s.Waiting.Enqueue(P(1, "a", 0, 1, 1));
            s.Waiting.Enqueue(shared);
            s.Moods = new List<Mood> { Mood.Calm, Mood.Angry };
            s.Transient = 99;
            return s;
        }

        static Drawing MakeDrawing() {
            var c = new Circle { radius = 2.5, _totalCount = 3, title = "sun" };
            var q = new Square { sides = new List<int> { 1, 2, 3, 4 }, _totalCount = 4, title = "house" };
            return new Drawing { shapes = new List<Shape> { c, q, c }, main = q };
        }

        static Flags MakeFlags() {
            var f = new Flags();
            f.flags = new List<bool> { true, false, true, true };
            f.waiting = new Queue<long>();
            f.waiting.Enqueue(5);
            f.waiting.Enqueue(-6);
            f.waiting.Dequeue();
            f.waiting.Enqueue(7);
            f.names = new string[] { "a", "", "c" };
            f.byMood = new Dictionary<Mood, List<int>> { { Mood.Angry, new List<int> { 1, 2 } }, { Mood.Calm, new List<int>() } };
            f.grid = new List<int[]> { new int[] { 1, 2 }, new int[0] };
            f.days = new List<DateTime> { new DateTime(2026, 3, 1, 10, 0, 0, DateTimeKind.Local), new DateTime(1, 1, 1) };
            return f;
        }

        static string Dump(object o, Dictionary<object, int> seen, int depth) {
            if (o == null) return "null";
            if (o is string) return "\"" + o + "\"";
            if (o is float) return ((float)o).ToString("R");
            if (o is double) return ((double)o).ToString("R");
            if (o is DateTime) { var d = (DateTime)o; return d.Ticks + "/" + d.Kind; }
            var t = o.GetType();
            if (t.IsPrimitive || t.IsEnum) return o.ToString();
            if (!t.IsValueType) {
                int id;
                if (seen.TryGetValue(o, out id)) return "#" + id;
                seen[o] = seen.Count + 1;
            }
            string tag = t.IsValueType ? "" : "#" + seen[o] + ":";
            if (o is System.Collections.IDictionary) {
                var sb = new StringBuilder(tag + "{");
                foreach (System.Collections.DictionaryEntry e in (System.Collections.IDictionary)o)
                    sb.Append(Dump(e.Key, seen, depth + 1) + "=" + Dump(e.Value, seen, depth + 1) + ";");
                return sb + "}";
            }
            if (o is System.Collections.IEnumerable) {
                var sb = new StringBuilder(tag + "[");
                foreach (var e in (System.Collections.IEnumerable)o) sb.Append(Dump(e, seen, depth + 1) + ";");
                return sb + "]";
            }
            var fields = t.GetFields(System.Reflection.BindingFlags.Instance | System.Reflection.BindingFlags.Public);
            var b = new StringBuilder(tag + t.Name + "(");
            foreach (var f in fields) {
                if (f.IsNotSerialized) continue;
                b.Append(f.Name + "=" + Dump(f.GetValue(o), seen, depth + 1) + ",");
            }
            return b + ")";
        }

        static object Read(string path) {
            using (var stream = File.OpenRead(path)) return new BinaryFormatter().Deserialize(stream);
        }

        static void Write(object o, string path) {
            using (var stream = File.Create(path)) new BinaryFormatter().Serialize(stream, o);
        }

        static int Main(string[] args) {
            if (args.Length != 2) { Console.Error.WriteLine("usage: NrbfCheck write|read <folder>"); return 2; }
            string dir = args[1];
            if (args[0] == "write") {
                Directory.CreateDirectory(dir);
                Write(MakeSample(), Path.Combine(dir, "Sample.nrbf"));
                Write(new Empty(), Path.Combine(dir, "Empty.nrbf"));
                Write(MakeDrawing(), Path.Combine(dir, "Drawing.nrbf"));
                Write(MakeFlags(), Path.Combine(dir, "Flags.nrbf"));
                File.WriteAllText(Path.Combine(dir, "Flags.dump.txt"), Dump(MakeFlags(), new Dictionary<object, int>(), 0) + "\n");
                File.WriteAllText(Path.Combine(dir, "Drawing.dump.txt"), Dump(MakeDrawing(), new Dictionary<object, int>(), 0) + "\n");
                File.WriteAllText(Path.Combine(dir, "Sample.dump.txt"), Dump(MakeSample(), new Dictionary<object, int>(), 0) + "\n");
                File.WriteAllText(Path.Combine(dir, "Empty.dump.txt"), Dump(new Empty(), new Dictionary<object, int>(), 0) + "\n");
                return 0;
            }
            int failures = 0;
            foreach (var file in Directory.GetFiles(dir, "*.nrbf")) {
                try {
                    object o = Read(file);
                    File.WriteAllText(file + ".dump.txt", Dump(o, new Dictionary<object, int>(), 0) + "\n");
                } catch (SerializationException e) when (e.Message.StartsWith("Unable to load type")) {
                    Console.Error.WriteLine(Path.GetFileName(file) + ": no C# class of its record, add it above: " + e.Message);
                    failures++;
                } catch (Exception e) {
                    Console.Error.WriteLine(file + ": " + e.GetType().FullName + ": " + e.Message);
                    failures++;
                }
            }
            return failures == 0 ? 0 : 1;
        }
    }
}
