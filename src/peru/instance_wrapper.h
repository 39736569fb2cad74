// peru/instance_wrapper.h: plain holders of an object that C call-backs get
// as their user data (libcurl's read data and form streams).
#pragma once

#include "peru/i_base.h"
#include "peru/p.h"

namespace peru {

/// A plain, not counted, holder of one object; deleted by its owner.
class IInstanceWrapper {
public:
    virtual ~IInstanceWrapper() = default;
    virtual IBase* getInstance() = 0;
};

/// Holds a reference to its object for as long as it lives.
class CInstanceWrapper : public IInstanceWrapper {
public:
    explicit CInstanceWrapper(IBase* instance) : m_instance(instance) {}
    IBase* getInstance() override { return m_instance.get(); }

private:
    P<IBase> m_instance;
};

/// Holds the bare pointer: the object must outlive the holder.
class CInstanceWrapperWeak : public IInstanceWrapper {
public:
    explicit CInstanceWrapperWeak(IBase* instance) : m_instance(instance) {}
    IBase* getInstance() override { return m_instance; }

private:
    IBase* m_instance;
};

}  // namespace peru
