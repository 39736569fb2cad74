// peru/remote_var.h: the named, typed values that remote calls carry.
#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "peru/i_data_in_stream.h"
#include "peru/i_data_out_stream.h"
#include "peru/i_serializable.h"
#include "peru/i_uri.h"
#include "peru/object.h"
#include "peru/p.h"
#include "peru/remote_exception.h"
#include "peru/string.h"

namespace peru {

/// A value with a name fixed at construction. Most kinds travel as their
/// name (a string) and their value; reading checks the name first and
/// raises `CRemoteException` "Parameter not expected" on a difference.
/// Counts from the peer are bounded before anything is allocated.
class PERU_EXPORT CRemoteVar : public CObject, public virtual ISerializable {
public:
    explicit CRemoteVar(const String& name);
    ~CRemoteVar() override;
    const String& getName() const { return m_name; }

protected:
    /// Reads the name and compares it with this variable's.
    void readName(IDataInStream* in);

private:
    String m_name;
};

/// The value kinds that are a name and one plain value.
template <class T>
class CRemoteVarValue : public CRemoteVar {
public:
    CRemoteVarValue(const String& name, T value) : CRemoteVar(name), m_value(value) {}
    T getValue() const { return m_value; }
    void setValue(T value) { m_value = value; }

    void write(IDataOutStream* out) override {
        out->writeString(getName());
        writeValue(out);
    }
    bool read(IDataInStream* in) override {
        readName(in);
        readValue(in);
        return true;
    }

protected:
    virtual void writeValue(IDataOutStream* out) = 0;
    virtual void readValue(IDataInStream* in) = 0;
    T m_value;
};

class PERU_EXPORT CRemoteVarInteger : public CRemoteVarValue<int32_t> {
public:
    using CRemoteVarValue::CRemoteVarValue;
    ~CRemoteVarInteger() override;

protected:
    void writeValue(IDataOutStream* out) override { out->writeInt32(m_value); }
    void readValue(IDataInStream* in) override { m_value = in->readInt32(); }
};

class PERU_EXPORT CRemoteVarInteger64 : public CRemoteVarValue<int64_t> {
public:
    using CRemoteVarValue::CRemoteVarValue;
    ~CRemoteVarInteger64() override;

protected:
    void writeValue(IDataOutStream* out) override { out->writeInt64(m_value); }
    void readValue(IDataInStream* in) override { m_value = in->readInt64(); }
};

class PERU_EXPORT CRemoteVarDouble : public CRemoteVarValue<double> {
public:
    using CRemoteVarValue::CRemoteVarValue;
    ~CRemoteVarDouble() override;

protected:
    void writeValue(IDataOutStream* out) override { out->writeDouble(m_value); }
    void readValue(IDataInStream* in) override { m_value = in->readDouble(); }
};

class PERU_EXPORT CRemoteVarBool : public CRemoteVarValue<bool> {
public:
    using CRemoteVarValue::CRemoteVarValue;
    ~CRemoteVarBool() override;

protected:
    void writeValue(IDataOutStream* out) override { out->writeBool(m_value); }
    void readValue(IDataInStream* in) override { m_value = in->readBool(); }
};

class PERU_EXPORT CRemoteVarString : public CRemoteVarValue<String> {
public:
    using CRemoteVarValue::CRemoteVarValue;
    ~CRemoteVarString() override;

protected:
    void writeValue(IDataOutStream* out) override { out->writeString(m_value); }
    void readValue(IDataInStream* in) override;
};

/// A URI or none. Travels without a name: the null flag, then the text.
class PERU_EXPORT CRemoteVarURI : public CRemoteVar {
public:
    /// Keeps its own copy of `uri` (may be null).
    CRemoteVarURI(const String& name, const IURI* uri);
    ~CRemoteVarURI() override;
    P<IURI> getValue() const { return m_value; }
    void setValue(const IURI* uri);

    void write(IDataOutStream* out) override;
    bool read(IDataInStream* in) override;

private:
    P<IURI> m_value;
};

/// A serialisable object or none: the null flag, the object's own bytes and
/// the check value 123456. Reading fills the prototype, which then becomes
/// the value; an object arriving for a variable without a prototype, and
/// any error while the object is read, raise `CRemoteException` "Error
/// reading <name>:<text>".
class PERU_EXPORT CRemoteVarObject : public CRemoteVar {
public:
    CRemoteVarObject(const String& name, const P<ISerializable>& object);
    ~CRemoteVarObject() override;
    P<ISerializable> getValue() const { return m_value; }
    /// Also makes a non-null value the prototype while there is none.
    void setValue(const P<ISerializable>& object);
    P<ISerializable> getPrototype() const { return m_prototype; }
    void setPrototype(const P<ISerializable>& prototype) { m_prototype = prototype; }

    void write(IDataOutStream* out) override;
    bool read(IDataInStream* in) override;

private:
    P<ISerializable> m_value;
    P<ISerializable> m_prototype;
};

/// Raises the struct variables' size error (kept out of line).
[[noreturn]] PERU_EXPORT void raiseRemoteStructSizeError();

/// A byte copy of a plain record. Travels without a name: the record size
/// (unsigned 32-bit), then the bytes; a different size raises
/// `CRemoteException` "CRemoveVarStruct: size of struct is different".
template <class T>
class CRemoteVarStruct : public CRemoteVar {
    static_assert(std::is_trivially_copyable_v<T>, "records travel as their bytes");

public:
    CRemoteVarStruct(const String& name, const T& record) : CRemoteVar(name), m_value(record) {}
    const T& getValue() const { return m_value; }
    void setValue(const T& record) { m_value = record; }

    void write(IDataOutStream* out) override {
        out->writeUInt32(static_cast<uint32_t>(sizeof(T)));
        out->write(&m_value, static_cast<int32_t>(sizeof(T)));
    }
    bool read(IDataInStream* in) override {
        if (in->readUInt32() != sizeof(T))
            raiseRemoteStructSizeError();
        in->readFully(&m_value, static_cast<int32_t>(sizeof(T)));
        return true;
    }

private:
    T m_value;
};

}  // namespace peru
