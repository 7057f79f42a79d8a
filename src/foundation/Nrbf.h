#pragma once
// The save-file codec: writes a record and everything it references as one object graph in
// the binary object format of the game's save files (MS-NRBF), and reads it back.
//
// A record declares its saved class name once and its fields once, in saved order, with
// their saved names; the codec writes and reads exactly those, nothing is looked up by
// reflection and no class is ever chosen from the file:
//
//     class CellData : public Marvolt::Data::Data {
//     public:
//         std::shared_ptr<Index> index;
//         std::shared_ptr<ContentData> contentData;
//         std::vector<std::shared_ptr<CellData>> _dataList; // rebuilt after a load
//
//         NRBF_RECORD("Marvolt.Brickmoor.CellData")
//         template <class F> static void NrbfFields(F& f) {
//             f("index", &CellData::index);
//             f("contentData", &CellData::contentData);
//             f.NotSaved(&CellData::_dataList); // zeroed on load, never written
//         }
//     };
//
// NRBF_RECORD_IN(name, library) names another library than the game's. Every record class
// lists itself: RecordClasses() walks all of them, so the checks that hold the whole list
// (the golden files, the decoder's fuzz target) reach a new record without a line elsewhere.
// An enum is declared at namespace scope, after its class when it is nested:
//
//     NRBF_ENUM(LeagueType, "Marvolt.Brickmoor.LeagueType")
//     NRBF_ENUM(Index::Align, "Index+Align")
//
// Field types:
// bool, the fixed-size integers, float, double, std::string (null reads as empty),
// std::optional<std::string> (keeps null), std::optional of a number (the runtime's nullable
// number, keeps null), Nrbf::DateTime, Nrbf::TimeSpan, enums declared
// with NRBF_ENUM, std::shared_ptr<Record> (null, or shared: one object written once and read
// back as one object), std::vector<T> (a list), std::shared_ptr<std::vector<T>> (a list that
// several fields share, kept shared in the same way), Nrbf::Array<T> (a fixed array),
// std::deque<T> (a queue), Nrbf::Stack<T> (a stack, top last), Nrbf::Dictionary<K, V> (a map
// that keeps its insertion order) and std::map<K, V>; containers nest. A record that derives
// from another record lists the base's fields with f.Base<BaseRecord>(). A field whose type
// is a record base with several saved subclasses declares them where all of them are known:
//
//     // Mission.h:   static const Nrbf::Subtypes<Mission>& NrbfSubtypes();
//     // Missions.cpp: const Nrbf::Subtypes<Mission>& Mission::NrbfSubtypes() {
//     //                   static const auto s = Nrbf::Subtypes<Mission>::Of<StepsMission, ScoreMission>();
//     //                   return s; }
//
// A loaded record does not run its constructor: every declared field, saved or not, starts
// at its zero or empty value, and a field the file lacks keeps it. Before its fields are
// filled a record's OnDeserializingData() runs, if it has one.

#include "foundation/NrbfFormat.h"

#include <chrono>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <queue>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Marvolt::Nrbf {

struct ClassName {
    std::string_view fullName;
    std::string_view library = kGameLibrary;
};

// Besides naming the class, a record lists itself among RecordClasses() in every program
// that includes its header.
#define NRBF_RECORD(FullName) NRBF_RECORD_IN(FullName, ::Marvolt::Nrbf::kGameLibrary)
#define NRBF_RECORD_IN(FullName, Library)                                                                    \
    static constexpr ::Marvolt::Nrbf::ClassName NrbfClass() { return {FullName, Library}; }                  \
    static constexpr const char* NrbfDeclaredIn() { return __FILE__; }                                       \
    void NrbfListed() const {                                                                                \
        (void)::Marvolt::Nrbf::detail::Listed<std::remove_cvref_t<decltype(*this)>>::added;                  \
    }
// At namespace scope, in the enum's own namespace.
#define NRBF_ENUM(Enum, FullName)                                                                            \
    [[maybe_unused]] constexpr ::Marvolt::Nrbf::ClassName NrbfEnumClass(Enum*) {                             \
        return {FullName, ::Marvolt::Nrbf::kGameLibrary};                                                    \
    }

// A record class of the program, as NRBF_RECORD lists it.
struct RecordClass {
    ClassName name;
    const std::type_info* type = nullptr;
    // A record base whose saved objects are always of its subclasses.
    bool abstract = false;
    // The file that declares the class, as the compiler named it.
    std::string_view declaredIn;
};

// Every record class compiled into the program, ordered by saved full name. A class is
// there once any source file of the program includes its declaration.
std::vector<RecordClass> RecordClasses();

namespace detail {
void AddRecordClass(const RecordClass& record);
// Its initialisation lists T; NrbfListed() refers to it, so every file that declares T
// lists it, whether or not anything in the file calls the codec.
template <class T> struct Listed {
    static inline const bool added =
        (AddRecordClass({T::NrbfClass(), &typeid(T), std::is_abstract_v<T>, T::NrbfDeclaredIn()}), true);
};
} // namespace detail

// A point in time as the runtime saves it: 100 ns ticks since 0001-01-01 and a kind.
struct DateTime {
    enum class Kind : uint8_t { Unspecified = 0, Utc = 1, Local = 2 };
    int64_t ticks = 0;
    Kind kind = Kind::Unspecified;

    static constexpr int64_t kUnixEpochTicks = 621355968000000000LL;
    static DateTime FromTimePoint(std::chrono::system_clock::time_point t, Kind kind = Kind::Utc) {
        auto ticks = std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10000000>>>(
            t.time_since_epoch());
        return {kUnixEpochTicks + ticks.count(), kind};
    }
    std::chrono::system_clock::time_point ToTimePoint() const {
        return std::chrono::system_clock::time_point(
            std::chrono::duration_cast<std::chrono::system_clock::duration>(
                std::chrono::duration<int64_t, std::ratio<1, 10000000>>(ticks - kUnixEpochTicks)));
    }
    uint64_t Raw() const { return static_cast<uint64_t>(ticks) | (static_cast<uint64_t>(kind) << 62); }
    static DateTime FromRaw(uint64_t raw) {
        DateTime d;
        d.ticks = static_cast<int64_t>(raw & 0x3fffffffffffffffULL);
        uint64_t k = raw >> 62;
        d.kind = k == 0 ? Kind::Unspecified : k == 1 ? Kind::Utc : Kind::Local; // 3: local, ambiguous hour
        return d;
    }
    friend bool operator==(const DateTime&, const DateTime&) = default;
};

struct TimeSpan {
    int64_t ticks = 0;
    friend bool operator==(const TimeSpan&, const TimeSpan&) = default;
};

// A fixed array of the runtime (T[]), as opposed to a list.
template <class T> struct Array : std::vector<T> { using std::vector<T>::vector; };

// A stack of the runtime: the items from the bottom up, the last one on top.
template <class T> struct Stack : std::vector<T> {
    using std::vector<T>::vector;
    void Push(T item) { this->push_back(std::move(item)); }
    // The top item, taken off; the stack must not be empty.
    T Pop() {
        T item = std::move(this->back());
        this->pop_back();
        return item;
    }
    const T& Peek() const { return this->back(); }
};

// A map that keeps the order in which its keys were added, as the runtime's dictionary
// enumerates them. Keys compare with Eq.
template <class K, class V, class Eq = std::equal_to<K>> class Dictionary {
public:
    using Entry = std::pair<K, V>;
    using Entries = std::vector<Entry>;

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    const Entries& entries() const { return entries_; }
    void clear() { entries_.clear(); }

    V* Find(const K& key) {
        for (auto& e : entries_)
            if (Eq{}(e.first, key))
                return &e.second;
        return nullptr;
    }
    const V* Find(const K& key) const { return const_cast<Dictionary*>(this)->Find(key); }
    bool Contains(const K& key) const { return Find(key) != nullptr; }
    // False (and nothing changes) when the key is there already.
    bool Add(K key, V value) {
        if (Find(key))
            return false;
        entries_.emplace_back(std::move(key), std::move(value));
        return true;
    }
    // Replaces the value of a present key, else adds the key at the end.
    void Set(K key, V value) {
        if (V* v = Find(key))
            *v = std::move(value);
        else
            entries_.emplace_back(std::move(key), std::move(value));
    }
    bool Remove(const K& key) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (Eq{}(it->first, key)) {
                entries_.erase(it);
                return true;
            }
        return false;
    }

private:
    Entries entries_;
};

template <class T> struct Codec;
class Writer;
class Binder;

template <class T>
concept Record = requires {
    { T::NrbfClass() } -> std::same_as<ClassName>;
};

template <class E>
concept SavedEnum = std::is_enum_v<E> && requires(E* e) {
    { NrbfEnumClass(e) } -> std::same_as<ClassName>;
};

// The saved subclasses of a record base, for fields that hold any of them.
template <class Base> class Subtypes {
public:
    struct Entry {
        const std::type_info* type;
        ClassName name;
        void (*write)(Writer&, int32_t id, const Base&);
        std::shared_ptr<Base> (*create)();
        void (*fill)(Binder&, const Node&, Base&);
    };
    template <class... Ts> static Subtypes Of();
    const std::vector<Entry>& entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

template <class T>
concept HasSubtypes = requires {
    { T::NrbfSubtypes() } -> std::convertible_to<const Subtypes<T>&>;
};

// ---- Writing -------------------------------------------------------------------------

class Writer {
public:
    Writer();
    ByteWriter out;

    int32_t NewId() { return next_++; }
    // Emits the library record the first time a library is named.
    int32_t LibraryId(std::string_view library);
    // Emits the class record of an object: the full record the first time a class is
    // written, a reference to it afterwards. Library records come first.
    void BeginClass(int32_t id, std::string_view name, std::string_view library,
                    const std::vector<std::pair<std::string_view, MemberType>>& members);
    void MemberTypeInfo(const MemberType& type);
    // Objects written after the one being written (reference types, by reference).
    void Later(std::function<void()> write) { pending_.push_back(std::move(write)); }
    // The id of a shared object, scheduling it the first time; identity is its address.
    int32_t Shared(const void* address, bool& isNew);
    void Drain();
    void NullRun(int32_t count);

private:
    int32_t next_ = 1;
    std::unordered_map<std::string, int32_t> libraries_;
    std::unordered_map<std::string, int32_t> classes_;
    std::unordered_map<const void*, int32_t> shared_;
    std::deque<std::function<void()>> pending_;
};

// ---- Reading -------------------------------------------------------------------------

class Binder {
public:
    explicit Binder(const Document& doc) : doc(doc) {}
    const Document& doc;

    const Node& Object(const Value& v, Node::Kind kind, const char* what) const;
    [[noreturn]] static void Fail(const std::string& what);
    // Guards the depth of nested records and containers.
    struct Depth {
        explicit Depth(Binder& b);
        ~Depth() { --binder.depth_; }
        Binder& binder;
    };
    // Records by object id, so that one object read twice stays one object.
    struct Shared {
        std::shared_ptr<void> object;
        std::type_index type;
        bool filling;
    };
    std::unordered_map<int32_t, Shared> shared;

private:
    int depth_ = 0;
};

// Whether a member type read from the file is the type the record expects.
bool SameMemberType(const MemberType& expected, const MemberType& actual);
const Value* MemberValue(const Node& node, std::string_view name, const MemberType& expected);
const Value* MemberValue(const Node& node, std::string_view name, bool (*accepts)(const MemberType&));

// ---- Codecs of the field types ---------------------------------------------------------

namespace detail {
inline std::string Qualified(std::string_view name, std::string_view library) {
    return std::string(name) + ", " + std::string(library);
}
template <class T> constexpr PrimitiveType PrimitiveOf() {
    if constexpr (std::is_same_v<T, bool>)
        return PrimitiveType::Boolean;
    else if constexpr (std::is_same_v<T, uint8_t>)
        return PrimitiveType::Byte;
    else if constexpr (std::is_same_v<T, int8_t>)
        return PrimitiveType::SByte;
    else if constexpr (std::is_same_v<T, int16_t>)
        return PrimitiveType::Int16;
    else if constexpr (std::is_same_v<T, uint16_t>)
        return PrimitiveType::UInt16;
    else if constexpr (std::is_same_v<T, int32_t>)
        return PrimitiveType::Int32;
    else if constexpr (std::is_same_v<T, uint32_t>)
        return PrimitiveType::UInt32;
    else if constexpr (std::is_same_v<T, int64_t>)
        return PrimitiveType::Int64;
    else if constexpr (std::is_same_v<T, uint64_t>)
        return PrimitiveType::UInt64;
    else if constexpr (std::is_same_v<T, float>)
        return PrimitiveType::Single;
    else if constexpr (std::is_same_v<T, double>)
        return PrimitiveType::Double;
    else
        return PrimitiveType::None;
}
std::string_view PrimitiveClassName(PrimitiveType type);
} // namespace detail

template <class T>
requires(detail::PrimitiveOf<T>() != PrimitiveType::None) struct Codec<T> {
    static constexpr PrimitiveType kPrimitive = detail::PrimitiveOf<T>();
    static MemberType Type() { return {BinaryType::Primitive, kPrimitive, {}, {}}; }
    static const std::string& QualifiedName() {
        static const std::string cached =
            detail::Qualified(detail::PrimitiveClassName(kPrimitive), kSystemLibrary);
        return cached;
    }
    static uint64_t Bits(const T& v) {
        uint64_t bits = 0;
        if constexpr (std::is_same_v<T, bool>)
            bits = v ? 1 : 0;
        else
            std::memcpy(&bits, &v, sizeof(T));
        return bits;
    }
    static bool IsNull(const T&) { return false; }
    static void Write(Writer& w, const T& v) { w.out.Primitive(kPrimitive, Bits(v)); }
    static void Read(Binder&, const Value& v, T& out) {
        if (v.kind != Value::Kind::Primitive || v.primitive != kPrimitive)
            Binder::Fail("a value of another type where a number was expected");
        if constexpr (std::is_same_v<T, bool>)
            out = v.bits != 0;
        else
            std::memcpy(&out, &v.bits, sizeof(T));
    }
};

template <> struct Codec<DateTime> {
    static MemberType Type() { return {BinaryType::Primitive, PrimitiveType::DateTime, {}, {}}; }
    static const std::string& QualifiedName() {
        static const std::string cached = detail::Qualified("System.DateTime", kSystemLibrary);
        return cached;
    }
    static bool IsNull(const DateTime&) { return false; }
    static void Write(Writer& w, const DateTime& v) { w.out.Primitive(PrimitiveType::DateTime, v.Raw()); }
    static void Read(Binder&, const Value& v, DateTime& out) {
        if (v.kind != Value::Kind::Primitive || v.primitive != PrimitiveType::DateTime)
            Binder::Fail("a value of another type where a date was expected");
        out = DateTime::FromRaw(v.bits);
    }
};

template <> struct Codec<TimeSpan> {
    static MemberType Type() { return {BinaryType::Primitive, PrimitiveType::TimeSpan, {}, {}}; }
    static const std::string& QualifiedName() {
        static const std::string cached = detail::Qualified("System.TimeSpan", kSystemLibrary);
        return cached;
    }
    static bool IsNull(const TimeSpan&) { return false; }
    static void Write(Writer& w, const TimeSpan& v) {
        w.out.Primitive(PrimitiveType::TimeSpan, static_cast<uint64_t>(v.ticks));
    }
    static void Read(Binder&, const Value& v, TimeSpan& out) {
        if (v.kind != Value::Kind::Primitive || v.primitive != PrimitiveType::TimeSpan)
            Binder::Fail("a value of another type where a duration was expected");
        out.ticks = static_cast<int64_t>(v.bits);
    }
};

void WriteString(Writer& w, std::string_view text);
const std::string* ReadString(Binder& b, const Value& v); // null for a null value

template <> struct Codec<std::string> {
    static MemberType Type() { return {BinaryType::String, PrimitiveType::None, {}, {}}; }
    static const std::string& QualifiedName() {
        static const std::string cached = detail::Qualified("System.String", kSystemLibrary);
        return cached;
    }
    static bool IsNull(const std::string&) { return false; }
    static void Write(Writer& w, const std::string& v) { WriteString(w, v); }
    static void Read(Binder& b, const Value& v, std::string& out) {
        const std::string* s = ReadString(b, v);
        out = s ? *s : std::string();
    }
};

template <> struct Codec<std::optional<std::string>> {
    static MemberType Type() { return Codec<std::string>::Type(); }
    static const std::string& QualifiedName() {
        static const std::string cached = Codec<std::string>::QualifiedName();
        return cached;
    }
    static bool IsNull(const std::optional<std::string>& v) { return !v; }
    static void Write(Writer& w, const std::optional<std::string>& v) {
        if (v)
            WriteString(w, *v);
        else
            w.out.U8(static_cast<uint8_t>(RecordType::ObjectNull));
    }
    static void Read(Binder& b, const Value& v, std::optional<std::string>& out) {
        const std::string* s = ReadString(b, v);
        out = s ? std::optional<std::string>(*s) : std::nullopt;
    }
};

// A nullable number (the runtime's Nullable<T>): null, or the number boxed with its type.
template <class T>
requires(detail::PrimitiveOf<T>() != PrimitiveType::None) struct Codec<std::optional<T>> {
    static constexpr PrimitiveType kPrimitive = detail::PrimitiveOf<T>();
    static const std::string& Name() {
        static const std::string cached = "System.Nullable`1[[" + Codec<T>::QualifiedName() + "]]";
        return cached;
    }
    static MemberType Type() { return {BinaryType::SystemClass, PrimitiveType::None, Name(), {}}; }
    static const std::string& QualifiedName() {
        static const std::string cached = detail::Qualified(Name(), kSystemLibrary);
        return cached;
    }
    static bool IsNull(const std::optional<T>& v) { return !v; }
    static void Write(Writer& w, const std::optional<T>& v) {
        if (!v) {
            w.out.U8(static_cast<uint8_t>(RecordType::ObjectNull));
            return;
        }
        w.out.U8(static_cast<uint8_t>(RecordType::MemberPrimitiveTyped));
        w.out.U8(static_cast<uint8_t>(kPrimitive));
        Codec<T>::Write(w, *v);
    }
    static void Read(Binder& b, const Value& v, std::optional<T>& out) {
        if (v.kind == Value::Kind::Null) {
            out.reset();
            return;
        }
        T value{};
        Codec<T>::Read(b, v, value);
        out = value;
    }
};

// Enums are saved as small objects of their own class with one member, "value__".
template <SavedEnum E> struct Codec<E> {
    using Underlying = std::underlying_type_t<E>;
    static ClassName Name() { return NrbfEnumClass(static_cast<E*>(nullptr)); }
    static bool System() { return Name().library == kSystemLibrary; }
    static MemberType Type() {
        return {System() ? BinaryType::SystemClass : BinaryType::Class, PrimitiveType::None,
                std::string(Name().fullName), System() ? std::string() : std::string(Name().library)};
    }
    static const std::string& QualifiedName() {
        static const std::string cached = detail::Qualified(Name().fullName, Name().library);
        return cached;
    }
    static bool IsNull(const E&) { return false; }
    static void Write(Writer& w, const E& v) {
        int32_t id = -w.NewId(); // a value inside its owner, as the runtime numbers those
        w.BeginClass(id, Name().fullName, System() ? std::string_view() : Name().library,
                     {{"value__", Codec<Underlying>::Type()}});
        Codec<Underlying>::Write(w, static_cast<Underlying>(v));
    }
    static void Read(Binder& b, const Value& v, E& out) {
        const Node& node = b.Object(v, Node::Kind::Class, "an enumeration");
        if (NormalizeTypeName(node.meta->name) != NormalizeTypeName(Name().fullName) ||
            node.values.size() != 1 || node.meta->memberNames[0] != "value__" ||
            !SameMemberType(Codec<Underlying>::Type(), node.meta->memberTypes[0]))
            Binder::Fail("an enumeration of another class where " + std::string(Name().fullName) +
                         " was expected");
        Underlying u{};
        Codec<Underlying>::Read(b, node.values[0], u);
        out = static_cast<E>(u);
    }
};

// ---- Records -------------------------------------------------------------------------

// The member of that name, checked against the types a field of type M accepts.
template <class M> const Value* MemberValueOf(const Node& node, std::string_view name) {
    if constexpr (requires(const MemberType& t) { Codec<M>::Accepts(t); })
        return MemberValue(node, name, &Codec<M>::Accepts);
    else
        return MemberValue(node, name, Codec<M>::Type());
}

namespace detail {

template <class T> struct FieldWriterNames {
    std::vector<std::pair<std::string_view, MemberType>> members;
    template <class M, class C> void operator()(std::string_view name, M C::*) {
        members.emplace_back(name, Codec<M>::Type());
    }
    template <class M, class C> void NotSaved(M C::*) {}
    template <class B> void Base() { B::NrbfFields(*this); }
};

template <class T> struct FieldWriterValues {
    Writer& w;
    const T& obj;
    template <class M, class C> void operator()(std::string_view, M C::*field) {
        Codec<M>::Write(w, static_cast<const C&>(obj).*field);
    }
    template <class M, class C> void NotSaved(M C::*) {}
    template <class B> void Base() { B::NrbfFields(*this); }
};

template <class T> struct FieldZero {
    T& obj;
    template <class M, class C> void operator()(std::string_view, M C::*field) {
        static_cast<C&>(obj).*field = M{};
    }
    template <class M, class C> void NotSaved(M C::*field) { static_cast<C&>(obj).*field = M{}; }
    template <class B> void Base() { B::NrbfFields(*this); }
};

template <class T> struct FieldReader {
    Binder& b;
    const Node& node;
    T& obj;
    size_t matched = 0;
    template <class M, class C> void operator()(std::string_view name, M C::*field) {
        if (const Value* v = MemberValueOf<M>(node, name)) {
            ++matched;
            Codec<M>::Read(b, *v, static_cast<C&>(obj).*field);
        }
    }
    template <class M, class C> void NotSaved(M C::*) {}
    template <class B> void Base() { B::NrbfFields(*this); }
};

template <class T> void WriteRecordBody(Writer& w, int32_t id, const T& obj) {
    static const auto names = [] {
        FieldWriterNames<T> n;
        T::NrbfFields(n);
        return n.members;
    }();
    w.BeginClass(id, T::NrbfClass().fullName, T::NrbfClass().library, names);
    FieldWriterValues<T> values{w, obj};
    T::NrbfFields(values);
}

template <class T> void FillRecord(Binder& b, const Node& node, T& obj) {
    FieldZero<T> zero{obj};
    T::NrbfFields(zero);
    if constexpr (requires(T & t) { t.OnDeserializingData(); })
        obj.OnDeserializingData();
    FieldReader<T> reader{b, node, obj};
    T::NrbfFields(reader);
    if (reader.matched != node.values.size())
        Binder::Fail("the saved " + std::string(T::NrbfClass().fullName) +
                     " has members it does not declare");
}

template <class T> void FillAs(Binder& b, const Node& node, T& obj) { FillRecord<T>(b, node, obj); }

bool SameClassName(std::string_view expected, std::string_view actual);

// The object already read under the id into out; false when there is none yet. An object
// still being filled (one that contains itself) or read before as another type fails.
template <class T> bool FindShared(Binder& b, int32_t id, std::shared_ptr<T>& out) {
    auto it = b.shared.find(id);
    if (it == b.shared.end())
        return false;
    if (it->second.filling)
        Binder::Fail("a record that contains itself");
    if (it->second.type != std::type_index(typeid(T)))
        Binder::Fail("one saved object read as two different types");
    out = std::static_pointer_cast<T>(it->second.object);
    return true;
}

} // namespace detail

template <class Base> template <class... Ts> Subtypes<Base> Subtypes<Base>::Of() {
    Subtypes s;
    (s.entries_.push_back(Entry{&typeid(Ts), Ts::NrbfClass(),
                                [](Writer& w, int32_t id, const Base& obj) {
                                    detail::WriteRecordBody<Ts>(w, id, static_cast<const Ts&>(obj));
                                },
                                []() -> std::shared_ptr<Base> { return std::make_shared<Ts>(); },
                                [](Binder& b, const Node& node, Base& obj) {
                                    detail::FillRecord<Ts>(b, node, static_cast<Ts&>(obj));
                                }}),
     ...);
    return s;
}

template <Record T> struct Codec<std::shared_ptr<T>> {
    static MemberType Type() {
        return {BinaryType::Class, PrimitiveType::None, std::string(T::NrbfClass().fullName),
                std::string(T::NrbfClass().library)};
    }
    static const std::string& QualifiedName() {
        static const std::string cached = detail::Qualified(T::NrbfClass().fullName, T::NrbfClass().library);
        return cached;
    }
    static bool IsNull(const std::shared_ptr<T>& v) { return !v; }
    // The runtime declares a member with the class of the object it holds when that is a
    // subclass.
    static bool Accepts(const MemberType& t) {
        if (SameMemberType(Type(), t))
            return true;
        if constexpr (HasSubtypes<T>)
            for (const auto& e : T::NrbfSubtypes().entries())
                if (SameMemberType({BinaryType::Class, PrimitiveType::None, std::string(e.name.fullName),
                                    std::string(e.name.library)},
                                   t))
                    return true;
        return false;
    }

    // Writes the object's body under the given id, as its own class.
    static void WriteBody(Writer& w, int32_t id, const T& obj) {
        if constexpr (HasSubtypes<T>) {
            if (typeid(obj) != typeid(T)) {
                for (const auto& e : T::NrbfSubtypes().entries())
                    if (*e.type == typeid(obj)) {
                        e.write(w, id, obj);
                        return;
                    }
                throw FormatError(std::string("a subclass of ") + std::string(T::NrbfClass().fullName) +
                                  " that is not declared saved");
            }
        }
        if constexpr (std::is_abstract_v<T>)
            throw FormatError("an abstract record cannot be saved as itself");
        else
            detail::WriteRecordBody<T>(w, id, obj);
    }
    static const void* Address(const T& obj) {
        if constexpr (std::is_polymorphic_v<T>)
            return dynamic_cast<const void*>(&obj);
        else
            return &obj;
    }
    static void Write(Writer& w, const std::shared_ptr<T>& v) {
        if (!v) {
            w.out.U8(static_cast<uint8_t>(RecordType::ObjectNull));
            return;
        }
        bool isNew = false;
        int32_t id = w.Shared(Address(*v), isNew);
        w.out.U8(static_cast<uint8_t>(RecordType::MemberReference));
        w.out.I32(id);
        if (isNew)
            w.Later([&w, id, keep = v] { WriteBody(w, id, *keep); });
    }

    static std::shared_ptr<T> Create(Binder& b, const Node& node, void (**fill)(Binder&, const Node&, T&)) {
        if constexpr (!std::is_abstract_v<T>) {
            if (detail::SameClassName(T::NrbfClass().fullName, node.meta->name)) {
                *fill = &detail::FillAs<T>;
                return std::make_shared<T>();
            }
        }
        if constexpr (HasSubtypes<T>) {
            for (const auto& e : T::NrbfSubtypes().entries())
                if (detail::SameClassName(e.name.fullName, node.meta->name)) {
                    *fill = e.fill;
                    return e.create();
                }
        }
        Binder::Fail("a saved " + node.meta->name + " where " + std::string(T::NrbfClass().fullName) +
                     " was expected");
    }
    static void Read(Binder& b, const Value& v, std::shared_ptr<T>& out) {
        if (v.kind == Value::Kind::Null) {
            out = nullptr;
            return;
        }
        if (v.kind != Value::Kind::Reference)
            Binder::Fail("a value where a record was expected");
        if (detail::FindShared(b, v.id, out))
            return;
        const Node& node = b.Object(v, Node::Kind::Class, "a record");
        Binder::Depth depth(b);
        void (*fill)(Binder&, const Node&, T&) = nullptr;
        std::shared_ptr<T> obj = Create(b, node, &fill);
        b.shared.insert_or_assign(v.id, Binder::Shared{obj, std::type_index(typeid(T)), true});
        fill(b, node, *obj);
        b.shared.at(v.id).filling = false;
        out = std::move(obj);
    }
};

// ---- Containers ------------------------------------------------------------------------

namespace detail {

// The runtime's name of a field type, without its library.
template <class T> std::string TypeName() {
    MemberType t = Codec<T>::Type();
    switch (t.binary) {
    case BinaryType::Primitive:
        return std::string(PrimitiveClassName(t.primitive));
    case BinaryType::String:
        return "System.String";
    case BinaryType::PrimitiveArray:
        return std::string(PrimitiveClassName(t.primitive)) + "[]";
    case BinaryType::StringArray:
        return "System.String[]";
    default:
        return t.className;
    }
}
template <class T> std::string ArrayTypeName() { return TypeName<T>() + "[]"; }
inline bool IsArrayType(const MemberType& t) {
    return t.binary == BinaryType::PrimitiveArray || t.binary == BinaryType::StringArray ||
           t.binary == BinaryType::ObjectArray || (t.className.size() > 2 && t.className.ends_with("[]"));
}

// The member type of a T[] member.
template <class T> MemberType ArrayMemberType() {
    MemberType e = Codec<T>::Type();
    // The runtime declares arrays of dates and durations by class name, and writes their
    // elements as it writes numbers.
    bool number = e.primitive != PrimitiveType::DateTime && e.primitive != PrimitiveType::TimeSpan;
    if (e.binary == BinaryType::Primitive && number)
        return {BinaryType::PrimitiveArray, e.primitive, {}, {}};
    if (e.binary == BinaryType::String)
        return {BinaryType::StringArray, PrimitiveType::None, {}, {}};
    if (e.binary == BinaryType::Class)
        return {BinaryType::Class, PrimitiveType::None, e.className + "[]", e.library};
    return {BinaryType::SystemClass, PrimitiveType::None, ArrayTypeName<T>(), {}};
}

// Writes the body of an array object of n elements, element i given by at(i).
template <class T, class At> void WriteArrayBody(Writer& w, int32_t id, size_t n, At at) {
    MemberType e = Codec<T>::Type();
    if (e.binary == BinaryType::Primitive) {
        w.out.U8(static_cast<uint8_t>(RecordType::ArraySinglePrimitive));
        w.out.I32(id);
        w.out.I32(static_cast<int32_t>(n));
        w.out.U8(static_cast<uint8_t>(e.primitive));
        for (size_t i = 0; i < n; ++i)
            Codec<T>::Write(w, at(i));
        return;
    }
    if (e.binary == BinaryType::String) {
        w.out.U8(static_cast<uint8_t>(RecordType::ArraySingleString));
        w.out.I32(id);
        w.out.I32(static_cast<int32_t>(n));
    } else {
        if (e.binary == BinaryType::Class)
            w.LibraryId(e.library);
        w.out.U8(static_cast<uint8_t>(RecordType::BinaryArray));
        w.out.I32(id);
        w.out.U8(IsArrayType(e) ? 1 : 0); // an array of arrays is jagged; either has rank 1
        w.out.I32(1);
        w.out.I32(static_cast<int32_t>(n));
        w.out.U8(static_cast<uint8_t>(e.binary));
        w.MemberTypeInfo(e);
    }
    int32_t nulls = 0;
    for (size_t i = 0; i < n; ++i) {
        const T& item = at(i);
        if (Codec<T>::IsNull(item)) {
            ++nulls;
            continue;
        }
        w.NullRun(nulls);
        nulls = 0;
        Codec<T>::Write(w, item);
    }
    w.NullRun(nulls);
}

template <class T> void CheckArrayElement(const Node& array) {
    MemberType e = Codec<T>::Type();
    const MemberType& a = array.element;
    bool ok = e.binary == BinaryType::Primitive
                  ? a.binary == BinaryType::Primitive && a.primitive == e.primitive
                  : a.binary == BinaryType::Object || SameMemberType(e, a);
    if (!ok)
        Binder::Fail("an array of another element type");
}

// Reads elements [0, count) of an array object (the array may be longer).
template <class T> void ReadArray(Binder& b, const Value& v, size_t count, std::vector<T>& out) {
    const Node& array = b.Object(v, Node::Kind::Array, "an array");
    CheckArrayElement<T>(array);
    if (count > array.values.size())
        Binder::Fail("a list longer than its array");
    Binder::Depth depth(b);
    out.clear();
    out.resize(count);
    for (size_t i = 0; i < count; ++i)
        if constexpr (std::is_same_v<T, bool>) { // a list of flags packs its elements
            bool flag = false;
            Codec<T>::Read(b, array.values[i], flag);
            out[i] = flag;
        } else {
            Codec<T>::Read(b, array.values[i], out[i]);
        }
}

int32_t ReadSize(Binder& b, const Node& node, std::string_view member);
const Node& SystemObject(Binder& b, const Value& v, const std::string& expectedName);

} // namespace detail

// A list: its items array, its size and its version.
template <class T> struct Codec<std::vector<T>> {
    static const std::string& Name() {
        static const std::string cached =
            "System.Collections.Generic.List`1[[" + Codec<T>::QualifiedName() + "]]";
        return cached;
    }
    static MemberType Type() { return {BinaryType::SystemClass, PrimitiveType::None, Name(), {}}; }
    static const std::string& QualifiedName() {
        static const std::string cached = detail::Qualified(Name(), kSystemLibrary);
        return cached;
    }
    static bool IsNull(const std::vector<T>&) { return false; }
    static void Write(Writer& w, const std::vector<T>& v) {
        int32_t id = w.NewId();
        w.out.U8(static_cast<uint8_t>(RecordType::MemberReference));
        w.out.I32(id);
        w.Later([&w, id, &items = v] { WriteBody(w, id, items); });
    }
    // The list object itself under the given id; items must outlive the writer's drain.
    static void WriteBody(Writer& w, int32_t id, const std::vector<T>& items) {
        {
            int32_t arrayId = w.NewId();
            w.BeginClass(id, Name(), {},
                         {{"_items", detail::ArrayMemberType<T>()},
                          {"_size", Codec<int32_t>::Type()},
                          {"_version", Codec<int32_t>::Type()}});
            w.out.U8(static_cast<uint8_t>(RecordType::MemberReference));
            w.out.I32(arrayId);
            w.out.I32(static_cast<int32_t>(items.size()));
            w.out.I32(static_cast<int32_t>(items.size()));
            w.Later([&w, arrayId, &items] {
                detail::WriteArrayBody<T>(w, arrayId, items.size(),
                                          [&](size_t i) -> decltype(auto) { return items[i]; });
            });
        }
    }
    static void Read(Binder& b, const Value& v, std::vector<T>& out) {
        out.clear();
        if (v.kind == Value::Kind::Null)
            return;
        const Node& list = detail::SystemObject(b, v, Name());
        Binder::Depth depth(b);
        int32_t size = detail::ReadSize(b, list, "_size");
        const Value* items = MemberValue(list, "_items", detail::ArrayMemberType<T>());
        if (!items)
            Binder::Fail("a list without items");
        detail::ReadArray<T>(b, *items, static_cast<size_t>(size), out);
    }
};

// A shared list: null, or one list object that several fields (or records) hold. It is
// written once and read back as one list, so the holders still share it after a load.
template <class T> struct Codec<std::shared_ptr<std::vector<T>>> {
    using List = std::vector<T>;
    static MemberType Type() { return Codec<List>::Type(); }
    static const std::string& QualifiedName() { return Codec<List>::QualifiedName(); }
    static bool IsNull(const std::shared_ptr<List>& v) { return !v; }
    static void Write(Writer& w, const std::shared_ptr<List>& v) {
        if (!v) {
            w.out.U8(static_cast<uint8_t>(RecordType::ObjectNull));
            return;
        }
        bool isNew = false;
        int32_t id = w.Shared(v.get(), isNew);
        w.out.U8(static_cast<uint8_t>(RecordType::MemberReference));
        w.out.I32(id);
        if (isNew)
            w.Later([&w, id, keep = v] { Codec<List>::WriteBody(w, id, *keep); });
    }
    static void Read(Binder& b, const Value& v, std::shared_ptr<List>& out) {
        if (v.kind == Value::Kind::Null) {
            out = nullptr;
            return;
        }
        if (v.kind != Value::Kind::Reference)
            Binder::Fail("a value where a list was expected");
        if (detail::FindShared(b, v.id, out))
            return;
        auto list = std::make_shared<List>();
        b.shared.insert_or_assign(v.id, Binder::Shared{list, std::type_index(typeid(List)), true});
        Codec<List>::Read(b, v, *list);
        b.shared.at(v.id).filling = false;
        out = std::move(list);
    }
};

template <class T> struct Codec<Array<T>> {
    static MemberType Type() { return detail::ArrayMemberType<T>(); }
    static std::string QualifiedName() {
        MemberType e = Codec<T>::Type();
        return detail::Qualified(detail::ArrayTypeName<T>(), e.binary == BinaryType::Class
                                                                 ? std::string_view(e.library)
                                                                 : kSystemLibrary);
    }
    static bool IsNull(const Array<T>&) { return false; }
    static void Write(Writer& w, const Array<T>& v) {
        int32_t id = w.NewId();
        w.out.U8(static_cast<uint8_t>(RecordType::MemberReference));
        w.out.I32(id);
        w.Later([&w, id, &items = v] {
            detail::WriteArrayBody<T>(w, id, items.size(),
                                      [&](size_t i) -> decltype(auto) { return items[i]; });
        });
    }
    static void Read(Binder& b, const Value& v, Array<T>& out) {
        out.clear();
        if (v.kind == Value::Kind::Null)
            return;
        const Node& array = b.Object(v, Node::Kind::Array, "an array");
        detail::ReadArray<T>(b, v, array.values.size(), out);
    }
};

namespace detail {
// The naming of a one-argument generic collection kept in System.dll (Queue, Stack):
// Self names its kind in kKind.
template <class Self, class T> struct SystemDllCollection {
    static const std::string& Name() {
        static const std::string cached = std::string("System.Collections.Generic.") + Self::kKind + "`1[[" +
                                          Codec<T>::QualifiedName() + "]]";
        return cached;
    }
    static MemberType Type() {
        return {BinaryType::Class, PrimitiveType::None, Name(), std::string(kSystemDllLibrary)};
    }
    static const std::string& QualifiedName() {
        static const std::string cached = Qualified(Name(), kSystemDllLibrary);
        return cached;
    }
};
} // namespace detail

// A queue: a ring of items from _head, _size of them.
template <class T> struct Codec<std::deque<T>> : detail::SystemDllCollection<Codec<std::deque<T>>, T> {
    static constexpr const char* kKind = "Queue";
    using detail::SystemDllCollection<Codec<std::deque<T>>, T>::Name;
    using detail::SystemDllCollection<Codec<std::deque<T>>, T>::Type;
    using detail::SystemDllCollection<Codec<std::deque<T>>, T>::QualifiedName;
    static bool IsNull(const std::deque<T>&) { return false; }
    static void Write(Writer& w, const std::deque<T>& v) {
        int32_t id = w.NewId();
        w.out.U8(static_cast<uint8_t>(RecordType::MemberReference));
        w.out.I32(id);
        w.Later([&w, id, &items = v] {
            int32_t arrayId = w.NewId();
            w.BeginClass(id, Name(), kSystemDllLibrary,
                         {{"_array", detail::ArrayMemberType<T>()},
                          {"_head", Codec<int32_t>::Type()},
                          {"_tail", Codec<int32_t>::Type()},
                          {"_size", Codec<int32_t>::Type()},
                          {"_version", Codec<int32_t>::Type()}});
            w.out.U8(static_cast<uint8_t>(RecordType::MemberReference));
            w.out.I32(arrayId);
            w.out.I32(0);
            w.out.I32(0); // the ring is full: the next item would go to slot 0
            w.out.I32(static_cast<int32_t>(items.size()));
            w.out.I32(static_cast<int32_t>(items.size()));
            w.Later([&w, arrayId, &items] {
                detail::WriteArrayBody<T>(w, arrayId, items.size(),
                                          [&](size_t i) -> decltype(auto) { return items[i]; });
            });
        });
    }
    static void Read(Binder& b, const Value& v, std::deque<T>& out) {
        out.clear();
        if (v.kind == Value::Kind::Null)
            return;
        const Node& queue = b.Object(v, Node::Kind::Class, "a queue");
        if (!detail::SameClassName(Name(), queue.meta->name))
            Binder::Fail("a saved " + queue.meta->name + " where a queue was expected");
        Binder::Depth depth(b);
        int32_t head = detail::ReadSize(b, queue, "_head");
        int32_t size = detail::ReadSize(b, queue, "_size");
        const Value* items = MemberValue(queue, "_array", detail::ArrayMemberType<T>());
        if (!items)
            Binder::Fail("a queue without items");
        const Node& array = b.Object(*items, Node::Kind::Array, "an array");
        size_t length = array.values.size();
        if (static_cast<size_t>(size) > length || (length && static_cast<size_t>(head) >= length) ||
            (!length && head))
            Binder::Fail("a queue whose ring does not fit its array");
        std::vector<T> all;
        detail::ReadArray<T>(b, *items, length, all);
        for (int32_t i = 0; i < size; ++i)
            out.push_back(std::move(all[(head + i) % length]));
    }
};

// A stack: its items array from the bottom up, _size of them.
template <class T> struct Codec<Stack<T>> : detail::SystemDllCollection<Codec<Stack<T>>, T> {
    static constexpr const char* kKind = "Stack";
    using detail::SystemDllCollection<Codec<Stack<T>>, T>::Name;
    using detail::SystemDllCollection<Codec<Stack<T>>, T>::Type;
    using detail::SystemDllCollection<Codec<Stack<T>>, T>::QualifiedName;
    static bool IsNull(const Stack<T>&) { return false; }
    static void Write(Writer& w, const Stack<T>& v) {
        int32_t id = w.NewId();
        w.out.U8(static_cast<uint8_t>(RecordType::MemberReference));
        w.out.I32(id);
        w.Later([&w, id, &items = v] {
            int32_t arrayId = w.NewId();
            w.BeginClass(id, Name(), kSystemDllLibrary,
                         {{"_array", detail::ArrayMemberType<T>()},
                          {"_size", Codec<int32_t>::Type()},
                          {"_version", Codec<int32_t>::Type()}});
            w.out.U8(static_cast<uint8_t>(RecordType::MemberReference));
            w.out.I32(arrayId);
            w.out.I32(static_cast<int32_t>(items.size()));
            w.out.I32(static_cast<int32_t>(items.size()));
            w.Later([&w, arrayId, &items] {
                detail::WriteArrayBody<T>(w, arrayId, items.size(),
                                          [&](size_t i) -> decltype(auto) { return items[i]; });
            });
        });
    }
    static void Read(Binder& b, const Value& v, Stack<T>& out) {
        out.clear();
        if (v.kind == Value::Kind::Null)
            return;
        const Node& stack = b.Object(v, Node::Kind::Class, "a stack");
        if (!detail::SameClassName(Name(), stack.meta->name))
            Binder::Fail("a saved " + stack.meta->name + " where a stack was expected");
        Binder::Depth depth(b);
        int32_t size = detail::ReadSize(b, stack, "_size");
        const Value* items = MemberValue(stack, "_array", detail::ArrayMemberType<T>());
        if (!items)
            Binder::Fail("a stack without items");
        const Node& array = b.Object(*items, Node::Kind::Array, "an array");
        if (static_cast<size_t>(size) > array.values.size())
            Binder::Fail("a stack larger than its array");
        std::vector<T> all;
        detail::ReadArray<T>(b, *items, array.values.size(), all);
        for (int32_t i = 0; i < size; ++i)
            out.push_back(std::move(all[i]));
    }
};

namespace detail {

// The bucket count the runtime's dictionary has after n additions.
int32_t DictionaryHashSize(size_t n);

template <class K, class V> struct Pairs {
    static const std::string& KeyValueName() {
        static const std::string cached = "System.Collections.Generic.KeyValuePair`2[[" +
                                          Codec<K>::QualifiedName() + "],[" + Codec<V>::QualifiedName() +
                                          "]]";
        return cached;
    }
    static const std::string& Name() {
        static const std::string cached = "System.Collections.Generic.Dictionary`2[[" +
                                          Codec<K>::QualifiedName() + "],[" + Codec<V>::QualifiedName() +
                                          "]]";
        return cached;
    }
    // The comparer the runtime gives a dictionary of such keys.
    static const std::string& ComparerName() {
        static const std::string cached = [] {
            std::string kind = SavedEnum<K>                                   ? "EnumEqualityComparer"
                               : Codec<K>::Type().binary == BinaryType::Class ? "ObjectEqualityComparer"
                                                                              : "GenericEqualityComparer";
            return "System.Collections.Generic." + kind + "`1[[" + Codec<K>::QualifiedName() + "]]";
        }();
        return cached;
    }
    static bool IsKeyComparer(const MemberType& t) {
        std::string name = NormalizeTypeName(t.className);
        std::string suffix = NormalizeTypeName("EqualityComparer`1[[" + Codec<K>::QualifiedName() + "]]");
        return t.binary == BinaryType::SystemClass && name.rfind("System.Collections.Generic.", 0) == 0 &&
               name.size() > suffix.size() &&
               name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
    }
    static void Write(Writer& w, std::vector<std::pair<const K*, const V*>> entries) {
        int32_t id = w.NewId();
        w.out.U8(static_cast<uint8_t>(RecordType::MemberReference));
        w.out.I32(id);
        w.Later([&w, id, entries = std::move(entries)] {
            std::vector<std::pair<std::string_view, MemberType>> members = {
                {"Version", Codec<int32_t>::Type()},
                {"Comparer", {BinaryType::SystemClass, PrimitiveType::None, ComparerName(), {}}},
                {"HashSize", Codec<int32_t>::Type()}};
            MemberType pairType{BinaryType::SystemClass, PrimitiveType::None, KeyValueName(), {}};
            MemberType pairArray{BinaryType::SystemClass, PrimitiveType::None, KeyValueName() + "[]", {}};
            if (!entries.empty())
                members.emplace_back("KeyValuePairs", pairArray);
            w.BeginClass(id, Name(), {}, members);
            int32_t comparerId = w.NewId();
            w.out.I32(static_cast<int32_t>(entries.size()));
            w.out.U8(static_cast<uint8_t>(RecordType::MemberReference));
            w.out.I32(comparerId);
            w.out.I32(DictionaryHashSize(entries.size()));
            int32_t arrayId = entries.empty() ? 0 : w.NewId();
            if (!entries.empty()) {
                w.out.U8(static_cast<uint8_t>(RecordType::MemberReference));
                w.out.I32(arrayId);
            }
            w.Later([&w, comparerId] { w.BeginClass(comparerId, ComparerName(), {}, {}); });
            if (entries.empty())
                return;
            w.Later([&w, arrayId, entries, pairType] {
                for (std::string_view lib : {Codec<K>::Type().library, Codec<V>::Type().library})
                    if (!lib.empty())
                        w.LibraryId(lib);
                w.out.U8(static_cast<uint8_t>(RecordType::BinaryArray));
                w.out.I32(arrayId);
                w.out.U8(0);
                w.out.I32(1);
                w.out.I32(static_cast<int32_t>(entries.size()));
                w.out.U8(static_cast<uint8_t>(BinaryType::SystemClass));
                w.MemberTypeInfo(pairType);
                for (const auto& [k, v] : entries) {
                    w.BeginClass(-w.NewId(), KeyValueName(), {},
                                 {{"key", Codec<K>::Type()}, {"value", Codec<V>::Type()}});
                    Codec<K>::Write(w, *k);
                    Codec<V>::Write(w, *v);
                }
            });
        });
    }
    template <class Add> static void Read(Binder& b, const Value& v, Add add) {
        if (v.kind == Value::Kind::Null)
            return;
        const Node& dict = SystemObject(b, v, Name());
        Binder::Depth depth(b);
        for (size_t i = 0; i < dict.values.size(); ++i) {
            const std::string& member = dict.meta->memberNames[i];
            if (member != "Version" && member != "Comparer" && member != "HashSize" &&
                member != "KeyValuePairs")
                Binder::Fail("a dictionary with an unknown member " + member);
        }
        // The comparer's class depends on the runtime that wrote the file; any of the
        // runtime's equality comparers of the key type will do. It is not read.
        for (size_t i = 0; i < dict.values.size(); ++i)
            if (dict.meta->memberNames[i] == "Comparer" && !IsKeyComparer(dict.meta->memberTypes[i]))
                Binder::Fail("a dictionary with an unknown comparer " + dict.meta->memberTypes[i].className);
        const Value* pairs = MemberValue(
            dict, "KeyValuePairs", {BinaryType::SystemClass, PrimitiveType::None, KeyValueName() + "[]", {}});
        if (!pairs || pairs->kind == Value::Kind::Null)
            return;
        const Node& array = b.Object(*pairs, Node::Kind::Array, "the pairs of a dictionary");
        for (const Value& item : array.values) {
            const Node& pair = b.Object(item, Node::Kind::Class, "a key and value");
            if (!SameClassName(KeyValueName(), pair.meta->name) || pair.values.size() != 2)
                Binder::Fail("a saved " + pair.meta->name + " where a key and value were expected");
            const Value* key = MemberValue(pair, "key", Codec<K>::Type());
            const Value* value = MemberValue(pair, "value", Codec<V>::Type());
            if (!key || !value)
                Binder::Fail("a key and value with other members");
            K k{};
            V val{};
            Codec<K>::Read(b, *key, k);
            Codec<V>::Read(b, *value, val);
            add(std::move(k), std::move(val));
        }
    }
};

} // namespace detail

template <class K, class V, class Eq> struct Codec<Dictionary<K, V, Eq>> {
    using P = detail::Pairs<K, V>;
    static MemberType Type() { return {BinaryType::SystemClass, PrimitiveType::None, P::Name(), {}}; }
    static const std::string& QualifiedName() {
        static const std::string cached = detail::Qualified(P::Name(), kSystemLibrary);
        return cached;
    }
    static bool IsNull(const Dictionary<K, V, Eq>&) { return false; }
    static void Write(Writer& w, const Dictionary<K, V, Eq>& d) {
        std::vector<std::pair<const K*, const V*>> entries;
        for (auto& [k, v] : d)
            entries.emplace_back(&k, &v);
        P::Write(w, std::move(entries));
    }
    static void Read(Binder& b, const Value& v, Dictionary<K, V, Eq>& out) {
        out.clear();
        P::Read(b, v, [&](K k, V val) {
            if (!out.Add(std::move(k), std::move(val)))
                Binder::Fail("a dictionary with a key saved twice");
        });
    }
};

template <class K, class V> struct Codec<std::map<K, V>> {
    using P = detail::Pairs<K, V>;
    static MemberType Type() { return {BinaryType::SystemClass, PrimitiveType::None, P::Name(), {}}; }
    static const std::string& QualifiedName() {
        static const std::string cached = detail::Qualified(P::Name(), kSystemLibrary);
        return cached;
    }
    static bool IsNull(const std::map<K, V>&) { return false; }
    static void Write(Writer& w, const std::map<K, V>& d) {
        std::vector<std::pair<const K*, const V*>> entries;
        for (auto& [k, v] : d)
            entries.emplace_back(&k, &v);
        P::Write(w, std::move(entries));
    }
    static void Read(Binder& b, const Value& v, std::map<K, V>& out) {
        out.clear();
        P::Read(b, v, [&](K k, V val) {
            if (!out.emplace(std::move(k), std::move(val)).second)
                Binder::Fail("a dictionary with a key saved twice");
        });
    }
};

// ---- Whole images ----------------------------------------------------------------------

// The image of a record and everything it references. Throws FormatError for a record
// that cannot be saved (an undeclared subclass).
template <Record T> std::vector<uint8_t> Encode(const T& record) {
    Writer w;
    bool isNew = false;
    int32_t root = w.Shared(Codec<std::shared_ptr<T>>::Address(record), isNew);
    w.out.U8(static_cast<uint8_t>(RecordType::SerializedStreamHeader));
    w.out.I32(root);
    w.out.I32(-1);
    w.out.I32(1);
    w.out.I32(0);
    Codec<std::shared_ptr<T>>::WriteBody(w, root, record);
    w.Drain();
    w.out.U8(static_cast<uint8_t>(RecordType::MessageEnd));
    return std::move(w.out.bytes());
}

// Reads one record of class T (or a declared subclass) from a parsed image. Throws
// FormatError.
template <Record T> std::shared_ptr<T> Decode(const Document& doc) {
    Binder b(doc);
    Value root;
    root.kind = Value::Kind::Reference;
    root.id = doc.rootId;
    std::shared_ptr<T> out;
    Codec<std::shared_ptr<T>>::Read(b, root, out);
    return out;
}

// Reads one record of class T (or a declared subclass) from an image. Throws FormatError.
template <Record T> std::shared_ptr<T> Decode(std::span<const uint8_t> bytes) {
    return Decode<T>(Parse(bytes));
}

} // namespace Marvolt::Nrbf
