// Binding of routine library calls: a routine is found by its library's name
// and its own four-character name on its first call and kept. The library is
// <name>.so in the installation folder; it exports one entry point,
// kova_routine, that gives a routine's address by name. A missing library or
// routine raises error 5.
#pragma once

namespace kova {

void* bind_routine(const char* library, const char* routine);

// The typed form callers use: `static auto* f = bound<Proto>("kovasexi", "finp");`
template <typename Fn>
Fn* bound(const char* library, const char* routine)
{
    return reinterpret_cast<Fn*>(bind_routine(library, routine));
}

}  // namespace kova

// Declares the typed caller of one routine inside a library's namespace: the
// caller's parameters (references where the routine takes an address of one
// variable), the routine's own C parameter types, and the call's arguments.
//   KOVA_ROUTINE("kovasexi", finp,
//                (int16_t c, int16_t r, float* x, int16_t& err, const char* file),
//                (int16_t, int16_t, float*, int16_t*, const char*),
//                (c, r, x, &err, file))
// Inside the library itself (compiled with KOVA_ROUTINE_DEFINITIONS) the same
// line declares only the routine's type, routine_types::NAME, which
// KOVA_EXPORT compares with the type of the definition: a prototype that
// differs from its definition does not compile.
#ifdef KOVA_ROUTINE_DEFINITIONS
#define KOVA_ROUTINE(LIB, NAME, PARAMS, TYPES, ARGS) \
    namespace routine_types {                        \
    using NAME = int32_t TYPES;                      \
    }
#else
#define KOVA_ROUTINE(LIB, NAME, PARAMS, TYPES, ARGS)                \
    inline int32_t NAME PARAMS                                      \
    {                                                               \
        using Proto = int32_t TYPES;                                \
        static Proto* fn = ::kova::bound<Proto>(LIB, #NAME);        \
        return fn ARGS;                                             \
    }
#endif
