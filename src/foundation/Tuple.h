#pragma once
// Plain tuples of two, three or four items, each shape deriving from the shorter one.
// They are compared by identity: no equality or hashing of their own.

#include <concepts>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Marvolt::Collections::Generic {

namespace detail {

template <class T>
concept HasToStringMember = requires(const T& t) {
    { t.ToString() } -> std::convertible_to<std::string>;
};
template <class T>
concept HasToStringFree = requires(const T& t) {
    { ToString(t) } -> std::convertible_to<std::string>;
};

// The text form of an item: strings as they are, numbers in their shortest form, "True" and
// "False", enumerations by their ToString when they have one (else their number), objects by
// their ToString(), and nothing for a missing reference.
template <class T> std::string TextOf(const T& value) {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_convertible_v<const U&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_same_v<U, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_integral_v<U>) {
        return std::to_string(value);
    } else if constexpr (std::is_floating_point_v<U>) {
        // The shortest text that reads back as the same value.
        char text[64];
        for (int precision = 1; precision <= 17; ++precision) {
            std::snprintf(text, sizeof text, "%.*g", precision, static_cast<double>(value));
            if (static_cast<U>(std::strtod(text, nullptr)) == value)
                break;
        }
        return text;
    } else if constexpr (HasToStringMember<U>) {
        return value.ToString();
    } else if constexpr (HasToStringFree<U>) {
        return ToString(value);
    } else if constexpr (std::is_enum_v<U>) {
        return std::to_string(static_cast<std::underlying_type_t<U>>(value));
    } else if constexpr (std::is_pointer_v<U>) {
        return value ? TextOf(*value) : std::string();
    } else if constexpr (requires { value.get(); }) {
        return value.get() ? TextOf(*value.get()) : std::string();
    } else {
        static_assert(sizeof(U) == 0, "this item has no text form");
    }
}

} // namespace detail

template <class... T> class Tuple;

template <class T1, class T2> class Tuple<T1, T2> {
public:
    Tuple() = default;
    Tuple(T1 item1_, T2 item2_) : item1(std::move(item1_)), item2(std::move(item2_)) {}
    Tuple(const Tuple& other) = default;
    Tuple& operator=(const Tuple& other) = default;
    virtual ~Tuple() = default;

    virtual std::string ToString() const { return detail::TextOf(item1) + " and " + detail::TextOf(item2); }

    T1 item1{};
    T2 item2{};
};

template <class T1, class T2, class T3> class Tuple<T1, T2, T3> : public Tuple<T1, T2> {
public:
    Tuple() = default;
    Tuple(T1 item1_, T2 item2_, T3 item3_)
        : Tuple<T1, T2>(std::move(item1_), std::move(item2_)), item3(std::move(item3_)) {}
    Tuple(const Tuple& other) = default;
    Tuple& operator=(const Tuple& other) = default;

    std::string ToString() const override {
        return Tuple<T1, T2>::ToString() + " and " + detail::TextOf(item3);
    }

    T3 item3{};
};

template <class T1, class T2, class T3, class T4> class Tuple<T1, T2, T3, T4> : public Tuple<T1, T2, T3> {
public:
    Tuple() = default;
    Tuple(T1 item1_, T2 item2_, T3 item3_, T4 item4_)
        : Tuple<T1, T2, T3>(std::move(item1_), std::move(item2_), std::move(item3_)),
          item4(std::move(item4_)) {}
    Tuple(const Tuple& other) = default;
    Tuple& operator=(const Tuple& other) = default;

    std::string ToString() const override {
        return Tuple<T1, T2, T3>::ToString() + " and " + detail::TextOf(item4);
    }

    T4 item4{};
};

} // namespace Marvolt::Collections::Generic
