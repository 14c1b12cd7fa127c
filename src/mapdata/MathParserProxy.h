#pragma once
#include "mapdata/CompiledExpression.h"
#include "mapdata/IExpressionWorld.h"
#include "mapdata/MathParser.h"
#include "platform/Component.h"
#include "platform/GameObject.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

// The evaluator of map expressions: one per map loader. It rewrites each expression before its parser
// reads it (blanks out, negative operands wrapped, comparison spellings, THIS), and once the map
// language is installed, adds its operators, constants and functions.
//
// Compiled forms are cached by expression text and evaluating object, so a text is read once however
// often it is evaluated. Compiled forms call back into this evaluator: they live no longer than it.
class MathParserProxy {
public:
    // A fresh parser with its own tables only; the map language is not yet installed.
    MathParserProxy();
    MathParserProxy(const MathParserProxy&) = delete;
    MathParserProxy& operator=(const MathParserProxy&) = delete;

    MathParser mparser;

    // Installs the map language: the operators "≥", "≤", "≠", "&", "|", the constant table (reading
    // the player's colours from the preferences now) and the map functions.
    void DefineFunctionsAndVars();

    // Evaluates 'expr' with the object named 'thisName' as THIS. Raises EvaluationError when the text
    // cannot be evaluated.
    double Parse(std::string_view expr, std::string_view thisName);
    // The compiled form Parse evaluates, for callers that evaluate the same text every frame.
    CompiledExpression Compile(std::string_view expr, std::string_view thisName);

    // With an object as THIS: its name stands for it (a map object is named by its record id).
    double Parse(std::string_view expr, const qx::GameObject& obj) { return Parse(expr, obj.name); }
    double Parse(std::string_view expr, const qx::Component& obj) { return Parse(expr, NameOf(obj)); }
    CompiledExpression Compile(std::string_view expr, const qx::Component& obj) {
        return Compile(expr, NameOf(obj));
    }
    std::string ParseTextWithExpressions(std::string_view text, const qx::Component& obj) {
        return ParseTextWithExpressions(text, NameOf(obj));
    }

    // Replaces each braced expression of a text by its printed value; a backslash keeps the next
    // character plain (and stays in the result).
    std::string ParseTextWithExpressions(std::string_view text, std::string_view thisName);

    // The rewrite applied before the parser reads an expression, and its steps.
    static std::string Rewrite(std::string_view expr, std::string_view thisName);
    static std::string RemoveWhiteSpace(std::string_view text);
    static std::string WrapNegativeOperands(std::string_view text);
    static std::string ReplaceComparisons(std::string_view text);
    static std::string ReplaceThis(std::string_view text, std::string_view thisName);

    // What object functions read: installed by the map loader, may be null (then nothing exists).
    void SetWorld(const IExpressionWorld* w) { world = w; }
    const IExpressionWorld* World() const { return world; }

    // Placement of what an object argument names: record id, -1 the local hero, -2 the camera.
    std::optional<ExpressionPlacement> GetObjectTransform(int id) const;
    // Size of what an object argument names: the object's size, the hero's scale, the camera's half view.
    qx::Vector2 SizeOf(int id) const;
    // The colour function "hsv": hue 0-360, saturation, value and alpha 0-100.
    static double HSV(std::span<const double> args);

    size_t CachedCount() const { return cache.size(); }

private:
    static std::string_view NameOf(const qx::Component& c) {
        return c.gameObject() ? std::string_view(c.gameObject()->name) : std::string_view();
    }

    struct CacheKey {
        std::string expr;
        std::string name;
    };
    struct CacheKeyView {
        std::string_view expr;
        std::string_view name;
    };
    struct CacheHash {
        using is_transparent = void;
        size_t operator()(const CacheKeyView& k) const;
        size_t operator()(const CacheKey& k) const { return (*this)(CacheKeyView{k.expr, k.name}); }
    };
    struct CacheEqual {
        using is_transparent = void;
        static CacheKeyView View(const CacheKey& k) { return {k.expr, k.name}; }
        static CacheKeyView View(const CacheKeyView& k) { return k; }
        template <class A, class B> bool operator()(const A& a, const B& b) const {
            return View(a).expr == View(b).expr && View(a).name == View(b).name;
        }
    };
    struct CacheEntry {
        CompiledExpression compiled;
        std::string error; // not empty: the text cannot be read, raised again on every use
    };

    const CacheEntry& Lookup(std::string_view expr, std::string_view thisName);

    const IExpressionWorld* world = nullptr;
    std::unordered_map<CacheKey, CacheEntry, CacheHash, CacheEqual> cache;
    size_t cachedBytes = 0; // texts, names, messages and code the cache holds
    uint64_t cacheVersion = 0;
};
