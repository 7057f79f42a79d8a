// The save-file codec: values, order and sharing survive a round trip, the runtime's own
// files are read, and what a record declares is exactly what is written and read.

#include "NrbfSamples.h"

#include "foundation/Nrbf.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>

using namespace Marvolt::Brickmoor::Checks;
namespace Nrbf = Marvolt::Nrbf;

namespace {

// File names are appended directly, so the slash at the end is needed.
const std::string kMonoOut = std::string(BRICKMOOR_TEST_DATA) + "/../nrbf-mono/out/";

// Compares by value, and a null piece equals only another null. Whether two places hold the same
// object is a separate question, which ExpectSameSample asks at its end.
bool SamePiece(const std::shared_ptr<Piece>& a, const std::shared_ptr<Piece>& b) {
    if (!a || !b)
        return !a && !b;
    return a->Score == b->Score && a->SpriteName == b->SpriteName &&
           a->PopulationScore == b->PopulationScore && a->_type == b->_type && a->_level == b->_level;
}

// Every saved value of two samples, and which pieces are one shared object.
void ExpectSameSample(const Sample& want, const Sample& got, const std::string& name) {
    // Two tests use this helper, and the name in the trace tells whose sample a failure belongs
    // to.
    SCOPED_TRACE(name);
    EXPECT_EQ(want.Flag, got.Flag);
    EXPECT_EQ(want.Small, got.Small);
    EXPECT_EQ(want.Short, got.Short);
    EXPECT_EQ(want.Count, got.Count);
    EXPECT_EQ(want.Big, got.Big);
    EXPECT_EQ(want.Ratio, got.Ratio);
    EXPECT_EQ(want.Precise, got.Precise);
    EXPECT_EQ(want.Unsigned, got.Unsigned);
    EXPECT_EQ(want.Huge, got.Huge);
    EXPECT_EQ(want.Name, got.Name);
    EXPECT_EQ(want.Missing, got.Missing);
    EXPECT_EQ(want.When, got.When);
    EXPECT_EQ(want.Mood, got.Mood);
    EXPECT_EQ(want.Numbers, got.Numbers);
    EXPECT_EQ(want.Words, got.Words);
    // The sizes must agree before the loop may index got. An ASSERT leaves only this function, so
    // the calling test still runs its remaining checks.
    ASSERT_EQ(want.Pieces.size(), got.Pieces.size());
    for (size_t i = 0; i < want.Pieces.size(); ++i)
        EXPECT_TRUE(SamePiece(want.Pieces[i], got.Pieces[i])) << "piece " << i;
    ASSERT_EQ(want.Board.size(), got.Board.size());
    for (size_t i = 0; i < want.Board.size(); ++i) {
        // Entries are compared by position, so a map with the same pairs in another order fails.
        const auto& [wk, wv] = want.Board.entries()[i];
        const auto& [gk, gv] = got.Board.entries()[i];
        EXPECT_EQ(wk->x, gk->x) << "board entry " << i;
        EXPECT_EQ(wk->y, gk->y) << "board entry " << i;
        EXPECT_TRUE(SamePiece(wv, gv)) << "board entry " << i;
    }
    EXPECT_EQ(want.Counts.entries(), got.Counts.entries());
    EXPECT_EQ(want.ByMood.entries(), got.ByMood.entries());
    EXPECT_TRUE(SamePiece(want.Favourite, got.Favourite));
    EXPECT_EQ(want.Array, got.Array);
    // Besides the count, only the shared piece at index 1 is checked below, and this size check
    // keeps that index in range.
    ASSERT_EQ(want.PieceArray.size(), got.PieceArray.size());
    ASSERT_EQ(want.Waiting.size(), got.Waiting.size());
    for (size_t i = 0; i < want.Waiting.size(); ++i)
        EXPECT_TRUE(SamePiece(want.Waiting[i], got.Waiting[i])) << "waiting " << i;
    EXPECT_EQ(want.Moods, got.Moods);
    // The piece the sample shares is one object wherever it appears.
    const auto& shared = got.Favourite;
    // From here on pointers are compared, not values. The positions are those MakeSample fills, so
    // the helper fits only samples built that way.
    ASSERT_TRUE(shared);
    EXPECT_EQ(shared, got.Pieces[0]);
    EXPECT_EQ(shared, got.Pieces[3]);
    // Entry 5 is the spot (1, 1). Its key is taken from got itself, so the lookup does not depend
    // on how a separately made Spot would compare.
    EXPECT_EQ(shared, *got.Board.Find(got.Board.entries()[5].first));
    EXPECT_EQ(shared, got.PieceArray[1]);
    EXPECT_EQ(shared, got.Waiting[1]);
    // Rules out a reader that gives the same object for all pieces, which would pass the
    // equalities above.
    EXPECT_NE(got.Pieces[0], got.Pieces[1]);
}

} // namespace

TEST(NrbfTest, ReadsWhatTheRuntimeWrote) {
    auto want = MakeSample();
    auto sample = Nrbf::Decode<Sample>(ReadBytes(kMonoOut + "Sample.nrbf"));
    ASSERT_TRUE(sample);
    ExpectSameSample(*want, *sample, "Sample.nrbf of the runtime");

    auto empty = Nrbf::Decode<Empty>(ReadBytes(kMonoOut + "Empty.nrbf"));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->Numbers.empty());
    EXPECT_TRUE(empty->Counts.empty());
    EXPECT_FALSE(empty->Name.has_value());
    EXPECT_FALSE(empty->Favourite);

    auto drawing = Nrbf::Decode<Drawing>(ReadBytes(kMonoOut + "Drawing.nrbf"));
    ASSERT_TRUE(drawing);
    ASSERT_EQ(drawing->shapes.size(), 3u);
    // Decoding gives pointers to Shape, and the cast yields null unless the object really was made
    // as the subclass.
    auto* circle = dynamic_cast<Circle*>(drawing->shapes[0].get());
    auto* square = dynamic_cast<Square*>(drawing->shapes[1].get());
    ASSERT_TRUE(circle && square);
    EXPECT_EQ(circle->radius, 2.5);
    EXPECT_EQ(circle->_totalCount, 3);
    EXPECT_EQ(circle->title, "sun");
    EXPECT_EQ(square->sides, (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(square->title, "house");
    EXPECT_EQ(drawing->shapes[2], drawing->shapes[0]);
    EXPECT_EQ(drawing->main, drawing->shapes[1]);
}

// The runtime read every golden file of the game to the same objects it writes itself
// (its results are committed by tests/nrbf-mono/check.sh).
TEST(NrbfTest, TheRuntimeReadsOurFiles) {
    // The runtime is not started here; two stored texts are compared. When the golden files
    // change, the script has to run again before this test says anything about the new ones.
    for (const char* name : {"Sample", "Empty", "Drawing"}) {
        auto own = ReadBytes(kMonoOut + name + ".dump.txt");
        auto ours = ReadBytes(kMonoOut + "read/" + name + ".nrbf.dump.txt");
        // A missing file reads as empty, and two missing files would be equal, so the first text
        // must be shown to have content.
        EXPECT_FALSE(own.empty()) << name;
        // Turned into strings so that a failure prints readable text instead of a list of byte
        // values.
        EXPECT_EQ(std::string(own.begin(), own.end()), std::string(ours.begin(), ours.end())) << name;
    }
}

TEST(NrbfTest, RoundTripKeepsValuesOrderAndSharing) {
    auto sample = MakeSample();
    auto image = Nrbf::Encode(*sample);
    auto back = Nrbf::Decode<Sample>(image);
    ASSERT_TRUE(back);
    ExpectSameSample(*sample, *back, "round trip");
    // Comparing images also covers what ExpectSameSample leaves out, such as the null at the start
    // of PieceArray.
    EXPECT_EQ(Nrbf::Encode(*back), image) << "a second round trip changes the image";
    EXPECT_EQ(back->Transient, 0) << "a field that is not saved is zero after a load";
}

TEST(NrbfTest, SubclassesKeepTheirClass) {
    auto drawing = MakeDrawing();
    auto back = Nrbf::Decode<Drawing>(Nrbf::Encode(*drawing));
    ASSERT_TRUE(back);
    ASSERT_EQ(back->shapes.size(), 3u);
    EXPECT_TRUE(dynamic_cast<Circle*>(back->shapes[0].get()));
    EXPECT_TRUE(dynamic_cast<Square*>(back->shapes[1].get()));
    EXPECT_EQ(back->shapes[0], back->shapes[2]);
    EXPECT_EQ(back->main, back->shapes[1]);
    EXPECT_EQ(back->main->_totalCount, 4);
}

// A Triangle fits the Shape pointer for the compiler, so only the list in NrbfSubtypes can stop
// it, and that happens while saving.
TEST(NrbfTest, AnUndeclaredSubclassCannotBeSaved) {
    Drawing d;
    d.main = std::make_shared<Triangle>();
    EXPECT_THROW(Nrbf::Encode(d), Nrbf::FormatError);
}

namespace {
// Counts hook calls over all Counted objects, so a test has to reset it before the load it wants
// to measure.
int updates = 0;
class Counted : public Marvolt::Data::Data {
public:
    int32_t level = 5; // what the constructor sets; a load does not run it
    // Records the level at the time of the hook, which shows whether the saved fields had been
    // filled by then.
    int32_t seenAtUpdate = -1;
    std::vector<std::shared_ptr<Counted>> children;
    void Update() override {
        ++updates;
        seenAtUpdate = level;
    }
    NRBF_RECORD("Marvolt.Brickmoor.Checks.Counted")
    template <class F> static void NrbfFields(F& f) {
        f("level", &Counted::level);
        f("children", &Counted::children);
        f.NotSaved(&Counted::seenAtUpdate);
    }
};
// Counted with a field more than the saved one.
class CountedV2 : public Marvolt::Data::Data {
public:
    // CountedV2 is saved under the same class name as Counted, so an image of one can be decoded
    // as the other.
    int32_t level = 5;
    std::vector<std::shared_ptr<Counted>> children;
    std::string added = "constructor";
    NRBF_RECORD("Marvolt.Brickmoor.Checks.Counted")
    template <class F> static void NrbfFields(F& f) {
        f("level", &CountedV2::level);
        f("children", &CountedV2::children);
        f("added", &CountedV2::added);
    }
};
} // namespace

TEST(NrbfTest, TheLoadHookRunsForEveryRecordBeforeItsFields) {
    Counted root;
    root.level = 9;
    for (int i = 0; i < 2; ++i) {
        auto c = std::make_shared<Counted>();
        c->level = 10 + i;
        root.children.push_back(c);
    }
    // Reset after the objects are built and just before the load, so that only the hooks of this
    // load are counted.
    updates = 0;
    auto back = Nrbf::Decode<Counted>(Nrbf::Encode(root));
    ASSERT_TRUE(back);
    // One call for the root and one for each of the two children. The count is needed because
    // seenAtUpdate would also be 0 if the hook had not run.
    EXPECT_EQ(updates, 3);
    // A 9 here would mean that the fields were filled first, and a 5 that the constructor had run.
    EXPECT_EQ(back->seenAtUpdate, 0) << "fields are filled after the hook, and start at zero";
    EXPECT_EQ(back->level, 9);
    EXPECT_EQ(back->children[1]->level, 11);
}

TEST(NrbfTest, AFieldTheFileLacksKeepsItsZeroValue) {
    Counted old;
    old.level = 3;
    auto back = Nrbf::Decode<CountedV2>(Nrbf::Encode(old));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->level, 3);
    EXPECT_EQ(back->added, "") << "the constructor's value would hide that the file lacks the field";
}

TEST(NrbfTest, ListsAndMapsKeepTheirOrder) {
    Sample s;
    for (int i = 0; i < 300; ++i)
        s.Numbers.push_back((i * 7919) % 1000);
    for (int i = 0; i < 40; ++i)
        s.Counts.Add("key" + std::to_string((i * 13) % 40), i);
    for (int i = 0; i < 300; ++i)
        s.Pieces.push_back(i % 7 == 0 ? nullptr : MakePiece(i, "", 0, 1, 1)); // runs of nulls too
    // The piece before this is not null, so the run is exactly 300 long, more than a null record
    // with a one-byte count can hold.
    s.Pieces.insert(s.Pieces.end(), 300, nullptr);
    auto back = Nrbf::Decode<Sample>(Nrbf::Encode(s));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Numbers, s.Numbers);
    EXPECT_EQ(back->Counts.entries(), s.Counts.entries());
    ASSERT_EQ(back->Pieces.size(), s.Pieces.size());
    for (size_t i = 0; i < s.Pieces.size(); ++i)
        ASSERT_TRUE(SamePiece(s.Pieces[i], back->Pieces[i])) << "piece " << i;
}

namespace {
class Flags {
public:
    // vector<bool> packs its bits and has no plain references to its elements, so it cannot be
    // handled like the other vectors.
    std::vector<bool> flags;
    std::deque<int64_t> waiting;
    Nrbf::Array<std::string> names;
    std::map<Mood, std::vector<int32_t>> byMood;
    std::vector<Nrbf::Array<int32_t>> grid;
    std::vector<Nrbf::DateTime> days;
    NRBF_RECORD("Marvolt.Brickmoor.Checks.Flags")
    template <class F> static void NrbfFields(F& f) {
        f("flags", &Flags::flags);
        f("waiting", &Flags::waiting);
        f("names", &Flags::names);
        f("byMood", &Flags::byMood);
        f("grid", &Flags::grid);
        f("days", &Flags::days);
    }
};
} // namespace

TEST(NrbfTest, ContainersOfEveryKindRoundTrip) {
    Flags f;
    f.flags = {true, false, true, true};
    f.waiting = {-6, 7}; // the runtime's queue has dropped its head: its ring starts at 1
    f.names = {"a", "", "c"};
    f.byMood[Mood::Angry] = {1, 2};
    // std::map keeps its keys sorted, so Calm comes before Angry although it is added later. Its
    // empty list must come back as an entry and not vanish.
    f.byMood[Mood::Calm] = {};
    f.grid = {{1, 2}, {}};
    f.days = {{639079560000000000LL, Nrbf::DateTime::Kind::Local}, {}};
    struct Case {
        const char* name;
        std::vector<uint8_t> image;
    };
    // Both images must give the same values. Our own shows that saving and loading agree with each
    // other, and the runtime's that they also agree with the real format.
    const Case cases[] = {{"our own image", Nrbf::Encode(f)},
                          {"the runtime's image", ReadBytes(kMonoOut + "Flags.nrbf")}};
    for (const auto& c : cases) {
        auto back = Nrbf::Decode<Flags>(c.image);
        ASSERT_TRUE(back) << c.name;
        EXPECT_EQ(back->flags, f.flags) << c.name;
        // For the runtime's image this holds only if the reader starts at the queue's saved head
        // and not at the first slot of its array.
        EXPECT_EQ(back->waiting, f.waiting) << c.name;
        EXPECT_EQ(back->names, f.names) << c.name;
        EXPECT_EQ(back->byMood, f.byMood) << c.name;
        EXPECT_EQ(back->grid, f.grid) << c.name;
        EXPECT_EQ(back->days, f.days) << c.name;
    }
}

TEST(NrbfTest, DatesKeepTheirKind) {
    struct Case {
        const char* name;
        Nrbf::DateTime when;
    };
    // The format keeps ticks and kind together in one 64-bit value, so the kinds are tried with
    // large, very small and zero ticks to show that neither part spills into the other.
    const Case cases[] = {
        {"utc", Nrbf::DateTime::FromTimePoint(
                    std::chrono::system_clock::time_point(std::chrono::seconds(1772359200)))},
        {"local", {639079560000000000LL, Nrbf::DateTime::Kind::Local}},
        {"unspecified", {1, Nrbf::DateTime::Kind::Unspecified}},
        {"the earliest", {0, Nrbf::DateTime::Kind::Utc}},
    };
    for (const auto& c : cases) {
        Sample s;
        s.When = c.when;
        auto back = Nrbf::Decode<Sample>(Nrbf::Encode(s));
        ASSERT_TRUE(back) << c.name;
        EXPECT_EQ(back->When, c.when) << c.name;
    }
    // The loop cannot notice a wrong conversion, as it would be on both sides of the comparison.
    // Ticks are steps of 100 nanoseconds: 1772359200 seconds make 17723592000000000 ticks, and
    // adding the 621355968000000000 ticks that lie before the Unix epoch gives the expected
    // number.
    EXPECT_EQ(
        Nrbf::DateTime::FromTimePoint(std::chrono::system_clock::time_point(std::chrono::seconds(1772359200)))
            .ticks,
        639079560000000000LL);
}

namespace {
// Two maps of one class: an empty map is saved with fewer members than a filled one.
class TwoMaps : public Marvolt::Data::Data {
public:
    Nrbf::Dictionary<std::string, int32_t> first;
    Nrbf::Dictionary<std::string, int32_t> second;
    NRBF_RECORD("Marvolt.Brickmoor.Checks.TwoMaps")
    template <class F> static void NrbfFields(F& f) {
        f("first", &TwoMaps::first);
        f("second", &TwoMaps::second);
    }
};
} // namespace

TEST(NrbfTest, AnEmptyAndAFilledMapOfOneClassReadBack) {
    // The format lets a later object reuse the class description of an earlier one. With different
    // member lists that would misread the second map, so both orders are tried.
    for (bool emptyFirst : {true, false}) {
        SCOPED_TRACE(emptyFirst ? "the empty map first" : "the filled map first");
        TwoMaps maps;
        (emptyFirst ? maps.second : maps.first).Add("coins", 7);
        auto back = Nrbf::Decode<TwoMaps>(Nrbf::Encode(maps));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->first.size(), emptyFirst ? 0u : 1u);
        EXPECT_EQ(back->second.size(), emptyFirst ? 1u : 0u);
        const auto& filled = emptyFirst ? back->second : back->first;
        // The lookup must succeed before the next line follows its result.
        ASSERT_TRUE(filled.Find("coins"));
        EXPECT_EQ(*filled.Find("coins"), 7);
    }
}

namespace {
// Two fields that hold one list, a third with a list of its own, a fourth with none.
class SharedLists {
public:
    using List = std::vector<std::shared_ptr<Spot>>;
    // The lists are held by pointer, so two fields can share one, and a null field differs from an
    // empty list.
    std::shared_ptr<List> pool, available, other, none;
    NRBF_RECORD("Marvolt.Brickmoor.Checks.SharedLists")
    template <class F> static void NrbfFields(F& f) {
        f("pool", &SharedLists::pool);
        f("available", &SharedLists::available);
        f("other", &SharedLists::other);
        f("none", &SharedLists::none);
    }
};
} // namespace

TEST(NrbfTest, ASharedListIsOneListAfterALoad) {
    SharedLists lists;
    auto spot = std::make_shared<Spot>();
    auto second = std::make_shared<Spot>();
    // Gives the second spot a value of its own, so the order of the items can be checked after the
    // load.
    second->x = 3;
    lists.pool = std::make_shared<SharedLists::List>(SharedLists::List{spot, second});
    lists.available = lists.pool;
    // spot is now in two separate lists, so the sharing of items is tested apart from the sharing
    // of lists.
    lists.other = std::make_shared<SharedLists::List>(SharedLists::List{spot});
    auto image = Nrbf::Encode(lists);
    auto back = Nrbf::Decode<SharedLists>(image);
    ASSERT_TRUE(back && back->pool && back->other);
    EXPECT_EQ(back->pool, back->available) << "the two fields hold one list again";
    EXPECT_NE(back->pool, back->other);
    EXPECT_FALSE(back->none);
    ASSERT_EQ(back->pool->size(), 2u);
    EXPECT_EQ((*back->pool)[1]->x, 3);
    EXPECT_EQ((*back->pool)[0], (*back->other)[0]) << "an item of both lists is one object";
    EXPECT_EQ(Nrbf::Encode(*back), image) << "a second round trip changes the image";
    // Removing an item through one field must show through the other, which is how the game would
    // notice that a load had split the list in two.
    back->available->pop_back();
    EXPECT_EQ(back->pool->size(), 1u);
}
