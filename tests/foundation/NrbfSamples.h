/*
 * Defines small record classes, builds fixed object graphs from them and moves whole images to and
 * from files, for use by the codec tests. A saved class lists its fields by name in NrbfFields,
 * and one such list serves both saving and loading. The graphs from MakeSample and MakeDrawing
 * hold some objects in several places, so that tests can tell shared objects from equal copies.
 * Names, field types and values are tied to the stored images that the tests compare with, so a
 * change here makes those images disagree.
 */
#pragma once
// Sample records of the save-file codec tests, with the same classes, names and fields as
// the C# program in tests/nrbf-mono, so that each side reads the other's files.

#include "foundation/Data.h"
#include "foundation/Nrbf.h"

#include <cstdint>
#include <deque>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Marvolt::Brickmoor::Checks {

// The gap before 7 makes a value differ from its position in the list, so mixing up the two would
// show.
enum class Mood : int32_t { Calm = 0, Happy = 1, Angry = 7 };
NRBF_ENUM(Mood, "Marvolt.Brickmoor.Checks.Mood")

class Spot {
public:
    // Spot has no Data base, unlike Piece, so it covers a record without the Update hook.
    int32_t x = 0;
    int32_t y = 0;
    NRBF_RECORD("Marvolt.Brickmoor.Checks.Spot")
    template <class F> static void NrbfFields(F& f) {
        f("x", &Spot::x);
        f("y", &Spot::y);
    }
};

// PieceImage in the damaged-file test writes this class by hand, with the same names, types and
// order. A field changed here has to be changed there as well.
class Piece : public Marvolt::Data::Data {
public:
    uint32_t Score = 0;
    std::string SpriteName;
    double PopulationScore = 0;
    int32_t _type = 0;
    int32_t _level = 0;
    NRBF_RECORD("Marvolt.Brickmoor.Checks.Piece")
    template <class F> static void NrbfFields(F& f) {
        f("Score", &Piece::Score);
        f("SpriteName", &Piece::SpriteName);
        f("PopulationScore", &Piece::PopulationScore);
        f("_type", &Piece::_type);
        f("_level", &Piece::_level);
    }
};

class Sample : public Marvolt::Data::Data {
public:
    bool Flag = false;
    uint8_t Small = 0;
    int16_t Short = 0;
    int32_t Count = 0;
    int64_t Big = 0;
    float Ratio = 0;
    double Precise = 0;
    uint32_t Unsigned = 0;
    uint64_t Huge = 0;
    std::string Name;
    // An optional text can be null, which is not the same as empty. Name above is a plain string
    // and has no null state.
    std::optional<std::string> Missing;
    Nrbf::DateTime When;
    // Within the class the bare name Mood means this field, so the enum has to be written as
    // Checks::Mood, here and in Moods below.
    Checks::Mood Mood = Checks::Mood::Calm;
    std::vector<int32_t> Numbers;
    std::vector<std::optional<std::string>> Words;
    std::vector<std::shared_ptr<Piece>> Pieces;
    Nrbf::Dictionary<std::shared_ptr<Spot>, std::shared_ptr<Piece>> Board;
    Nrbf::Dictionary<std::string, int32_t> Counts;
    Nrbf::Dictionary<Checks::Mood, int64_t> ByMood;
    std::shared_ptr<Piece> Favourite;
    Nrbf::Array<int32_t> Array;
    Nrbf::Array<std::shared_ptr<Piece>> PieceArray;
    std::deque<std::shared_ptr<Piece>> Waiting;
    std::vector<Checks::Mood> Moods;
    int32_t Transient = 0;

    NRBF_RECORD("Marvolt.Brickmoor.Checks.Sample")
    template <class F> static void NrbfFields(F& f) {
        f("Flag", &Sample::Flag);
        f("Small", &Sample::Small);
        f("Short", &Sample::Short);
        f("Count", &Sample::Count);
        f("Big", &Sample::Big);
        f("Ratio", &Sample::Ratio);
        f("Precise", &Sample::Precise);
        f("Unsigned", &Sample::Unsigned);
        f("Huge", &Sample::Huge);
        f("Name", &Sample::Name);
        f("Missing", &Sample::Missing);
        f("When", &Sample::When);
        f("Mood", &Sample::Mood);
        f("Numbers", &Sample::Numbers);
        f("Words", &Sample::Words);
        f("Pieces", &Sample::Pieces);
        f("Board", &Sample::Board);
        f("Counts", &Sample::Counts);
        f("ByMood", &Sample::ByMood);
        f("Favourite", &Sample::Favourite);
        f("Array", &Sample::Array);
        f("PieceArray", &Sample::PieceArray);
        f("Waiting", &Sample::Waiting);
        f("Moods", &Sample::Moods);
        // Declares the field without saving it. MakeSample sets it to 99, and the round-trip test
        // expects 0 after a load.
        f.NotSaved(&Sample::Transient);
    }
};

// Left at its defaults, it gives an image of empty containers and nulls. The damaged case with a
// huge list relies on Numbers being an empty list there.
class Empty : public Marvolt::Data::Data {
public:
    std::vector<int32_t> Numbers;
    Nrbf::Dictionary<std::string, int32_t> Counts;
    std::optional<std::string> Name;
    std::shared_ptr<Piece> Favourite;
    NRBF_RECORD("Marvolt.Brickmoor.Checks.Empty")
    template <class F> static void NrbfFields(F& f) {
        f("Numbers", &Empty::Numbers);
        f("Counts", &Empty::Counts);
        f("Name", &Empty::Name);
        f("Favourite", &Empty::Favourite);
    }
};

// A chain of records, for nesting and cycles.
class Link : public Marvolt::Data::Data {
public:
    int32_t value = 0;
    std::shared_ptr<Link> next;
    NRBF_RECORD("Marvolt.Brickmoor.Checks.Link")
    template <class F> static void NrbfFields(F& f) {
        f("value", &Link::value);
        // next must stay the last field. The tests that patch an image by hand expect its null to
        // be the last record before the message end.
        f("next", &Link::next);
    }
};

// A record base with saved subclasses.
class Shape : public Marvolt::Data::Data {
public:
    int32_t _totalCount = 0;
    std::string title;
    NRBF_RECORD("Marvolt.Brickmoor.Checks.Shape")
    template <class F> static void NrbfFields(F& f) {
        f("_totalCount", &Shape::_totalCount);
        f("title", &Shape::title);
    }
    // Only declared here, because the definition names Circle and Square, which derive from Shape
    // and so come later.
    static const Nrbf::Subtypes<Shape>& NrbfSubtypes();
};
class Circle : public Shape {
public:
    double radius = 0;
    NRBF_RECORD("Marvolt.Brickmoor.Checks.Circle")
    template <class F> static void NrbfFields(F& f) {
        f("radius", &Circle::radius);
        // Adds the fields of Shape after those of Circle. Without this call _totalCount and title
        // would not be part of a saved Circle.
        f.template Base<Shape>();
    }
};
class Square : public Shape {
public:
    std::vector<int32_t> sides;
    NRBF_RECORD("Marvolt.Brickmoor.Checks.Square")
    template <class F> static void NrbfFields(F& f) {
        f("sides", &Square::sides);
        f.template Base<Shape>();
    }
};
// Defined in a header outside the class, so it must be inline, or the test files that include it
// would each define it and fail to link together.
inline const Nrbf::Subtypes<Shape>& Shape::NrbfSubtypes() {
    // Lists the classes that may stand behind a Shape pointer in a saved record. Triangle is left
    // out, and a test expects that saving one throws.
    static const auto subtypes = Nrbf::Subtypes<Shape>::Of<Circle, Square>();
    return subtypes;
}
// A subclass nobody declared saved.
class Triangle : public Shape {};

class Drawing : public Marvolt::Data::Data {
public:
    std::vector<std::shared_ptr<Shape>> shapes;
    std::shared_ptr<Shape> main;
    NRBF_RECORD("Marvolt.Brickmoor.Checks.Drawing")
    template <class F> static void NrbfFields(F& f) {
        f("shapes", &Drawing::shapes);
        f("main", &Drawing::main);
    }
};

inline std::shared_ptr<Piece> MakePiece(uint32_t score, std::string sprite, double population, int32_t type,
                                        int32_t level) {
    auto p = std::make_shared<Piece>();
    p->Score = score;
    p->SpriteName = std::move(sprite);
    p->PopulationScore = population;
    p->_type = type;
    p->_level = level;
    return p;
}

// The same values as the C# program's sample.
inline std::shared_ptr<Sample> MakeSample() {
    auto s = std::make_shared<Sample>();
    s->Flag = true;
    // The numbers are picked from ranges where a wrong type shows: 200 does not fit a signed byte,
    // 4000000000 does not fit a signed 32-bit integer, and the value of Huge does not fit a signed
    // 64-bit one.
    s->Small = 200;
    s->Short = -12345;
    s->Count = -42;
    s->Big = -9000000000LL;
    s->Ratio = 0.85f;
    s->Precise = 1.0 / 3.0;
    s->Unsigned = 4000000000u;
    s->Huge = 18000000000000000000ULL;
    // Contains UTF-8 sequences of two and three bytes, so the length in bytes is larger than the
    // number of characters.
    s->Name = "Brick \xc3\xa9\xc3\xa8 \xe4\xb8\x96";
    s->When = {639079560000000000LL, Nrbf::DateTime::Kind::Utc};
    s->Mood = Checks::Mood::Angry;
    s->Numbers = {1, 2, 3, 5, 8};
    // Covers a repeated text, a null and an empty text, of which the last two must stay different
    // after a load.
    s->Words = {std::string("alpha"), std::nullopt, std::string("alpha"), std::string()};
    // This one object goes into Pieces twice, into Board, Favourite, PieceArray and Waiting.
    // ExpectSameSample checks that it is still one object in all six places.
    auto shared = MakePiece(72, "1.3", 1.5, 1, 10);
    s->Pieces = {shared, MakePiece(3, "2.1", 0.25, 2, 2), nullptr, shared};
    // y is the outer loop, so the entry for (x, y) has index 4 * y + x. The shared piece at (1, 1)
    // is entry 5, which ExpectSameSample looks up by that number.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            auto spot = std::make_shared<Spot>();
            spot->x = x;
            spot->y = y;
            std::shared_ptr<Piece> piece;
            // The piece stays null where x + y is 0 or 5, at (0, 0), (3, 2) and (2, 3). Elsewhere
            // the values follow the place: (2, 1) gets score 9, sprite "3.2", population 1.0, type
            // 3 and level 2.
            if ((x + y) % 5 != 0)
                piece = x == 1 && y == 1 ? shared
                                         : MakePiece(static_cast<uint32_t>(x * 4 + y),
                                                     std::to_string(x + 1) + "." + std::to_string(y + 1),
                                                     x * 0.5, 1 + x % 3, 1 + y);
            s->Board.Add(spot, piece);
        }
    s->Counts.Add("coins", 100);
    s->Counts.Add("crystals", 5);
    // Happy is added before Calm, against the order of their values, so a map that sorted its keys
    // would be noticed.
    s->ByMood.Add(Checks::Mood::Happy, 7);
    s->ByMood.Add(Checks::Mood::Calm, -1);
    s->Favourite = shared;
    s->Array = {9, -9};
    s->PieceArray = {nullptr, shared};
    s->Waiting = {MakePiece(1, "a", 0, 1, 1), shared};
    s->Moods = {Checks::Mood::Calm, Checks::Mood::Angry};
    s->Transient = 99;
    return s;
}

inline std::shared_ptr<Drawing> MakeDrawing() {
    auto d = std::make_shared<Drawing>();
    auto c = std::make_shared<Circle>();
    c->radius = 2.5;
    c->_totalCount = 3;
    c->title = "sun";
    auto q = std::make_shared<Square>();
    q->sides = {1, 2, 3, 4};
    q->_totalCount = 4;
    q->title = "house";
    // The circle appears twice in the list and the square is also main, so sharing is tested
    // through pointers to the base class too.
    d->shapes = {c, q, c};
    d->main = q;
    return d;
}

// A file that cannot be opened gives an empty vector and no error, so callers that need the file
// have to check for empty. Binary mode keeps line-end bytes as they are.
inline std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
inline void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    // trunc removes the old content, so a shorter image leaves no tail of a longer one. The stream
    // closes when the function returns, and a later ReadBytes sees the whole file.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

} // namespace Marvolt::Brickmoor::Checks
