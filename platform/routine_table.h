// The one export of a routine library: kova_routine gives a routine's
// address by its four-character name, from the library's own table.
#pragma once

#include <cstring>

namespace kova {

struct RoutineEntry {
    const char* name;
    void* address;
};

template <size_t N>
void* find_routine(const RoutineEntry (&table)[N], const char* name)
{
    if (!name) return nullptr;
    for (const auto& e : table)
        if (std::strcmp(e.name, name) == 0) return e.address;
    return nullptr;
}

}  // namespace kova

#define KOVA_ENTRY(NAME) ::kova::RoutineEntry{#NAME, reinterpret_cast<void*>(&NAME)}

// Defines the library's exported entry point over a table of KOVA_ENTRY rows.
#define KOVA_ROUTINE_TABLE(...)                                                      \
    extern "C" __attribute__((visibility("default"))) void* kova_routine(const char* name) \
    {                                                                                \
        static const ::kova::RoutineEntry table[] = {__VA_ARGS__};                   \
        return ::kova::find_routine(table, name);                                    \
    }
