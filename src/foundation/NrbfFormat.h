#pragma once
// The record layer of the save-file format (the MS-NRBF binary object stream): the byte
// writer that the record codec builds on, and the reader that turns untrusted bytes into a
// flat, checked table of objects before any game record is made from them.
//
// The reader never trusts a length or a count: each is checked against the bytes left
// before anything is allocated, nesting is bounded, the number of records and array
// elements is bounded by the size of the input, and every object id is defined once.

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Marvolt::Nrbf {

// Why a stream could not be read or written; its message names the place.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class RecordType : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

enum class BinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class PrimitiveType : uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

// The library of the runtime's own classes (lists, dictionaries, boxed numbers).
inline constexpr std::string_view kSystemLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
// The library of System.dll, where the runtime keeps its queue and stack.
inline constexpr std::string_view kSystemDllLibrary =
    "System, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
// The library that holds the game's own record classes.
inline constexpr std::string_view kGameLibrary =
    "Brickmoor, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// Bounds of the reader.
inline constexpr int kMaxDepth = 64;
inline constexpr size_t kMaxRecords = 1u << 20;

// The type of one member as a class record declares it.
struct MemberType {
    BinaryType binary = BinaryType::Primitive;
    PrimitiveType primitive = PrimitiveType::None; // Primitive and PrimitiveArray
    std::string className;                         // SystemClass and Class
    std::string library;                           // Class: the library's name
};

struct ClassMeta {
    std::string name;
    std::string library; // empty for the runtime's own classes
    std::vector<std::string> memberNames;
    std::vector<MemberType> memberTypes;
};

// One member value or array element as read: a primitive, null, or a reference to an
// object of the table (inline objects are entered in the table and referenced too).
struct Value {
    enum class Kind : uint8_t { Null, Primitive, Reference };
    Kind kind = Kind::Null;
    PrimitiveType primitive = PrimitiveType::None;
    uint64_t bits = 0; // the primitive's bytes, little-endian, zero-extended
    int32_t id = 0;    // Reference
};

struct Node {
    enum class Kind : uint8_t { Class, String, Array };
    Kind kind = Kind::Class;
    const ClassMeta* meta = nullptr; // Class
    std::string text;                // String
    MemberType element;              // Array: the element type (Object for object arrays)
    std::vector<Value> values;       // Class members in declared order, or array elements
};

// A whole stream, checked.
struct Document {
    int32_t rootId = 0;
    std::unordered_map<int32_t, Node> nodes;
    std::vector<std::unique_ptr<ClassMeta>> metas;

    const Node* Find(int32_t id) const {
        auto it = nodes.find(id);
        return it == nodes.end() ? nullptr : &it->second;
    }
};

// Reads a whole stream: header, records, message end. Throws FormatError.
Document Parse(std::span<const uint8_t> bytes);

// Strips the version, culture and key parts from assembly-qualified names, so that two
// names of one class compare equal whatever library version wrote them.
std::string NormalizeTypeName(std::string_view name);

// The byte writer of the record codec.
class ByteWriter {
public:
    void U8(uint8_t v) { out_.push_back(v); }
    void I32(int32_t v) { Raw(&v, 4); }
    void U64(uint64_t v) { Raw(&v, 8); }
    void Raw(const void* data, size_t size);
    void Primitive(PrimitiveType type, uint64_t bits);
    void String(std::string_view text); // length-prefixed UTF-8
    std::vector<uint8_t>& bytes() { return out_; }

private:
    std::vector<uint8_t> out_;
};

size_t PrimitiveSize(PrimitiveType type); // 0 for the variable-length ones

} // namespace Marvolt::Nrbf
