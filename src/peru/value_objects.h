// peru/value_objects.h: the boxed scalars `CInt`, `CInt64`, `CDouble`,
// `CFloat` and `CBool`. Conversions between the kinds are in
// value_conversions.h.
#pragma once

#include <cstdint>

#include "peru/i_bool.h"
#include "peru/i_double.h"
#include "peru/i_float.h"
#include "peru/i_int.h"
#include "peru/i_int64.h"
#include "peru/object.h"

namespace peru {

// Each holds one value, set by its constructor and by `set`. Made with
// `newObject` and held with `P<T>`; used by one thread at a time; raise
// nothing.

class PERU_EXPORT CInt : public CObject, public virtual IInt {
public:
    explicit CInt(int32_t value);
    ~CInt() override;
    void set(int32_t value) override;
    int32_t get() const override;

private:
    int32_t m_value;
};

class PERU_EXPORT CInt64 : public CObject, public virtual IInt64 {
public:
    explicit CInt64(int64_t value);
    ~CInt64() override;
    int64_t set(int64_t value) override;
    int64_t get() const override;

private:
    int64_t m_value;
};

class PERU_EXPORT CDouble : public CObject, public virtual IDouble {
public:
    explicit CDouble(double value);
    ~CDouble() override;
    void set(double value) override;
    double get() const override;

private:
    double m_value;
};

class PERU_EXPORT CFloat : public CObject, public virtual IFloat {
public:
    explicit CFloat(float value);
    ~CFloat() override;
    void set(float value) override;
    float get() const override;

private:
    float m_value;
};

class PERU_EXPORT CBool : public CObject, public virtual IBool {
public:
    explicit CBool(bool value);
    ~CBool() override;
    void set(bool value) override;
    bool get() const override;

private:
    bool m_value;
};

}  // namespace peru
