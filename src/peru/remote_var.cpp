// peru/remote_var.cpp: reading and writing the remote values.
#include "peru/remote_var.h"

#include "peru/object_check_value.h"
#include "peru/remote_wire.h"
#include "peru/uri.h"

namespace peru {

CRemoteVar::CRemoteVar(const String& name) : m_name(name) {}

CRemoteVar::~CRemoteVar() = default;

void CRemoteVar::readName(IDataInStream* in) {
    if (readRemoteWord(in) != m_name)
        throw CRemoteException("Parameter not expected");
}

CRemoteVarInteger::~CRemoteVarInteger() = default;
CRemoteVarInteger64::~CRemoteVarInteger64() = default;
CRemoteVarDouble::~CRemoteVarDouble() = default;
CRemoteVarBool::~CRemoteVarBool() = default;
CRemoteVarString::~CRemoteVarString() = default;

void CRemoteVarString::readValue(IDataInStream* in) {
    m_value = readRemoteString(in);
}

CRemoteVarURI::CRemoteVarURI(const String& name, const IURI* uri) : CRemoteVar(name) {
    setValue(uri);
}

CRemoteVarURI::~CRemoteVarURI() = default;

void CRemoteVarURI::setValue(const IURI* uri) {
    m_value = uri ? uri->clone() : nullptr;
}

void CRemoteVarURI::write(IDataOutStream* out) {
    out->writeURI(m_value.get());
}

bool CRemoteVarURI::read(IDataInStream* in) {
    if (in->readBool()) {
        m_value = nullptr;
        return true;
    }
    m_value = makeURI(readRemoteString(in));
    return true;
}

CRemoteVarObject::CRemoteVarObject(const String& name, const P<ISerializable>& object)
    : CRemoteVar(name), m_value(object), m_prototype(object) {}

CRemoteVarObject::~CRemoteVarObject() = default;

void CRemoteVarObject::setValue(const P<ISerializable>& object) {
    m_value = object;
    if (!m_prototype && object)
        m_prototype = object;
}

void CRemoteVarObject::write(IDataOutStream* out) {
    out->writeString(getName());
    out->writeObject(m_value.get());
}

bool CRemoteVarObject::read(IDataInStream* in) {
    readName(in);
    try {
        if (in->readBool()) {
            m_value = nullptr;
            return true;
        }
        if (!m_prototype)
            throw CRemoteException("an object arrived for a value without prototype");
        m_prototype->read(in);
        if (in->readInt32() != kObjectCheckValue)
            throw CException("Error in object serialization.. write/read differ?", String(SNull()));
    } catch (const CException& error) {
        throw CRemoteException(String("Error reading ") + getName() + ":" + error.getText());
    }
    m_value = m_prototype;
    return true;
}

void raiseRemoteStructSizeError() {
    throw CRemoteException("CRemoveVarStruct: size of struct is different");
}

}  // namespace peru
