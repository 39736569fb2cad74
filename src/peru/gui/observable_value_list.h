// peru/gui/observable_value_list.h: the value list that tells listeners of
// changes; the toolkit's windows keep their state values in it. It belongs
// to the base library's namespace but lives beside its only users.
#pragma once

#include <cstdint>

#include "peru/frail_array.h"
#include "peru/gui/i_observable_value_list.h"
#include "peru/object.h"
#include "peru/p.h"
#include "peru/value_list.h"
#include "peru_gui_export.h"

namespace peru {

/// Forwards every value operation to an embedded `CValueList` and notifies
/// its listeners of `set`, `remove` and `clear`, the last registered first.
/// Made with `newObject` from a case rule or as a copy of another list (no
/// listeners either way). Not locked: one thread (the GUI thread for
/// windows). Errors of the embedded list pass through, and an operation
/// that raised notifies nobody.
class PERU_GUI_EXPORT CObservableValueList : public CObject, public virtual IObservableValueList {
public:
    explicit CObservableValueList(bool caseSensitive);
    /// A copy of the case rule and the values of `other`.
    explicit CObservableValueList(IValueList* other);
    ~CObservableValueList() override;

    // IObservableValueList
    void addListener(IValueListListener* listener) override;
    void addWeakListener(IValueListListener* listener) override;
    bool removeListener(IValueListListener* listener) override;
    IObservableValueList* assign(IValueList* other) override;

    // IValueList
    bool isCaseSensitive() const override;
    bool has(const String& name) const override;
    P<IBase> get(const String& name) const override;
    bool getBool(const String& name, bool defaultValue) const override;
    int32_t getInt(const String& name, int32_t defaultValue) const override;
    int64_t getInt64(const String& name, int64_t defaultValue) const override;
    float getFloat(const String& name, float defaultValue) const override;
    double getDouble(const String& name, double defaultValue) const override;
    String getString(const String& name, const String& defaultValue) const override;
    P<IURI> getURI(const String& name, const IURI* defaultValue) const override;
    P<IValueList> getValueList(const String& name, IValueList* defaultValue) const override;
    P<IArray> getValueListArray(const String& name) const override;
    /// Tells `valueAdded` for a new name, `valueChanged` otherwise.
    bool set(const String& name, IBase* object) override;
    bool setInt(const String& name, int32_t value) override;
    bool setInt64(const String& name, int64_t value) override;
    bool setBool(const String& name, bool value) override;
    bool setDouble(const String& name, double value) override;
    bool setFloat(const String& name, float value) override;
    bool setString(const String& name, const String& value) override;
    bool setObject(const String& name, IBase* object) override;
    bool setValueListArray(const String& name, IArray* array) override;
    /// Tells `valueRemoved` only when a value was removed.
    bool remove(const String& name) override;
    /// Tells `valuesCleared`, also for an empty list.
    void clear() override;
    P<IConstEnum> createNameEnum() const override;
    /// A new observable list with the values and case rule, no listeners.
    P<IValueList> clone() const override;

private:
    // Held through a strong pointer (not by value) so that a name
    // enumerator, which keeps its list, may outlive this object.
    P<CValueList> m_values;
    TFrailArray<IValueListListener> m_listeners;
};

}  // namespace peru
