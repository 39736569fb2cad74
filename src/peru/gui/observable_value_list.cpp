// peru/gui/observable_value_list.cpp: forwarding and notification.
#include "peru/gui/observable_value_list.h"

#include "peru/gui/listener_snapshot.h"

namespace peru {

// Wraps an embedded value list that stores the values and answers the reads, and adds listeners to
// it. `set`, `remove` and `clear` change the embedded list first and then call the listeners with
// this object as the sender, so a listener that reads back sees the new state. `assign` and the
// typed setters only forward and notify nobody. Both constructors make a new embedded list.
CObservableValueList::CObservableValueList(bool caseSensitive)
    : m_values(newObject<CValueList>(caseSensitive)) {}

CObservableValueList::CObservableValueList(IValueList* other)
    : m_values(newObject<CValueList>(other)) {}

CObservableValueList::~CObservableValueList() = default;

void CObservableValueList::addListener(IValueListListener* listener) {
    // The flag is the one difference from `addWeakListener`: both kinds share this list, and so
    // one notification order and one `removeListener`.
    m_listeners.add(listener, true);
}

void CObservableValueList::addWeakListener(IValueListListener* listener) {
    m_listeners.add(listener, false);
}

bool CObservableValueList::removeListener(IValueListListener* listener) {
    return m_listeners.remove(listener);
}

IObservableValueList* CObservableValueList::assign(IValueList* other) {
    // No listener hears of this, though the whole content may change.
    m_values->assign(other);
    return this;
}

bool CObservableValueList::isCaseSensitive() const { return m_values->isCaseSensitive(); }

bool CObservableValueList::has(const String& name) const { return m_values->has(name); }

P<IBase> CObservableValueList::get(const String& name) const { return m_values->get(name); }

bool CObservableValueList::getBool(const String& name, bool defaultValue) const {
    return m_values->getBool(name, defaultValue);
}

int32_t CObservableValueList::getInt(const String& name, int32_t defaultValue) const {
    return m_values->getInt(name, defaultValue);
}

int64_t CObservableValueList::getInt64(const String& name, int64_t defaultValue) const {
    return m_values->getInt64(name, defaultValue);
}

float CObservableValueList::getFloat(const String& name, float defaultValue) const {
    return m_values->getFloat(name, defaultValue);
}

double CObservableValueList::getDouble(const String& name, double defaultValue) const {
    return m_values->getDouble(name, defaultValue);
}

String CObservableValueList::getString(const String& name, const String& defaultValue) const {
    return m_values->getString(name, defaultValue);
}

P<IURI> CObservableValueList::getURI(const String& name, const IURI* defaultValue) const {
    return m_values->getURI(name, defaultValue);
}

P<IValueList> CObservableValueList::getValueList(const String& name,
                                                 IValueList* defaultValue) const {
    return m_values->getValueList(name, defaultValue);
}

P<IArray> CObservableValueList::getValueListArray(const String& name) const {
    return m_values->getValueListArray(name);
}

bool CObservableValueList::set(const String& name, IBase* object) {
    // Taken before the listeners run, so nothing they do to the list alters the returned answer.
    bool added = m_values->set(name, object);
    // A listener may call `set` again, which runs a full nested round. With A and then B
    // registered, a `set` made by B reaches B and A first, and only then does A hear of the outer
    // one, when the list already holds the newer state.
    notifyLastFirst(m_listeners, [&](IValueListListener* listener) {
        if (added)
            listener->valueAdded(this, name);
        else
            listener->valueChanged(this, name);
    });
    return added;
}

// The typed setters run inside the embedded list, whose own `set` stores the
// boxed value: they change values without telling anybody.
bool CObservableValueList::setInt(const String& name, int32_t value) {
    return m_values->setInt(name, value);
}

bool CObservableValueList::setInt64(const String& name, int64_t value) {
    return m_values->setInt64(name, value);
}

bool CObservableValueList::setBool(const String& name, bool value) {
    return m_values->setBool(name, value);
}

bool CObservableValueList::setDouble(const String& name, double value) {
    return m_values->setDouble(name, value);
}

bool CObservableValueList::setFloat(const String& name, float value) {
    return m_values->setFloat(name, value);
}

bool CObservableValueList::setString(const String& name, const String& value) {
    return m_values->setString(name, value);
}

bool CObservableValueList::setObject(const String& name, IBase* object) {
    return m_values->setObject(name, object);
}

bool CObservableValueList::setValueListArray(const String& name, IArray* array) {
    return m_values->setValueListArray(name, array);
}

bool CObservableValueList::remove(const String& name) {
    if (!m_values->remove(name))
        return false;
    // The entry is already gone and the call passes just the name, so a listener that needs the
    // removed object must have kept it.
    notifyLastFirst(m_listeners,
                    [&](IValueListListener* listener) { listener->valueRemoved(this, name); });
    return true;
}

void CObservableValueList::clear() {
    m_values->clear();
    // Sent even when the list was already empty, as one call per listener with no `valueRemoved`
    // for the single names.
    notifyLastFirst(m_listeners,
                    [&](IValueListListener* listener) { listener->valuesCleared(this); });
}

P<IConstEnum> CObservableValueList::createNameEnum() const { return m_values->createNameEnum(); }

P<IValueList> CObservableValueList::clone() const {
    // Built from the embedded list alone: the copy is observable too but starts without listeners.
    return newObject<CObservableValueList>(m_values.get());
}

}  // namespace peru
