// Damaged save files: every one loads as a fresh record with the three log lines and is set
// aside whole, and none crashes or allocates beyond what its bytes can hold.

#include "NrbfSamples.h"

#include "foundation/NrbfFormat.h"
#include "foundation/Storage.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace Marvolt::Brickmoor::Checks;
using Marvolt::Storage;
namespace Nrbf = Marvolt::Nrbf;
using Nrbf::BinaryType;
using Nrbf::PrimitiveType;
using Nrbf::RecordType;

namespace {

// A hand-written image of a Piece (or of a Link chain), with the parts a case damages.
struct PieceImage {
    // Bytes() writes these parts without checking that they agree, so a case can damage one and
    // leave the rest sound. A case that adds or drops a member has to change the names, the types
    // and the values together, or the image is damaged in more ways than its name says.
    std::string className = "Marvolt.Brickmoor.Checks.Piece";
    std::vector<std::string> names = {"Score", "SpriteName", "PopulationScore", "_type", "_level"};
    std::vector<BinaryType> types = {BinaryType::Primitive, BinaryType::String, BinaryType::Primitive,
                                     BinaryType::Primitive, BinaryType::Primitive};
    // One entry for each Primitive in types, in the same order; the String member has none. The
    // four entries belong to Score, PopulationScore, _type and _level.
    std::vector<PrimitiveType> primitives = {PrimitiveType::UInt32, PrimitiveType::Double,
                                             PrimitiveType::Int32, PrimitiveType::Int32};
    int32_t rootId = 1;
    int32_t stringId = 2;
    int32_t version = 1;
    bool end = true;
    std::function<void(Nrbf::ByteWriter&)> extraValue; // written after the last member

    // Writes the header, the library record, the class record with its names and types, then the
    // values in member order. The object id 1, the library id 10 and the values are fixed here, so
    // rootId and stringId do their damage by missing or repeating those ids.
    std::vector<uint8_t> Bytes() const {
        Nrbf::ByteWriter w;
        w.U8(0);
        w.I32(rootId);
        w.I32(-1);
        w.I32(version);
        w.I32(0);
        w.U8(static_cast<uint8_t>(RecordType::BinaryLibrary));
        w.I32(10);
        w.String(Nrbf::kGameLibrary);
        w.U8(static_cast<uint8_t>(RecordType::ClassWithMembersAndTypes));
        w.I32(1);
        w.String(className);
        w.I32(static_cast<int32_t>(names.size()));
        for (const auto& n : names)
            w.String(n);
        for (auto t : types)
            w.U8(static_cast<uint8_t>(t));
        // p moves on only for primitive members, so primitives needs at least as many entries as
        // types has Primitive. With the defaults p takes 0 to 3 while SpriteName is passed over.
        size_t p = 0;
        for (auto t : types)
            if (t == BinaryType::Primitive)
                w.U8(static_cast<uint8_t>(primitives[p++]));
        w.I32(10);
        w.I32(72); // Score
        w.U8(static_cast<uint8_t>(RecordType::BinaryObjectString));
        w.I32(stringId);
        w.String("1.3");
        double population = 1.5;
        w.Raw(&population, 8);
        w.I32(1);
        w.I32(10);
        // The value of an added member has to follow _level directly. The cases with a stray
        // record use the same place to put one before the message end.
        if (extraValue)
            extraValue(w);
        if (end)
            w.U8(static_cast<uint8_t>(RecordType::MessageEnd));
        // bytes() gives a reference into w, not a local value, so without the move the buffer
        // would be copied.
        return std::move(w.bytes());
    }
};

// Without a cycle, length links hang one inside the other: 1 gives the first link alone, 200 gives
// 199 more below it. With a cycle, length has no effect on the image.
std::vector<uint8_t> LinkChain(int length, bool cycle) {
    auto first = std::make_shared<Link>();
    auto last = first;
    for (int i = 1; i < length; ++i) {
        last->next = std::make_shared<Link>();
        last = last->next;
    }
    if (!cycle)
        return Nrbf::Encode(*first);
    // A record whose member refers back to the record itself.
    auto image = Nrbf::Encode(Link());
    // The image ends with the null of "next" and the message end: make the null a
    // reference to the root.
    image.pop_back();
    image.pop_back();
    Nrbf::ByteWriter w;
    w.bytes() = image;
    w.U8(static_cast<uint8_t>(RecordType::MemberReference));
    w.I32(1);
    w.U8(static_cast<uint8_t>(RecordType::MessageEnd));
    return std::move(w.bytes());
}

// Names the record class a case is loaded as. The class is a template argument of LoadsFresh, so
// the test turns this value into the right call with a switch.
enum class As { Piece, Link, Empty, Sample };

struct DamagedCase {
    const char* name;
    std::function<std::vector<uint8_t>()> image;
    As as = As::Piece;
};

std::vector<DamagedCase> Cases() {
    std::vector<DamagedCase> cases = {
        {"wrong class name",
         [] {
             PieceImage p;
             // The swapped letters are the damage, so this spelling must stay. The name keeps its
             // length, and nothing else in the image changes.
             p.className = "Marvolt.Brickmoor.Checks.Peice";
             return p.Bytes();
         }},
        {"another namespace",
         [] {
             PieceImage p;
             p.className = "Marvolt.Brickmoor.Piece";
             return p.Bytes();
         }},
        {"wrong member type",
         [] {
             PieceImage p;
             // Both types take four bytes and 72 reads the same in either, so only a check of the
             // declared type can reject this image.
             p.primitives[0] = PrimitiveType::Int32; // Score is unsigned
             return p.Bytes();
         }},
        {"a string where a number is saved",
         [] {
             PieceImage p;
             p.types[0] = BinaryType::String;
             // A String member takes no primitive entry, so the one of Score goes. Left in, it
             // would shift the others, and PopulationScore would be declared as UInt32.
             p.primitives.erase(p.primitives.begin());
             return p.Bytes();
         }},
        {"an extra member",
         [] {
             PieceImage p;
             // Name, type, primitive and value are all added, so the image is well formed and is
             // rejected only because Piece has no such field.
             p.names.push_back("_bonus");
             p.types.push_back(BinaryType::Primitive);
             p.primitives.push_back(PrimitiveType::Int32);
             p.extraValue = [](Nrbf::ByteWriter& w) {
                 w.I32(5);
             };
             return p.Bytes();
         }},
        {"one member saved twice",
         [] {
             PieceImage p;
             // Here the name is one that Piece does have, so a check for unknown names is not
             // enough: _level comes with the value 10 and then again with 5.
             p.names.push_back("_level");
             p.types.push_back(BinaryType::Primitive);
             p.primitives.push_back(PrimitiveType::Int32);
             p.extraValue = [](Nrbf::ByteWriter& w) {
                 w.I32(5);
             };
             return p.Bytes();
         }},
        {"a huge member count",
         [] {
             auto b = PieceImage().Bytes();
             size_t at = 0;
             // The class name is 30 characters long and the member count follows it, so at ends up
             // on the first byte of the count.
             for (size_t i = 0; i + 30 < b.size(); ++i)
                 if (std::string(b.begin() + i, b.begin() + i + 30) == "Marvolt.Brickmoor.Checks.Piece")
                     at = i + 30;
             // The count is little-endian, so its last byte is the highest: 05 00 00 00 becomes 05
             // 00 00 7f, which is 2130706437 members instead of 5.
             b[at + 3] = 0x7f;
             return b;
         }},
        {"a huge text length",
         [] {
             PieceImage p;
             auto b = p.Bytes();
             // The length of "1.3" becomes a five-byte length near 2^31.
             for (size_t i = 0; i + 3 < b.size(); ++i)
                 if (b[i] == 3 && b[i + 1] == '1' && b[i + 2] == '.' && b[i + 3] == '3') {
                     // A text length is stored in groups of seven bits, lowest first, with the
                     // high bit set while more follow. Four bytes of ff give 28 one bits and 07
                     // gives three more, so the length reads as 2147483647.
                     b[i] = 0xff;
                     b.insert(b.begin() + i + 1, {0xff, 0xff, 0xff, 0x07});
                     break;
                 }
             return b;
         }},
        {"a huge list",
         [] {
             Nrbf::ByteWriter w;
             auto b = Nrbf::Encode(Empty());
             // Empty's list of numbers has an array of length 0: make it 2^31 - 1.
             for (size_t i = 0; i + 6 < b.size(); ++i)
                 if (b[i] == static_cast<uint8_t>(RecordType::ArraySinglePrimitive)) {
                     // The record byte is followed by a four-byte object id, so the array length
                     // starts at i + 5. There ff ff ff 7f is 2147483647 in little-endian order.
                     b[i + 5] = b[i + 6] = b[i + 7] = 0xff;
                     b[i + 8] = 0x7f;
                 }
             return b;
         },
         As::Empty},
        {"a huge run of nulls",
         [] {
             Sample s;
             // Three null pieces in a row are saved as one record with a count byte. Raising the
             // count from 3 to 255 makes the run longer than the list it belongs to.
             s.Pieces.resize(3);
             auto b = Nrbf::Encode(s);
             for (size_t i = 0; i + 1 < b.size(); ++i)
                 if (b[i] == static_cast<uint8_t>(RecordType::ObjectNullMultiple256) && b[i + 1] == 3)
                     b[i + 1] = 255;
             return b;
         },
         As::Sample},
        {"a dangling reference",
         [] {
             Nrbf::ByteWriter w;
             auto image = Nrbf::Encode(Link());
             // Drops the null of "next" and the message end, one byte each, as LinkChain does. The
             // reference put in their place names an id that no record has.
             image.resize(image.size() - 2);
             w.bytes() = image;
             w.U8(static_cast<uint8_t>(RecordType::MemberReference));
             w.I32(99);
             w.U8(static_cast<uint8_t>(RecordType::MessageEnd));
             return std::move(w.bytes());
         },
         As::Link},
        {"a duplicate object id",
         [] {
             PieceImage p;
             // The Piece itself has object id 1, so the text of SpriteName now claims an id
             // already taken.
             p.stringId = 1;
             return p.Bytes();
         }},
        {"an unknown record kind",
         [] {
             PieceImage p;
             p.extraValue = [](Nrbf::ByteWriter& w) {
                 w.U8(0x30);
             };
             return p.Bytes();
         }},
        {"a method call record",
         [] {
             PieceImage p;
             p.extraValue = [](Nrbf::ByteWriter& w) {
                 w.U8(21);
             };
             return p.Bytes();
         }},
        {"another format version",
         [] {
             PieceImage p;
             p.version = 2;
             return p.Bytes();
         }},
        {"no message end",
         [] {
             PieceImage p;
             // All values are present and only the last byte is missing, which makes this image
             // equal to the longest of the cut ones below.
             p.end = false;
             return p.Bytes();
         }},
        {"bytes after the message end",
         [] {
             auto b = PieceImage().Bytes();
             // The part before the extra byte decodes, so the reader has to notice that its input
             // goes on after the message end.
             b.push_back(0);
             return b;
         }},
        {"the root object missing",
         [] {
             PieceImage p;
             // The image defines objects 1 and 2 only, and 10 is the id of the library, so the
             // header points at nothing.
             p.rootId = 7;
             return p.Bytes();
         }},
        {"records nested too deeply", [] { return LinkChain(200, false); }, As::Link},
        {"a record that contains itself", [] { return LinkChain(1, true); }, As::Link},
    };
    // Cut short at every byte, so at every record boundary too.
    auto whole = PieceImage().Bytes();
    // n = 0 is an empty file. The loop stops one byte short of the full size because the full
    // image is not damaged.
    for (size_t n = 0; n < whole.size(); ++n) {
        static std::vector<std::string> names;
        names.push_back("cut at byte " + std::to_string(n));
        cases.push_back({names.back().c_str(), [whole, n] {
                             return std::vector<uint8_t>(whole.begin(), whole.begin() + n);
                         }});
    }
    return cases;
}

class NrbfDamagedTest : public testing_support::EngineFixture {};

// The image does not decode, and the file of it loads as the given default.
template <class T>
bool LoadsFresh(const std::string& path, const std::vector<uint8_t>& bytes, std::string& className) {
    className = std::string(T::NrbfClass().fullName);
    bool threw = false;
    try {
        // Only FormatError counts as a refusal. Any other exception, such as bad_alloc from a huge
        // length taken at its word, leaves this function and fails the test.
        Nrbf::Decode<T>(bytes);
    } catch (const Nrbf::FormatError&) {
        threw = true;
    }
    auto fallback = std::make_shared<T>();
    // Comparing shared pointers compares addresses, so Load must hand back the very fallback
    // object and not an equal one. If Decode did not throw, Load is not called at all.
    return threw && Storage::Load<T>(path, fallback) == fallback;
}

} // namespace

// The control for the cases below: they start from these images, so a mistake in PieceImage or
// LinkChain would make them fail to decode for the wrong reason.
TEST_F(NrbfDamagedTest, TheUndamagedImagesLoad) {
    auto piece = Nrbf::Decode<Piece>(PieceImage().Bytes());
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->Score, 72u);
    EXPECT_EQ(piece->SpriteName, "1.3");
    EXPECT_EQ(piece->_level, 10);
    // 40 links must load while the damaged case with 200 must not, so the nesting limit has to lie
    // between the two.
    auto chain = Nrbf::Decode<Link>(LinkChain(40, false));
    ASSERT_TRUE(chain);
    // A member the file lacks is no damage: it keeps its zero value.
    PieceImage fewer;
    fewer.names.pop_back();
    fewer.types.pop_back();
    fewer.primitives.pop_back();
    auto bytes = fewer.Bytes();
    // The last byte is the message end and the four before it are the Int32. Left in, they would
    // stand where the reader expects the message end.
    bytes.erase(bytes.end() - 5, bytes.end() - 1); // the value of _level
    auto partial = Nrbf::Decode<Piece>(bytes);
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->_type, 1);
    EXPECT_EQ(partial->_level, 0);
}

TEST_F(NrbfDamagedTest, EveryDamagedImageLoadsAsAFreshRecord) {
    // The cases share one path and one folder, so the files set aside pile up there and need
    // different names.
    std::string path = (dataDir->path() / "damaged").string();
    // Counts the files set aside so far, from which the expected name is built. A case that left
    // no such file would put the names of all later cases out of step.
    int damaged = 0;
    for (const auto& c : Cases()) {
        auto bytes = c.image();
        WriteBytes(path, bytes);
        // LoadsFresh both decodes and loads after this point, so the three info lines are the
        // total of the two calls.
        logs->Clear();
        bool fresh = false;
        std::string className;
        switch (c.as) {
        case As::Piece:
            fresh = LoadsFresh<Piece>(path, bytes, className);
            break;
        case As::Link:
            fresh = LoadsFresh<Link>(path, bytes, className);
            break;
        case As::Empty:
            fresh = LoadsFresh<Empty>(path, bytes, className);
            break;
        case As::Sample:
            fresh = LoadsFresh<Sample>(path, bytes, className);
            break;
        }
        EXPECT_TRUE(fresh) << c.name;
        auto infos = logs->Texts(engine::LogLevel::Info);
        // This stops the test instead of going on, because the next two lines index into infos.
        ASSERT_EQ(infos.size(), 3u) << c.name;
        EXPECT_EQ(infos[0], "Marvolt::Nrbf::FormatError") << c.name;
        EXPECT_EQ(infos[1], className + ":") << c.name;
        // Every damaged file is kept whole under a name of its own.
        ++damaged;
        // The time stamp is the same for all cases, so the number tells the files apart: the first
        // has none, the second ends in "-2", the third in "-3".
        std::string aside =
            path + ".damaged-20260301T100000Z" + (damaged > 1 ? "-" + std::to_string(damaged) : "");
        EXPECT_TRUE(logs->Has(engine::LogLevel::Warning, "kept as \"" + aside + "\"")) << c.name;
        EXPECT_EQ(ReadBytes(aside), bytes) << c.name;
    }
}
