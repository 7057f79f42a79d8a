/*
 * Implements the parts of the save codec that do not depend on a field's type. On writing, Writer
 * numbers objects, emits each library and class description once, and queues referenced objects
 * until Drain writes them. On reading, Binder and the MemberValue lookups resolve references in a
 * parsed document and check kinds, names and types before a codec uses a value. A mismatch ends in
 * Binder::Fail, which throws FormatError.
 */
#include "foundation/Nrbf.h"

#include <algorithm>

namespace Marvolt::Nrbf {

namespace {
// A function-local static, because record classes add themselves during static initialisation,
// when a plain global here might not be constructed yet.
std::vector<RecordClass>& ListedClasses() {
    static std::vector<RecordClass> classes;
    return classes;
}
// Cuts a library's full name at the first comma, so that two names differing only after it compare
// equal; with no comma the whole name is kept.
std::string_view SimpleLibraryName(std::string_view library) { return library.substr(0, library.find(',')); }
} // namespace

std::vector<RecordClass> RecordClasses() {
    std::vector<RecordClass> classes = ListedClasses();
    std::stable_sort(classes.begin(), classes.end(), [](const RecordClass& a, const RecordClass& b) {
        return a.name.fullName < b.name.fullName;
    });
    return classes;
}

void detail::AddRecordClass(const RecordClass& record) { ListedClasses().push_back(record); }

// Room for a small image up front, to save early regrowth.
Writer::Writer() { out.bytes().reserve(1024); }

int32_t Writer::LibraryId(std::string_view library) {
    // The 0 is a placeholder, replaced at once when the name is new.
    auto [it, fresh] = libraries_.try_emplace(std::string(library), 0);
    if (fresh) {
        it->second = NewId();
        out.U8(static_cast<uint8_t>(RecordType::BinaryLibrary));
        out.I32(it->second);
        out.String(library);
    }
    return it->second;
}

// Writes the extra detail that follows a member's type byte; the types under default have none.
void Writer::MemberTypeInfo(const MemberType& type) {
    switch (type.binary) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray:
        out.U8(static_cast<uint8_t>(type.primitive));
        break;
    case BinaryType::SystemClass:
        out.String(type.className);
        break;
    case BinaryType::Class:
        out.String(type.className);
        out.I32(LibraryId(type.library));
        break;
    default:
        break;
    }
}

void Writer::BeginClass(int32_t id, std::string_view name, std::string_view library,
                        const std::vector<std::pair<std::string_view, MemberType>>& members) {
    // A class is written once per member list, as the runtime does: an empty dictionary has
    // fewer members than a filled one of the same class.
    std::string key(name);
    // The key joins the class name with every member's name and type, so the same class with a
    // different member list gets its own full description.
    for (const auto& [memberName, type] : members) {
        key += '\0';
        key += memberName;
        key += ':' + std::to_string(static_cast<int>(type.binary)) + '.' +
               std::to_string(static_cast<int>(type.primitive)) + '.' + type.className;
    }
    auto [it, fresh] = classes_.try_emplace(std::move(key), id);
    if (!fresh) {
        // A repeat carries its own id, then the id of the first object written with this
        // description, from which the reader takes the member list.
        out.U8(static_cast<uint8_t>(RecordType::ClassWithId));
        out.I32(id);
        out.I32(it->second);
        return;
    }
    // Libraries first, as the runtime writes them.
    for (const auto& [memberName, type] : members)
        if (type.binary == BinaryType::Class)
            LibraryId(type.library);
    // Fetched before the record's first byte, since a new library emits its own record and would
    // otherwise land inside this one.
    int32_t libraryId = library.empty() ? 0 : LibraryId(library);
    out.U8(static_cast<uint8_t>(library.empty() ? RecordType::SystemClassWithMembersAndTypes
                                                : RecordType::ClassWithMembersAndTypes));
    out.I32(id);
    out.String(name);
    out.I32(static_cast<int32_t>(members.size()));
    // Three passes, because the format wants all names, then all type bytes, then all the extra
    // details. The libraries were emitted above, so MemberTypeInfo only looks up ids here.
    for (const auto& [memberName, type] : members)
        out.String(memberName);
    for (const auto& [memberName, type] : members)
        out.U8(static_cast<uint8_t>(type.binary));
    for (const auto& [memberName, type] : members)
        MemberTypeInfo(type);
    if (!library.empty())
        out.I32(libraryId);
}

// An address identifies an object only while it lives, so objects passed here must stay alive
// until writing ends.
int32_t Writer::Shared(const void* address, bool& isNew) {
    auto [it, fresh] = shared_.try_emplace(address, 0);
    if (fresh)
        it->second = NewId();
    isNew = fresh;
    return it->second;
}

void Writer::Drain() {
    while (!pending_.empty()) {
        // Taken off the queue before it runs, since writing an object may queue more. Working from
        // a queue keeps a long chain of records from deepening the call stack.
        auto next = std::move(pending_.front());
        pending_.pop_front();
        next();
    }
}

// Writes a run of nulls in its shortest form: 1 as a single record, 2 to 255 with a one-byte
// count, and 300 with a four-byte count.
void Writer::NullRun(int32_t count) {
    if (count <= 0)
        return;
    if (count == 1) {
        out.U8(static_cast<uint8_t>(RecordType::ObjectNull));
    } else if (count < 256) {
        out.U8(static_cast<uint8_t>(RecordType::ObjectNullMultiple256));
        out.U8(static_cast<uint8_t>(count));
    } else {
        out.U8(static_cast<uint8_t>(RecordType::ObjectNullMultiple));
        out.I32(count);
    }
}

Binder::Depth::Depth(Binder& b) : binder(b) {
    if (++binder.depth_ > kMaxDepth) {
        // A constructor that throws gets no destructor call, so the count is taken back by hand.
        --binder.depth_;
        Fail("records nested too deeply");
    }
}

void Binder::Fail(const std::string& what) { throw FormatError("Unreadable save data: " + what); }

// Follows a reference to its node. Fail does not return, so past each check the value is a
// reference, the node exists and its kind is the one asked for.
const Node& Binder::Object(const Value& v, Node::Kind kind, const char* what) const {
    if (v.kind != Value::Kind::Reference)
        Fail(std::string("a plain value where ") + what + " was expected");
    const Node* node = doc.Find(v.id);
    if (!node)
        Fail("object " + std::to_string(v.id) + " is missing");
    if (node->kind != kind)
        Fail(std::string("an object of another kind where ") + what + " was expected");
    return *node;
}

// Compares only the details that matter for the kind of type: the primitive, the class name, or
// the class name and the library's short name.
bool SameMemberType(const MemberType& expected, const MemberType& actual) {
    if (expected.binary != actual.binary)
        return false;
    switch (expected.binary) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray:
        return expected.primitive == actual.primitive;
    case BinaryType::SystemClass:
        return detail::SameClassName(expected.className, actual.className);
    case BinaryType::Class:
        return detail::SameClassName(expected.className, actual.className) &&
               SimpleLibraryName(expected.library) == SimpleLibraryName(actual.library);
    default:
        return true;
    }
}

// Returns null when the file lacks the member, leaving the caller to keep a zero value or to fail.
// A member present with another type is an error.
const Value* MemberValue(const Node& node, std::string_view name, const MemberType& expected) {
    for (size_t i = 0; i < node.values.size(); ++i) {
        if (node.meta->memberNames[i] != name)
            continue;
        if (!SameMemberType(expected, node.meta->memberTypes[i]))
            Binder::Fail("member " + std::string(name) + " of " + node.meta->name +
                         " is saved with another type");
        return &node.values[i];
    }
    return nullptr;
}

// The same lookup for fields that accept several types, such as a record base whose member may be
// declared as a subclass.
const Value* MemberValue(const Node& node, std::string_view name, bool (*accepts)(const MemberType&)) {
    for (size_t i = 0; i < node.values.size(); ++i) {
        if (node.meta->memberNames[i] != name)
            continue;
        if (!accepts(node.meta->memberTypes[i]))
            Binder::Fail("member " + std::string(name) + " of " + node.meta->name +
                         " is saved with another type");
        return &node.values[i];
    }
    return nullptr;
}

namespace detail {

std::string_view PrimitiveClassName(PrimitiveType type) {
    switch (type) {
    case PrimitiveType::Boolean:
        return "System.Boolean";
    case PrimitiveType::Byte:
        return "System.Byte";
    case PrimitiveType::SByte:
        return "System.SByte";
    case PrimitiveType::Int16:
        return "System.Int16";
    case PrimitiveType::UInt16:
        return "System.UInt16";
    case PrimitiveType::Int32:
        return "System.Int32";
    case PrimitiveType::UInt32:
        return "System.UInt32";
    case PrimitiveType::Int64:
        return "System.Int64";
    case PrimitiveType::UInt64:
        return "System.UInt64";
    case PrimitiveType::Single:
        return "System.Single";
    case PrimitiveType::Double:
        return "System.Double";
    case PrimitiveType::DateTime:
        return "System.DateTime";
    case PrimitiveType::TimeSpan:
        return "System.TimeSpan";
    default:
        return "System.Object";
    }
}

// The plain comparison comes first, so names are normalised only when they differ.
bool SameClassName(std::string_view expected, std::string_view actual) {
    return expected == actual || NormalizeTypeName(expected) == NormalizeTypeName(actual);
}

int32_t ReadSize(Binder& b, const Node& node, std::string_view member) {
    const Value* v = MemberValue(node, member, Codec<int32_t>::Type());
    if (!v)
        Binder::Fail(node.meta->name + " without " + std::string(member));
    int32_t n = 0;
    Codec<int32_t>::Read(b, *v, n);
    // Callers cast the result to size_t, where a negative number would become a huge count.
    if (n < 0)
        Binder::Fail("a negative " + std::string(member));
    return n;
}

const Node& SystemObject(Binder& b, const Value& v, const std::string& expectedName) {
    const Node& node = b.Object(v, Node::Kind::Class, "a collection");
    if (!SameClassName(expectedName, node.meta->name))
        Binder::Fail("a saved " + node.meta->name + " where " + expectedName + " was expected");
    return node;
}

// Replays the growth of a table that starts at 3 and moves to a prime of at least twice its size
// when full. So 3 entries give 3, 4 give 7 (from 6), and 100 pass through 3, 7, 17, 37 and 89 to
// reach 197.
int32_t DictionaryHashSize(size_t n) {
    if (n == 0)
        return 0;
    auto isPrime = [](int64_t c) {
        if (c < 2)
            return false;
        for (int64_t d = 2; d * d <= c; ++d)
            if (c % d == 0)
                return false;
        return true;
    };
    // The first primes of the runtime's table, then the next prime of at least the size.
    static const int32_t primes[] = {3,    7,    11,   17,   23,   29,   37,   47,   59,   71,   89,   107,
                                     131,  163,  197,  239,  293,  353,  431,  521,  631,  761,  919,  1103,
                                     1327, 1597, 1931, 2333, 2801, 3371, 4049, 4861, 5839, 7013, 8419, 10103};
    auto getPrime = [&](int64_t min) -> int64_t {
        for (int32_t p : primes)
            if (p >= min)
                return p;
        // Beyond the table only odd numbers are tried, and a prime is passed over when one less
        // than it is a multiple of 101.
        for (int64_t c = min | 1; c < 0x7fffffff; c += 2)
            if (isPrime(c) && (c - 1) % 101 != 0)
                return c;
        return min;
    };
    int64_t size = getPrime(0);
    while (static_cast<int64_t>(n) > size)
        size = getPrime(2 * size);
    return static_cast<int32_t>(size);
}

} // namespace detail

// Each text is written in place under a fresh id, so equal texts are not shared.
void WriteString(Writer& w, std::string_view text) {
    w.out.U8(static_cast<uint8_t>(RecordType::BinaryObjectString));
    w.out.I32(w.NewId());
    w.out.String(text);
}

// The pointer leads into the parsed document, so it must not outlive it.
const std::string* ReadString(Binder& b, const Value& v) {
    if (v.kind == Value::Kind::Null)
        return nullptr;
    return &b.Object(v, Node::Kind::String, "a text").text;
}

} // namespace Marvolt::Nrbf
