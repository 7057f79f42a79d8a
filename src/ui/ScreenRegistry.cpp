/*
 * Keeps one table of screen classes for the whole program, looked up by exact runtime type.
 * Declare, run from the constants the macro defines, ends in Add, which files an entry as declared
 * or, when its type is there already, as rejected. Find then serves the mark lookups of the
 * header.
 */
#include "ui/ScreenRegistry.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace Marvolt::UI {

namespace {
struct Table {
    std::vector<ScreenClass> declared;
    std::vector<ScreenClass> rejected;
};

// Filled while the program starts, before any test or scene runs; never reset.
Table& Classes() {
    // Built on first use, so declarations made by other source files' initializers find it ready
    // in whatever order those run.
    static Table table;
    return table;
}
} // namespace

int ScreenClass::id() const {
    return std::visit([](const auto& m) { return static_cast<int>(m.id); }, mark);
}

std::string ScreenClass::idName() const {
    return std::visit([](const auto& m) { return ToString(m.id); }, mark);
}

const std::vector<ScreenClass>& ScreenRegistry::All() { return Classes().declared; }

const std::vector<ScreenClass>& ScreenRegistry::Rejected() { return Classes().rejected; }

const ScreenClass* ScreenRegistry::Find(const std::type_info& type) {
    const auto& declared = Classes().declared;
    auto it = std::find_if(declared.begin(), declared.end(),
                           [&](const ScreenClass& c) { return c.type == std::type_index(type); });
    // The pointer reaches into the vector: a later Add or Forget can invalidate it.
    return it == declared.end() ? nullptr : &*it;
}

bool ScreenRegistry::Add(ScreenClass entry) {
    Table& table = Classes();
    bool declared = std::any_of(table.declared.begin(), table.declared.end(),
                                [&](const ScreenClass& c) { return c.type == entry.type; });
    if (declared) {
        table.rejected.push_back(std::move(entry));
        return false;
    }
    table.declared.push_back(std::move(entry));
    return true;
}

std::string ScreenRegistry::ClassName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence free as the deleter; if it fails, the
    // raw type name serves.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    if (auto colon = name.rfind("::"); colon != std::string::npos)
        name = name.substr(colon + 2);
    return name;
}

void ScreenRegistry::Forget(const std::type_info& type) {
    // A rejected entry of the type stays; the type itself can be declared afresh.
    std::erase_if(Classes().declared, [&](const ScreenClass& c) { return c.type == std::type_index(type); });
}

} // namespace Marvolt::UI
