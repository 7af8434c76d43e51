// The one export of a routine library: kova_routine gives a routine's
// address by its four-character name. Each source file of a library
// includes the library's header (its callers' prototypes) and registers its
// own routines with KOVA_EXPORT, which first checks that the definition has
// the header's type (see KOVA_ROUTINE in binding.h); the library's entry file
// holds KOVA_LIBRARY_ENTRY. Built with hidden visibility, every library has
// a registry of its own.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <type_traits>

namespace kova {

inline std::map<std::string, void*>& routine_registry()
{
    static std::map<std::string, void*> registry;
    return registry;
}

struct RoutineRegistrar {
    RoutineRegistrar(const char* name, void* address)
    {
        if (!routine_registry().emplace(name, address).second) {
            std::fprintf(stderr, "routine %s registered twice\n", name);
            std::abort();
        }
    }
};

}  // namespace kova

#ifndef KOVA_ROUTINE_DEFINITIONS
#error "routine libraries are compiled with KOVA_ROUTINE_DEFINITIONS"
#endif

#define KOVA_EXPORT(NAME)                                                                  \
    static_assert(std::is_same_v<decltype(NAME), routine_types::NAME>,                     \
                  "the definition of " #NAME " differs from its prototype in the header"); \
    static const ::kova::RoutineRegistrar kova_export_##NAME(#NAME, reinterpret_cast<void*>(&NAME));

#define KOVA_LIBRARY_ENTRY                                                                  \
    extern "C" __attribute__((visibility("default"))) void* kova_routine(const char* name) \
    {                                                                                       \
        if (!name) return nullptr;                                                          \
        auto& registry = ::kova::routine_registry();                                        \
        auto it = registry.find(name);                                                      \
        return it == registry.end() ? nullptr : it->second;                                 \
    }
