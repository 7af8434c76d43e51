/*
 * Loads a routine library on first use, keeps its entry point by library name, and asks that entry
 * point for the routine's address on each call.
 */
#include "binding.h"

#include "folders.h"
#include "runtime_error.h"

#include <dlfcn.h>
#include <map>
#include <string>

namespace kova {

using EntryPoint = void* (*)(const char*);

void* bind_routine(const char* library, const char* routine)
{
    // Libraries stay loaded for the whole run, as bound routines are kept.
    static std::map<std::string, EntryPoint> entries;
    auto it = entries.find(library);
    if (it == entries.end()) {
        std::string path = install_folder() + "/" + library + ".so";
        // RTLD_NOW makes unresolved symbols fail here, not in a later call.
        void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) raise_error(kIllegalFunctionCall, std::string("cannot load ") + library + ": " + dlerror());
        auto entry = reinterpret_cast<EntryPoint>(dlsym(handle, "kova_routine"));
        if (!entry) raise_error(kIllegalFunctionCall, std::string(library) + " has no routine table");
        // Stored only after both steps succeeded, so a library that failed is tried again next
        // time.
        it = entries.emplace(library, entry).first;
    }
    void* fn = it->second(routine);
    if (!fn) raise_error(kIllegalFunctionCall, std::string("no routine ") + routine + " in " + library);
    return fn;
}

}  // namespace kova
