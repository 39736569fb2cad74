// peru/value_conversions.cpp: conversions between the boxed scalar kinds.
#include "peru/value_conversions.h"

#include <cmath>
#include <limits>

#include "peru/cast.h"
#include "peru/i_bool.h"
#include "peru/i_double.h"
#include "peru/i_float.h"
#include "peru/i_int.h"
#include "peru/i_int64.h"

namespace peru {

namespace {

/// `number` truncated toward zero into `Integer`, saturating at its limits;
/// false for NaN. (A plain cast of an out-of-range value is undefined.)
template <class Integer>
bool truncate(double number, Integer& value) {
    // NaN compares false with both limits, so without this test it would fall through to the cast,
    // which is undefined for it.
    if (std::isnan(number))
        return false;
    // Both limits are powers of two (or their negation), exact as doubles.
    constexpr double low = static_cast<double>(std::numeric_limits<Integer>::min());
    // The maximum itself is not usable as the bound: for int64_t, 2^63 - 1 has no exact double,
    // whereas 2^63, the negated minimum, does.
    constexpr double high = -low;
    // Values at or beyond a bound never reach the cast. For int32_t, 2147483647.5 lies below the
    // upper bound 2147483648 and is cast to 2147483647, while 3e9 saturates to that same number.
    if (number <= low)
        value = std::numeric_limits<Integer>::min();
    else if (number >= high)
        value = std::numeric_limits<Integer>::max();
    else
        value = static_cast<Integer>(number);
    return true;
}

/// `number` rounded to float as the hardware rounds it, spelled out beyond
/// the float range, where a plain cast is undefined.
float narrow(double number) {
    constexpr double largest = std::numeric_limits<float>::max();
    // Halfway between the largest float and the next power of two.
    constexpr double roundsToInfinity = largest + 0x1p103;
    double magnitude = std::fabs(number);
    // NaN takes the plain cast too, which keeps it NaN; its magnitude would fail each comparison
    // below.
    if (std::isnan(number) || magnitude <= largest)
        return static_cast<float>(number);
    // The comparison is strict because a tie rounds to infinity. 3.4028235e38 is just above the
    // largest float and comes back as that float; 3.5e38 becomes infinity.
    float result = magnitude < roundsToInfinity ? std::numeric_limits<float>::max()
                                                : std::numeric_limits<float>::infinity();
    return number < 0 ? -result : result;
}

}  // namespace

bool tryToBool(IBase* object, bool& value) {
    if (IBool* boxed = query<IBool>(object)) {
        value = boxed->get();
        return true;
    }
    return false;
}

bool toBool(IBase* object, bool defaultValue) {
    // The parameter is a local copy that doubles as the output slot: it is overwritten on success
    // and otherwise still holds the default, so the result of the call can be ignored.
    tryToBool(object, defaultValue);
    return defaultValue;
}

bool tryToInt(IBase* object, int32_t& value) {
    if (IInt* boxed = query<IInt>(object)) {
        value = boxed->get();
        return true;
    }
    if (IInt64* boxed = query<IInt64>(object)) {
        // Going through the unsigned types keeps the low 32 bits instead of saturating: 4294967301
        // (2^32 + 5) gives 5, whereas a boxed double of that value gives 2147483647.
        value = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(boxed->get())));
        return true;
    }
    // Once a double is found its answer is final: NaN returns false here without trying the float.
    if (IDouble* boxed = query<IDouble>(object))
        return truncate(boxed->get(), value);
    if (IFloat* boxed = query<IFloat>(object))
        return truncate(boxed->get(), value);
    return false;
}

int32_t toInt(IBase* object, int32_t defaultValue) {
    tryToInt(object, defaultValue);
    return defaultValue;
}

bool tryToInt64(IBase* object, int64_t& value) {
    if (IInt64* boxed = query<IInt64>(object)) {
        value = boxed->get();
        return true;
    }
    // The order of the queries decides the result for an object that answers to several kinds;
    // here a double wins over a 32-bit integer.
    if (IDouble* boxed = query<IDouble>(object))
        return truncate(boxed->get(), value);
    if (IInt* boxed = query<IInt>(object)) {
        value = boxed->get();
        return true;
    }
    if (IFloat* boxed = query<IFloat>(object))
        return truncate(boxed->get(), value);
    return false;
}

int64_t toInt64(IBase* object, int64_t defaultValue) {
    tryToInt64(object, defaultValue);
    return defaultValue;
}

// Integers beyond 2^24 may lose their low digits, since a float has 24 significant bits: 16777217
// becomes 16777216. That still counts as success.
bool tryToFloat(IBase* object, float& value) {
    if (IFloat* boxed = query<IFloat>(object))
        value = boxed->get();
    else if (IDouble* boxed = query<IDouble>(object))
        value = narrow(boxed->get());
    else if (IInt64* boxed = query<IInt64>(object))
        value = static_cast<float>(boxed->get());
    else if (IInt* boxed = query<IInt>(object))
        value = static_cast<float>(boxed->get());
    else
        return false;
    return true;
}

float toFloat(IBase* object, float defaultValue) {
    tryToFloat(object, defaultValue);
    return defaultValue;
}

// Floats and 32-bit integers convert exactly. A 64-bit integer beyond 2^53 may be rounded:
// 9007199254740993 becomes 9007199254740992.
bool tryToDouble(IBase* object, double& value) {
    if (IDouble* boxed = query<IDouble>(object))
        value = boxed->get();
    else if (IFloat* boxed = query<IFloat>(object))
        value = boxed->get();
    else if (IInt64* boxed = query<IInt64>(object))
        value = static_cast<double>(boxed->get());
    else if (IInt* boxed = query<IInt>(object))
        value = boxed->get();
    else
        return false;
    return true;
}

double toDouble(IBase* object, double defaultValue) {
    tryToDouble(object, defaultValue);
    return defaultValue;
}

}  // namespace peru
