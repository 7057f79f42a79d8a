#pragma once
// The screen classes of the game with their register marks: which manager keeps each class
// and under which id. A class declares its mark once, in its source file:
//
//   BRICKMOOR_SCREEN(Dialog, PopupRegisterAttribute(PopupID::Dialog));
//
// and a view finds the mark of its own class here when it registers with its manager. The
// mark's kind must match the class (a popup mark on a popup class): the compiler checks it.
// A class declared twice keeps its first mark; the second is kept aside as rejected.
// Tests declare their own screens for a while with a ScopedScreen.

#include "ui/RegisterAttributes.h"

#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <variant>
#include <vector>

namespace Marvolt::UI {

class Menu;
class SideMenu;
class Window;
class Popup;
class DialogBase;
class MonologBase;

enum class ScreenKind { Menu, SideMenu, Window, Popup };

using ScreenMark =
    std::variant<MenuRegisterAttribute, SideMenuRegisterAttribute, WindowRegisterAttribute, PopupRegisterAttribute>;

struct ScreenClass {
    std::string name; // the class name, without its namespace
    std::type_index type;
    ScreenMark mark;
    // For popups, the framework class it derives from: "DialogBase", "MonologBase" or
    // "Popup"; for the other kinds the kind's class.
    std::string base;

    ScreenKind kind() const { return static_cast<ScreenKind>(mark.index()); }
    // The id's value in its enumeration.
    int id() const;
    // The id's name ("Dialog", "Languages").
    std::string idName() const;
};

class ScreenRegistry {
public:
    // Every declared class, in declaration order.
    static const std::vector<ScreenClass>& All();
    // Declarations of a class already declared.
    static const std::vector<ScreenClass>& Rejected();
    // The entry of exactly this class (not a base class's); null when it has none.
    static const ScreenClass* Find(const std::type_info& type);

    template <class T> static const MenuRegisterAttribute* MenuMark(const T& screen) {
        return MarkOf<MenuRegisterAttribute>(typeid(screen));
    }
    template <class T> static const SideMenuRegisterAttribute* SideMenuMark(const T& screen) {
        return MarkOf<SideMenuRegisterAttribute>(typeid(screen));
    }
    template <class T> static const WindowRegisterAttribute* WindowMark(const T& screen) {
        return MarkOf<WindowRegisterAttribute>(typeid(screen));
    }
    template <class T> static const PopupRegisterAttribute* PopupMark(const T& screen) {
        return MarkOf<PopupRegisterAttribute>(typeid(screen));
    }

    // Declares a class with its mark; true when it was not declared before.
    template <class T, class Mark> static bool Declare(Mark mark) {
        static_assert(std::is_same_v<Mark, MenuRegisterAttribute> == std::is_base_of_v<Menu, T> &&
                          std::is_same_v<Mark, SideMenuRegisterAttribute> == std::is_base_of_v<SideMenu, T> &&
                          std::is_same_v<Mark, WindowRegisterAttribute> == std::is_base_of_v<Window, T> &&
                          std::is_same_v<Mark, PopupRegisterAttribute> == std::is_base_of_v<Popup, T>,
                      "a screen class carries the mark of its own kind");
        return Add({ClassName(typeid(T)), typeid(T), mark, BaseOf<T, Mark>()});
    }
    // The class's name without its namespace ("Dialog"), for the log.
    static std::string ClassName(const std::type_info& type);
    // Forgets a class (the end of a test's own screen).
    static void Forget(const std::type_info& type);

private:
    template <class T, class Mark> static const char* BaseOf() {
        if constexpr (std::is_same_v<Mark, MenuRegisterAttribute>)
            return "Menu";
        else if constexpr (std::is_same_v<Mark, SideMenuRegisterAttribute>)
            return "SideMenu";
        else if constexpr (std::is_same_v<Mark, WindowRegisterAttribute>)
            return "Window";
        else if constexpr (std::is_base_of_v<DialogBase, T>)
            return "DialogBase";
        else if constexpr (std::is_base_of_v<MonologBase, T>)
            return "MonologBase";
        else
            return "Popup";
    }
    template <class Mark> static const Mark* MarkOf(const std::type_info& type) {
        const ScreenClass* entry = Find(type);
        return entry ? std::get_if<Mark>(&entry->mark) : nullptr;
    }
    static bool Add(ScreenClass entry);
};

// A test's own screen class, declared for the life of this object.
template <class T> class ScopedScreen {
public:
    template <class Mark> explicit ScopedScreen(Mark mark) {
        declared_ = ScreenRegistry::Declare<T>(mark);
    }
    ~ScopedScreen() {
        if (declared_)
            ScreenRegistry::Forget(typeid(T));
    }
    ScopedScreen(const ScopedScreen&) = delete;
    ScopedScreen& operator=(const ScopedScreen&) = delete;

private:
    bool declared_ = false;
};

} // namespace Marvolt::UI

#define BRICKMOOR_SCREEN_JOIN2(a, b) a##b
#define BRICKMOOR_SCREEN_JOIN(a, b) BRICKMOOR_SCREEN_JOIN2(a, b)
// Declares a screen class with its register mark; once per class, in its source file.
#define BRICKMOOR_SCREEN(Class, ...)                                                                      \
    namespace {                                                                                           \
    [[maybe_unused]] const bool BRICKMOOR_SCREEN_JOIN(screenDeclared_, __LINE__) =                       \
        ::Marvolt::UI::ScreenRegistry::Declare<Class>(::Marvolt::UI::__VA_ARGS__);               \
    }
