// Map expressions are evaluated every frame by condition blocks and movers: how many evaluations of a
// compiled expression fit in a second, and what reading one costs. Beside ours, muParser evaluates the
// same rewritten texts with the same object functions, as the yardstick for the compiled form.
#include "mapdata/IExpressionWorld.h"
#include "mapdata/MathParserProxy.h"

#include <benchmark/benchmark.h>
#ifdef QX_BENCH_MUPARSER
#include <muParser.h>
#endif

#include <array>
#include <unordered_map>

namespace {

// Objects by id in a hash table, as the map loader keeps them.
class BenchWorld : public IExpressionWorld {
public:
    BenchWorld() {
        for (int id = 0; id < 2000; ++id)
            objects[id] = {{static_cast<float>(id % 17), static_cast<float>(id % 5)}, 0};
    }
    std::optional<ExpressionPlacement> ObjectPlacement(int id) const override {
        const auto it = objects.find(id);
        return it == objects.end() ? std::nullopt : std::optional(it->second);
    }
    std::optional<qx::Vector2> ObjectSize(int) const override { return qx::Vector2{1, 1}; }
    std::optional<qx::Color> ObjectColor(int) const override { return std::nullopt; }
    std::optional<int> ObjectLayer(int) const override { return 0; }
    std::optional<int> ObjectParent(int) const override { return std::nullopt; }
    std::optional<ExpressionPath> ObjectPath(int) const override { return std::nullopt; }
    qx::Vector2 ObjectPathPoint(int, int) const override { return {}; }
    std::optional<float> ObjectRotationSpeed(int) const override { return std::nullopt; }
    std::optional<ExpressionPlacement> HeroPlacement() const override {
        return ExpressionPlacement{{3, 4}, 0};
    }
    std::optional<qx::Vector2> HeroScale() const override { return qx::Vector2{1, 1}; }
    std::optional<ExpressionPlacement> CameraPlacement() const override { return ExpressionPlacement{}; }
    std::optional<qx::Vector2> CameraSize() const override { return qx::Vector2{15, 8}; }
    std::optional<qx::Color> SkyColor() const override { return std::nullopt; }
    int TouchCount() const override { return 0; }
    qx::Vector2 TouchWorldPoint(int) const override { return {}; }

private:
    std::unordered_map<int, ExpressionPlacement> objects;
};

struct Fixture {
    Fixture() {
        proxy.DefineFunctionsAndVars();
        proxy.SetWorld(&world);
    }
    BenchWorld world;
    MathParserProxy proxy;
};

const char* const kTexts[] = {"xof(3)+sin(THIS)*2", "if(distance(-1,5)<3,1,0)", "xof(3)*2+sin(yof(THIS))"};

void Compiled(benchmark::State& state) {
    Fixture f;
    const CompiledExpression e = f.proxy.Compile(kTexts[state.range(0)], "12");
    for (auto _ : state)
        benchmark::DoNotOptimize(e.Evaluate());
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(kTexts[state.range(0)]);
}
BENCHMARK(Compiled)->Arg(0)->Arg(1)->Arg(2);

// Through Parse: the text is looked up in the cache on every call.
void ParseCached(benchmark::State& state) {
    Fixture f;
    for (auto _ : state)
        benchmark::DoNotOptimize(f.proxy.Parse(kTexts[state.range(0)], "12"));
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(kTexts[state.range(0)]);
}
BENCHMARK(ParseCached)->Arg(0)->Arg(1)->Arg(2);

// Rewriting and reading the text, no cache.
void Compile(benchmark::State& state) {
    Fixture f;
    for (auto _ : state)
        benchmark::DoNotOptimize(
            f.proxy.mparser.Compile(MathParserProxy::Rewrite(kTexts[state.range(0)], "12")));
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(kTexts[state.range(0)]);
}
BENCHMARK(Compile)->Arg(0)->Arg(1)->Arg(2);

#ifdef QX_BENCH_MUPARSER
// muParser's callbacks call the very functions our evaluator installed, so both read the world alike.
template <size_t N> double Forward(void* fn, std::array<double, N> args) {
    return (*static_cast<const ExpressionCallable*>(fn))(args);
}
double Forward1(void* fn, double a) {
    return Forward<1>(fn, {a});
}
double Forward2(void* fn, double a, double b) {
    return Forward<2>(fn, {a, b});
}
double Forward3(void* fn, double a, double b, double c) {
    return Forward<3>(fn, {a, b, c});
}

void MuParser(benchmark::State& state) {
    Fixture f;
    const auto fn = [&](const char* name) {
        return const_cast<ExpressionCallable*>(f.proxy.mparser.FindFunction(name)->function.get());
    };
    mu::Parser p;
    for (const char* name : {"xof", "yof"})
        p.DefineFunUserData(name, Forward1, fn(name), false);
    p.DefineFunUserData("distance", Forward2, fn("distance"), false);
    p.DefineFunUserData("if", Forward3, fn("if"), true);
    p.SetExpr(MathParserProxy::Rewrite(kTexts[state.range(0)], "12"));
    if (p.Eval() != f.proxy.Parse(kTexts[state.range(0)], "12")) state.SkipWithError("values differ");
    for (auto _ : state)
        benchmark::DoNotOptimize(p.Eval());
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(kTexts[state.range(0)]);
}
BENCHMARK(MuParser)->Arg(0)->Arg(1)->Arg(2);
#endif

} // namespace

BENCHMARK_MAIN();
