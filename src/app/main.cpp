#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>

#include "app/Headless.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace {
int Usage() {
    std::fprintf(stderr,
                 "usage: quorvex [--headless --scene NAME --steps N [--seed S]]\n"
                 "  --headless  run without a window, one fixed step per frame, print a JSON summary\n");
    return 2;
}
} // namespace

int main(int argc, char** argv) {
    bool headless = false;
    HeadlessOptions options;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "--headless") {
            headless = true;
        } else if (a == "--scene") {
            const char* v = next();
            if (!v) return Usage();
            options.scene = v;
        } else if (a == "--steps") {
            const char* v = next();
            if (!v) return Usage();
            options.steps = std::atoi(v);
        } else if (a == "--seed") {
            const char* v = next();
            if (!v) return Usage();
            options.seed = static_cast<unsigned>(std::strtoul(v, nullptr, 10));
        } else {
            return Usage();
        }
    }
    qx::Engine engine;
    try {
        if (!headless) {
            // The window backend is not built yet: run the first scene headless.
            qx::Log::Warning("No window backend yet; running headless");
            if (options.steps == 0) options.steps = 60;
        }
        std::cout << RunHeadless(engine, options).dump(1) << "\n";
    } catch (const std::exception& e) {
        qx::Log::Error(e.what());
        return 1;
    }
    return 0;
}
