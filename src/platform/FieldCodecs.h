#pragma once
// The plain field forms, for the files that make them: Registry.cpp for the engine's own types, and
// the file that gives a game type its JSON form (QX_FIELD_TYPE below). Every other file registers
// fields with only their declarations.
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/Registry.h"

namespace qx {

template <class T>
    requires std::is_arithmetic_v<T>
T ReadNumber(const nlohmann::json& j) {
    if constexpr (std::is_same_v<T, bool>) {
        return j.get<bool>();
    } else {
        if (!j.is_number()) throw std::invalid_argument("expected a number, got " + j.dump());
        using L = std::numeric_limits<T>;
        if constexpr (std::is_integral_v<T>) {
            auto refuse = [&]() -> T {
                throw std::out_of_range("expected a whole number from " + std::to_string(L::min()) + " to " +
                                        std::to_string(L::max()) + ", got " + j.dump());
            };
            if (j.is_number_unsigned()) {
                const auto u = j.get<uint64_t>();
                return std::cmp_less_equal(u, L::max()) ? static_cast<T>(u) : refuse();
            }
            if (j.is_number_integer()) {
                const auto i = j.get<int64_t>();
                return std::in_range<T>(i) ? static_cast<T>(i) : refuse();
            }
            const double d = j.get<double>();
            // 2^digits is exact in a double; the lowest value of a signed type is -2^digits.
            const double limit = std::ldexp(1.0, L::digits);
            if (!(d == std::trunc(d) && d < limit && d >= (L::is_signed ? -limit : 0.0))) return refuse();
            return static_cast<T>(d);
        } else {
            const double d = j.get<double>();
            if (std::isfinite(d) && std::fabs(d) > static_cast<double>(L::max()))
                throw std::out_of_range("number out of range: " + j.dump());
            return static_cast<T>(d);
        }
    }
}

template <class T, class Enable>
void FieldCodec<T, Enable>::Read(T& value, const nlohmann::json& j, RefContext&) {
    if constexpr (std::is_arithmetic_v<T>) value = ReadNumber<T>(j);
    else value = j.get<T>();
}

template <class T, class Enable>
void FieldCodec<T, Enable>::Write(const T& value, RefContext&, nlohmann::json& out) {
    out = nlohmann::json(value);
}

} // namespace qx

// Makes the plain field form of a type once, in the file that includes this header and gives the
// type its to_json/from_json (or relies on nlohmann's own). Use at file scope.
#define QX_FIELD_TYPE(...) template struct ::qx::FieldCodec<__VA_ARGS__>
