/*
 * Carries one optional value of a fixed set of types through a single parameter type. The implicit
 * constructors pick the variant's alternative from the argument, getType reads that choice back
 * from the variant's index, and the getters go through getOr, which hands out a copy or the
 * caller's fallback.
 */
#pragma once

#include "engine/core/Geometry.h"
#include "services/Callback.h"

#include <concepts>
#include <string>
#include <utility>
#include <variant>

namespace mirel {

/// An optional argument: nothing, or a value of one of a few types. Nothing converts; 1 is an int and no float.
class UnionData final {
public:
    // The order has to match the variant's alternatives, because getType casts the index straight
    // to this enum. A new type goes in the same place in both.
    enum class Type { Empty = 0, Int, Float, Bool, String, Vec2, Size, Rect, CallFunc };

    UnionData() = default;
    UnionData(int value) : value_(value) {}
    UnionData(float value) : value_(value) {}
    UnionData(bool value) : value_(value) {}
    // Without this overload a string literal would become a bool, since pointer to bool is a
    // built-in conversion and beats the one to std::string.
    UnionData(const char* value) : value_(std::string(value)) {}
    UnionData(std::string value) : value_(std::move(value)) {}
    UnionData(Vec2 value) : value_(value) {}
    UnionData(Size value) : value_(value) {}
    UnionData(Rect value) : value_(value) {}
    // Takes what can be called with no arguments. The constraint keeps the template from also
    // catching other types, such as a double.
    template <std::invocable Function> UnionData(Function function) : value_(Callback(std::move(function))) {}

    static UnionData create() { return {}; }
    static UnionData create(UnionData value) { return value; }

    Type getType() const { return static_cast<Type>(value_.index()); }
    bool isEmpty() const { return getType() == Type::Empty; }
    bool isInt() const { return getType() == Type::Int; }
    bool isFloat() const { return getType() == Type::Float; }
    bool isBool() const { return getType() == Type::Bool; }
    bool isString() const { return getType() == Type::String; }
    bool isVec2() const { return getType() == Type::Vec2; }
    bool isSize() const { return getType() == Type::Size; }
    bool isRect() const { return getType() == Type::Rect; }
    bool isCallFunc() const { return getType() == Type::CallFunc; }

    // Each gives its fallback when the value is of another type.
    int getInt(int fallback = 0) const { return getOr(fallback); }
    float getFloat(float fallback = 0.f) const { return getOr(fallback); }
    bool getBool(bool fallback = false) const { return getOr(fallback); }
    std::string getString(std::string fallback = {}) const { return getOr(std::move(fallback)); }
    Vec2 getVec2(Vec2 fallback = {}) const { return getOr(fallback); }
    Size getSize(Size fallback = {}) const { return getOr(fallback); }
    Rect getRect(Rect fallback = {}) const { return getOr(fallback); }
    Callback getCallFunc() const { return getOr(Callback{}); }

private:
    template <class T> T getOr(T fallback) const
    {
        // get_if gives null unless T is exactly the type held, so a UnionData made from 1 answers
        // getFloat(2.f) with 2.
        const T* value = std::get_if<T>(&value_);
        return value ? *value : std::move(fallback);
    }

    // In the order of Type.
    std::variant<std::monostate, int, float, bool, std::string, Vec2, Size, Rect, Callback> value_;
};

} // namespace mirel
