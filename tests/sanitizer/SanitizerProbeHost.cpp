// Loads the sanitizer probe module as the host loads a plug-in, runs one of its faults and unloads
// it: sanitizer_probe_host <module> clean|overflow|leak|undefined
#include "platform/DynamicLibrary.h"

#include <cstdio>
#include <cstring>

// Maps the fault word to an export name, opens the module, calls that export and closes the module
// again. The exit status is 2 for a bad command line, 1 when the module can't be loaded, lacks the
// export or can't be unloaded, and 0 once the probe has returned and the unload has succeeded.
int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: sanitizer_probe_host <module> clean|overflow|leak|undefined\n");
        return 2;
    }
    const struct {
        const char* fFault;
        const char* fSymbol;
    } kFaults[] = {{"clean", "ProbeClean"},
                   {"overflow", "ProbeOverflow"},
                   {"leak", "ProbeLeak"},
                   {"undefined", "ProbeUndefined"}};
    const char* symbol = nullptr;
    // "leak" selects "ProbeLeak"; a word that matches no row leaves symbol null and is rejected
    // before the module is loaded.
    for (const auto& fault : kFaults) {
        if (std::strcmp(argv[2], fault.fFault) == 0) {
            symbol = fault.fSymbol;
        }
    }
    if (!symbol) {
        std::fprintf(stderr, "unknown fault %s\n", argv[2]);
        return 2;
    }
    nPlatform::tDynamicLibrary module;
    if (!module.mOpen(argv[1])) {
        std::fprintf(stderr, "cannot load %s: %s\n", argv[1], module.mError().c_str());
        return 1;
    }
    using tProbeFn = void (*)();
    // The cast checks nothing, so every export in the table must keep the signature void().
    tProbeFn probe = reinterpret_cast<tProbeFn>(module.mSymbol(symbol));
    if (!probe) {
        std::fprintf(stderr, "%s lacks %s\n", argv[1], symbol);
        return 1;
    }
    probe();
    // The probe's code lives in the module, so the pointer must not be called after this.
    if (!module.mClose()) {
        std::fprintf(stderr, "cannot unload %s\n", argv[1]);
        return 1;
    }
    std::printf("probe %s ran clean\n", argv[2]);
    return 0;
}
