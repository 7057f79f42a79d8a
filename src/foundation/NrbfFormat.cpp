/*
 * Turns a byte stream of tagged object records into a Document, and holds the matching low-level
 * writers for primitives and length-prefixed text. Parser makes one forward pass: Run reads the
 * header and then record after record, and nested objects are read by recursion through
 * ReadMemberValue, ReadObjectRecord, ReadClass and ReadArrayBody. Each string, array or class
 * object becomes a node in the document's table under its id, and whatever holds it keeps just a
 * reference to that id. References may point forward, so they are collected on the way and checked
 * once the stream is finished. Malformed input ends in a FormatError, not in a partial document.
 */
#include "foundation/NrbfFormat.h"

#include <cstring>

namespace Marvolt::Nrbf {

// Zero means "no fixed size", not "empty". Char and Decimal end up there, and callers test for it
// before they use the result as a byte count.
size_t PrimitiveSize(PrimitiveType type) {
    switch (type) {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    case PrimitiveType::SByte:
        return 1;
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16:
        return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single:
        return 4;
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::Double:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime:
        return 8;
    default:
        return 0;
    }
}

void ByteWriter::Raw(const void* data, size_t size) {
    auto* p = static_cast<const uint8_t*>(data);
    out_.insert(out_.end(), p, p + size);
}

// Takes the value as a raw bit pattern and writes its low-order bytes. An Int32 with bits 5 comes
// out as 05 00 00 00. Types without a fixed size are refused before anything is appended.
void ByteWriter::Primitive(PrimitiveType type, uint64_t bits) {
    size_t size = PrimitiveSize(type);
    if (size == 0)
        throw FormatError("a primitive of type " + std::to_string(static_cast<int>(type)) +
                          " cannot be written");
    Raw(&bits, size); // little-endian host
}

// The length goes first, seven bits per byte with the low group leading, and the high bit says
// that another byte follows. A length of 300 is written as AC 02. The limit of 31 bits keeps the
// prefix within the five bytes that Parser::Text accepts.
void ByteWriter::String(std::string_view text) {
    uint64_t length = text.size();
    if (length > 0x7fffffff)
        throw FormatError("a text is too long to be saved");
    // The test comes at the end so that an empty text still writes its one length byte, 0.
    do {
        uint8_t b = length & 0x7f;
        length >>= 7;
        U8(length ? (b | 0x80) : b);
    } while (length);
    Raw(text.data(), text.size());
}

std::string NormalizeTypeName(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    size_t i = 0;
    while (i < name.size()) {
        bool skipped = false;
        for (std::string_view key : {", Version=", ", Culture=", ", PublicKeyToken="}) {
            if (name.substr(i, key.size()) == key) {
                i += key.size();
                // Stops on the comma or bracket without consuming it. The comma may begin the next
                // key, which the outer loop matches from that position, and a closing bracket has
                // to be copied to the output.
                while (i < name.size() && name[i] != ',' && name[i] != ']')
                    ++i;
                skipped = true;
                break;
            }
        }
        if (!skipped)
            out.push_back(name[i++]);
    }
    return out;
}

namespace {

// Single-use reader over one span of bytes. Limits on record count, nesting depth and array
// elements bound the work and memory that a small or damaged stream can demand.
class Parser {
public:
    explicit Parser(std::span<const uint8_t> bytes) : data_(bytes) {
        // Every element takes at least one byte, except runs of nulls; those may add as
        // many elements again as the stream has bytes, and no more.
        elementBudget_ = bytes.size() * 2 + 64;
    }

    // Can be called once per Parser, because it moves the document out at the end.
    Document Run() {
        if (ReadType() != RecordType::SerializedStreamHeader)
            Fail("the stream does not start with a header");
        doc_.rootId = I32();
        I32(); // header id
        int32_t major = I32();
        int32_t minor = I32();
        if (major != 1 || minor != 0)
            Fail("unknown format version " + std::to_string(major) + "." + std::to_string(minor));
        for (;;) {
            RecordType type = ReadType();
            if (type == RecordType::MessageEnd)
                break;
            if (type == RecordType::BinaryLibrary) {
                ReadLibrary();
                continue;
            }
            Value v = ReadObjectRecord(type, 0);
            if (v.kind != Value::Kind::Reference)
                Fail("a stray value outside any object");
        }
        if (pos_ != data_.size())
            Fail("bytes after the end of the message");
        if (!doc_.Find(doc_.rootId))
            Fail("the root object " + std::to_string(doc_.rootId) + " is missing");
        // Has to wait until the message has ended, since an object may be referenced before the
        // record that defines it.
        CheckReferences();
        // The nodes point at their ClassMeta objects by raw pointer. Those objects are allocated
        // separately and owned through the document's metas, so the pointers still hold after the
        // move.
        return std::move(doc_);
    }

private:
    [[noreturn]] void Fail(const std::string& what) const {
        throw FormatError("Unreadable save data at byte " + std::to_string(pos_) + ": " + what);
    }

    size_t Left() const { return data_.size() - pos_; }
    // Comparing with what is left, not adding n to pos_, means a huge n cannot overflow. Every
    // read passes through here before it advances, so pos_ stays within the data and Left cannot
    // wrap.
    void Need(size_t n) const {
        if (n > Left())
            Fail("the stream ends too early");
    }
    uint8_t U8() {
        Need(1);
        return data_[pos_++];
    }
    int32_t I32() {
        Need(4);
        int32_t v;
        std::memcpy(&v, data_.data() + pos_, 4);
        pos_ += 4;
        return v;
    }
    // Reads a count and rejects it early if the rest of the stream could not hold that many items
    // of the given minimum size. Passing 0 skips that test and leaves the bound to the caller. The
    // product is formed in 64 bits.
    int32_t Count(size_t minBytesEach) {
        int32_t n = I32();
        if (n < 0)
            Fail("a negative count");
        if (minBytesEach && static_cast<uint64_t>(n) * minBytesEach > Left())
            Fail("a count of " + std::to_string(n) + " is larger than the stream");
        return n;
    }
    RecordType ReadType() {
        if (++records_ > kMaxRecords)
            Fail("too many records");
        uint8_t t = U8();
        if (t > static_cast<uint8_t>(RecordType::ArraySingleString))
            Fail("unknown record kind " + std::to_string(t));
        return static_cast<RecordType>(t);
    }
    // Reads what ByteWriter::String writes: AC 02 gives 0x2c + (2 << 7) = 300 bytes of text.
    std::string Text() {
        uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            // The fifth length byte is shifted by 28, so a prefix that still continues after it is
            // rejected.
            if (shift > 28)
                Fail("a bad text length");
            uint8_t b = U8();
            length |= static_cast<uint32_t>(b & 0x7f) << shift;
            if (!(b & 0x80))
                break;
        }
        if (length > 0x7fffffff)
            Fail("a bad text length");
        Need(length);
        std::string s(reinterpret_cast<const char*>(data_.data() + pos_), length);
        pos_ += length;
        return s;
    }
    PrimitiveType ReadPrimitiveType() {
        uint8_t t = U8();
        switch (static_cast<PrimitiveType>(t)) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::Char:
        case PrimitiveType::Decimal:
        case PrimitiveType::Double:
        case PrimitiveType::Int16:
        case PrimitiveType::Int32:
        case PrimitiveType::Int64:
        case PrimitiveType::SByte:
        case PrimitiveType::Single:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime:
        case PrimitiveType::UInt16:
        case PrimitiveType::UInt32:
        case PrimitiveType::UInt64:
            return static_cast<PrimitiveType>(t);
        default:
            Fail("unknown primitive type " + std::to_string(t));
        }
    }
    Value ReadPrimitive(PrimitiveType type) {
        Value v;
        v.kind = Value::Kind::Primitive;
        v.primitive = type;
        if (size_t size = PrimitiveSize(type)) {
            Need(size);
            // Copies into the low-order bytes of bits, which relies on a little-endian host as the
            // writer does. Signed values are not sign-extended, so readers of bits must go by the
            // primitive type.
            std::memcpy(&v.bits, data_.data() + pos_, size);
            pos_ += size;
            return v;
        }
        if (type == PrimitiveType::Char) {
            // One UTF-8 sequence; kept as its bytes.
            uint8_t first = U8();
            // The lead byte tells how many bytes follow. For the euro sign, E2 82 AC, two more are
            // read and bits becomes 0xAC82E2, first byte lowest.
            int more = first < 0x80 ? 0 : first >= 0xf0 ? 3 : first >= 0xe0 ? 2 : 1;
            v.bits = first;
            for (int i = 1; i <= more; ++i)
                v.bits |= static_cast<uint64_t>(U8()) << (8 * i);
            return v;
        }
        if (type == PrimitiveType::Decimal) {
            Text(); // no record of the game holds one; read past it
            v.bits = 0;
            return v;
        }
        Fail("a primitive of unknown size");
    }

    void ReadLibrary() {
        int32_t id = I32();
        std::string name = Text();
        if (!libraries_.emplace(id, std::move(name)).second)
            Fail("library " + std::to_string(id) + " is defined twice");
    }
    // A library must be defined earlier in the stream than the class that names it; unlike object
    // references, this is not deferred.
    const std::string& Library(int32_t id) {
        auto it = libraries_.find(id);
        if (it == libraries_.end())
            Fail("library " + std::to_string(id) + " is not defined");
        return it->second;
    }

    // What follows a member's type byte depends on that type: a primitive code, a class name, a
    // class name with a library id, or nothing. Reading the wrong amount would put every later
    // read out of step.
    MemberType ReadAdditionalInfo(BinaryType binary) {
        MemberType t;
        t.binary = binary;
        switch (binary) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            t.primitive = ReadPrimitiveType();
            if (t.primitive == PrimitiveType::Decimal && binary == BinaryType::PrimitiveArray)
                Fail("an array of decimals");
            break;
        case BinaryType::SystemClass:
            t.className = Text();
            break;
        case BinaryType::Class:
            t.className = Text();
            t.library = Library(I32());
            break;
        case BinaryType::String:
        case BinaryType::Object:
        case BinaryType::ObjectArray:
        case BinaryType::StringArray:
            break;
        }
        return t;
    }
    BinaryType ReadBinaryType() {
        uint8_t b = U8();
        if (b > static_cast<uint8_t>(BinaryType::PrimitiveArray))
            Fail("unknown member type " + std::to_string(b));
        return static_cast<BinaryType>(b);
    }

    // The only place where nodes are created, so two records cannot share an id, whatever their
    // kinds.
    Node& Define(int32_t id, Node::Kind kind) {
        auto [it, fresh] = doc_.nodes.try_emplace(id);
        if (!fresh)
            Fail("object " + std::to_string(id) + " is defined twice");
        it->second.kind = kind;
        return it->second;
    }
    static Value Ref(int32_t id) {
        Value v;
        v.kind = Value::Kind::Reference;
        v.id = id;
        return v;
    }
    // Charges array elements against one budget shared by the whole stream. Callers charge before
    // they store the elements, and the test comes before the subtraction so the budget cannot wrap
    // below zero.
    void Spend(size_t elements) {
        if (elements > elementBudget_)
            Fail("more elements than the stream can hold");
        elementBudget_ -= elements;
    }

    // A value where a member of the given type is expected.
    Value ReadMemberValue(const MemberType& type, int depth) {
        // A member declared primitive is stored bare, with no record byte in front of it.
        if (type.binary == BinaryType::Primitive)
            return ReadPrimitive(type.primitive);
        for (;;) {
            RecordType rt = ReadType();
            // Library definitions may stand in front of the value; they are taken in and the
            // search for the value goes on.
            if (rt == RecordType::BinaryLibrary) {
                ReadLibrary();
                continue;
            }
            switch (rt) {
            case RecordType::ObjectNull:
                return Value{};
            case RecordType::MemberReference: {
                int32_t id = I32();
                references_.push_back(id);
                return Ref(id);
            }
            // A primitive in a slot that is not declared primitive carries its own type code.
            case RecordType::MemberPrimitiveTyped: {
                PrimitiveType p = ReadPrimitiveType();
                return ReadPrimitive(p);
            }
            case RecordType::ObjectNullMultiple256:
            case RecordType::ObjectNullMultiple:
                // A run can stand for several slots while this method returns a single value, so
                // ReadArrayBody handles runs before calling here.
                Fail("a run of nulls outside an array");
            default:
                // The nested object gets its own node and the member receives a reference to it.
                // The depth grows here, which is what lets the limit in ReadObjectRecord stop the
                // recursion.
                return ReadObjectRecord(rt, depth + 1);
            }
        }
    }

    // Reads an object record (class, string or array) and enters it in the table.
    Value ReadObjectRecord(RecordType type, int depth) {
        if (depth > kMaxDepth)
            Fail("objects nested too deeply");
        switch (type) {
        case RecordType::ClassWithMembersAndTypes:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithId:
            return ReadClass(type, depth);
        case RecordType::BinaryObjectString: {
            int32_t id = I32();
            std::string text = Text();
            Define(id, Node::Kind::String).text = std::move(text);
            return Ref(id);
        }
        case RecordType::ArraySinglePrimitive: {
            int32_t id = I32();
            // The element size is not known until the type code is read, so the length is tested
            // against the stream in ReadArrayBody.
            int32_t length = Count(0);
            MemberType element;
            element.binary = BinaryType::Primitive;
            element.primitive = ReadPrimitiveType();
            return ReadArrayBody(id, length, element, depth);
        }
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString: {
            int32_t id = I32();
            int32_t length = Count(0);
            MemberType element;
            element.binary = type == RecordType::ArraySingleObject ? BinaryType::Object : BinaryType::String;
            return ReadArrayBody(id, length, element, depth);
        }
        case RecordType::BinaryArray: {
            int32_t id = I32();
            uint8_t shape = U8();
            int32_t rank = I32();
            // With rank fixed at 1, exactly one length follows; other shapes are refused because
            // their layout is not read here.
            if ((shape != 0 && shape != 1) || rank != 1) // single or jagged, one dimension
                Fail("only single-dimension arrays are read");
            int32_t length = Count(0);
            MemberType element = ReadAdditionalInfo(ReadBinaryType());
            return ReadArrayBody(id, length, element, depth);
        }
        default:
            Fail("record kind " + std::to_string(static_cast<int>(type)) + " is not expected here");
        }
    }

    Value ReadArrayBody(int32_t id, int32_t length, const MemberType& element, int depth) {
        if (element.binary == BinaryType::Primitive) {
            size_t size = PrimitiveSize(element.primitive);
            if (size == 0)
                Fail("an array of variable-size primitives");
            if (static_cast<uint64_t>(length) * size > Left())
                Fail("an array of " + std::to_string(length) + " is larger than the stream");
        } else if (static_cast<uint64_t>(length) > Left() * 256 + 256) {
            Fail("an array of " + std::to_string(length) + " is larger than the stream");
        }
        Spend(0);
        // The table entry is made first so that nested records cannot reuse the id, then
        // filled from a local list (nested records may rehash the table).
        Define(id, Node::Kind::Array).element = element;
        std::vector<Value> values;
        if (element.binary == BinaryType::Primitive) {
            Spend(length);
            values.reserve(length);
            for (int32_t i = 0; i < length; ++i)
                values.push_back(ReadPrimitive(element.primitive));
        } else {
            // ReadMemberValue tells only primitives apart from the rest, so plain Object serves
            // for every other element type.
            MemberType any;
            any.binary = BinaryType::Object;
            while (static_cast<int32_t>(values.size()) < length) {
                // Runs of nulls are read here; anything else as a member value.
                if (Left() == 0)
                    Fail("the stream ends too early");
                // Looks at the record byte without consuming it, because ReadMemberValue has to
                // read that byte itself.
                uint8_t t = data_[pos_];
                if (t == static_cast<uint8_t>(RecordType::ObjectNullMultiple256) ||
                    t == static_cast<uint8_t>(RecordType::ObjectNullMultiple)) {
                    ReadType();
                    int32_t run = t == static_cast<uint8_t>(RecordType::ObjectNullMultiple256) ? U8() : I32();
                    // A run must cover at least one element and fit in what remains: with length 5
                    // and two values read, at most 3. A zero run would add nothing to the array.
                    if (run <= 0 || run > length - static_cast<int32_t>(values.size()))
                        Fail("a run of nulls past the end of its array");
                    Spend(run);
                    // The added elements are default Values, the same as a single ObjectNull
                    // record yields.
                    values.resize(values.size() + run);
                    continue;
                }
                Spend(1);
                values.push_back(ReadMemberValue(any, depth));
            }
        }
        doc_.nodes[id].values = std::move(values);
        return Ref(id);
    }

    // A class object either brings its full description or names an earlier object whose
    // description it shares. Only objects that brought their own are registered in metaById_, so
    // the shared id must be one of those.
    Value ReadClass(RecordType type, int depth) {
        int32_t id = I32();
        const ClassMeta* meta = nullptr;
        if (type == RecordType::ClassWithId) {
            int32_t metaId = I32();
            auto it = metaById_.find(metaId);
            if (it == metaById_.end())
                Fail("class of object " + std::to_string(metaId) + " is not defined");
            meta = it->second;
        } else {
            auto m = std::make_unique<ClassMeta>();
            m->name = Text();
            // Each member name takes at least its length byte, so the count cannot exceed the
            // bytes left. This bounds the reserves below.
            int32_t count = Count(1);
            m->memberNames.reserve(count);
            for (int32_t i = 0; i < count; ++i)
                m->memberNames.push_back(Text());
            std::vector<BinaryType> binaries;
            binaries.reserve(count);
            // The type bytes of all members come first and their additional info follows as a
            // second block, hence two loops.
            for (int32_t i = 0; i < count; ++i)
                binaries.push_back(ReadBinaryType());
            m->memberTypes.reserve(count);
            for (int32_t i = 0; i < count; ++i)
                m->memberTypes.push_back(ReadAdditionalInfo(binaries[i]));
            if (type == RecordType::ClassWithMembersAndTypes)
                m->library = Library(I32());
            meta = m.get();
            doc_.metas.push_back(std::move(m));
            // Registered before the member values are read, so that a nested object, such as the
            // next node of a linked list, can already share this class.
            if (!metaById_.emplace(id, meta).second)
                Fail("object " + std::to_string(id) + " is defined twice");
        }
        Define(id, Node::Kind::Class).meta = meta;
        std::vector<Value> values;
        values.reserve(meta->memberTypes.size());
        // Values are read in declaration order, so values, memberNames and memberTypes correspond
        // by index.
        for (const MemberType& t : meta->memberTypes)
            values.push_back(ReadMemberValue(t, depth));
        doc_.nodes[id].values = std::move(values);
        return Ref(id);
    }

    void CheckReferences() const {
        for (int32_t id : references_)
            if (!doc_.Find(id))
                throw FormatError("Unreadable save data: object " + std::to_string(id) +
                                  " is referenced but never defined");
    }

    // Not owned; the caller's bytes must stay in place while the parser runs.
    std::span<const uint8_t> data_;
    size_t pos_ = 0;
    size_t records_ = 0;
    size_t elementBudget_ = 0;
    Document doc_;
    std::unordered_map<int32_t, std::string> libraries_;
    // Keyed by the id of the object that introduced the class. The pointers refer to objects owned
    // by doc_.metas.
    std::unordered_map<int32_t, const ClassMeta*> metaById_;
    // Ids in the order they were met, repeats included.
    std::vector<int32_t> references_;
};

} // namespace

// Each call gets a fresh Parser, so ids, libraries and limits do not carry over between streams.
Document Parse(std::span<const uint8_t> bytes) { return Parser(bytes).Run(); }

} // namespace Marvolt::Nrbf
