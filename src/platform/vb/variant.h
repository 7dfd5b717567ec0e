#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace vb {

struct Empty {
    friend bool operator==(Empty, Empty) = default;
};
struct Null {
    friend bool operator==(Null, Null) = default;
};

// Exact fixed point with four decimals, held in 64 bits as the old Currency was.
struct Currency {
    std::int64_t scaled = 0;  // value × 10,000

    static Currency FromScaled(std::int64_t v) { return Currency{v}; }
    friend auto operator<=>(const Currency&, const Currency&) = default;
};

// A date and time as the old runtime held it: days since 30/12/1899, the fraction being the
// time of day. Spans the years 100 to 9999.
struct Date {
    double serial = 0.0;

    friend auto operator<=>(const Date&, const Date&) = default;
};

// The old language's type numbers (VarType).
enum class VarType : int {
    Empty = 0,
    Null = 1,
    Integer = 2,
    Long = 3,
    Single = 4,
    Double = 5,
    Currency = 6,
    Date = 7,
    String = 8,
    Boolean = 11,
};

// The old Variant: one value of any of the runtime's types. Boolean True is -1.
class Variant {
public:
    using Storage =
        std::variant<Empty, Null, bool, std::int16_t, std::int32_t, float, double, Currency, Date, std::string>;

    Variant() = default;
    Variant(Empty) {}
    Variant(Null v) : value_(v) {}
    Variant(bool v) : value_(v) {}
    Variant(std::int16_t v) : value_(v) {}
    Variant(std::int32_t v) : value_(v) {}
    Variant(float v) : value_(v) {}
    Variant(double v) : value_(v) {}
    Variant(Currency v) : value_(v) {}
    Variant(Date v) : value_(v) {}
    Variant(std::string v) : value_(std::move(v)) {}
    Variant(const char* v) : value_(std::string(v)) {}

    VarType Type() const noexcept;
    bool IsNull() const noexcept { return std::holds_alternative<Null>(value_); }
    bool IsEmpty() const noexcept { return std::holds_alternative<Empty>(value_); }
    bool IsString() const noexcept { return std::holds_alternative<std::string>(value_); }

    const Storage& Value() const noexcept { return value_; }
    template <typename T>
    const T* Get() const noexcept {
        return std::get_if<T>(&value_);
    }

    friend bool operator==(const Variant&, const Variant&) = default;

private:
    Storage value_;
};

}  // namespace vb
