// peru/gui/win32/core_date_time_picker.h: `CCoreDateTimePicker`, the core
// window of a date or time picker over "SysDateTimePick32", and its factory.
#pragma once

#include "peru/date_time.h"
#include "peru/frail_array.h"
#include "peru/gui/i_core_date_time_picker.h"
#include "peru/gui/i_core_date_time_picker_factory.h"
#include "peru/gui/i_date_time_picker.h"
#include "peru/gui/i_date_time_picker_date_time_change_listener.h"
#include "peru/gui/win32/core_window.h"
#include "peru/i_time_manager.h"
#include "peru_gui_win32_export.h"

namespace peru::gui::win32 {

/// Made by `create` (or its factory) for a generic picker, its owner, which
/// holds it and which it knows without a reference. A date picker edits
/// year, month and day; a time picker the time of day, set on today's date
/// from `clock` (the global time manager when null). It keeps no date of
/// its own and reports each user change to its listeners, newest first,
/// then to the owner's callbacks. GUI thread only; creation raises as
/// `createControlWindow` does.
class PERU_GUI_WIN32_EXPORT CCoreDateTimePicker : public CCoreWindow,
                                                  public virtual ICoreDateTimePicker {
public:
    CCoreDateTimePicker(IDateTimePicker* owner, IWin32WindowSystem* windowSystem,
                        win32ui::HWND hwnd, bool ownsWindow, bool dateMode,
                        ITimeManager* clock = nullptr);
    /// `owner` must offer `IDateTimePicker` (else `CCastError`).
    static P<CCoreDateTimePicker> create(IWindow* owner, IWin32WindowSystem* windowSystem,
                                         bool dateMode, ITimeManager* clock = nullptr);

    // ICoreDateTimePicker
    void setDateTime(const SDateTime& dateTime) override;
    SDateTime getDateTime() override;
    void setFormat(const String& format) override;
    void addDateTimeChangeListener(IDateTimePickerDateTimeChangeListener* listener) override {
        m_dateTimeChangeListeners.add(listener, false);
    }
    void addOwnedDateTimeChangeListener(IDateTimePickerDateTimeChangeListener* listener) override {
        m_dateTimeChangeListeners.add(listener, true);
    }
    bool removeDateTimeChangeListener(IDateTimePickerDateTimeChangeListener* listener) override {
        return m_dateTimeChangeListeners.remove(listener);
    }

    CSize clientToFrameSize(const CSize& size) override;
    SLayoutSize computeSizeRequest(int32_t kind) override;
    bool isDateMode() const { return m_dateMode; }

protected:
    bool notify(win32ui::LRESULT& result, win32ui::WPARAM wParam, win32ui::LPARAM header) override;

private:
    IDateTimePicker* m_owner;  // no reference: the owner holds this object
    TFrailArray<IDateTimePickerDateTimeChangeListener> m_dateTimeChangeListeners;
    bool m_dateMode;
    P<ITimeManager> m_clock;
};

/// Registered under "peru.gui.CoreDateTimePickerFactory"; keeps the window
/// system without a reference.
class PERU_GUI_WIN32_EXPORT CCoreDateTimePickerFactory : public CObject,
                                                         public virtual ICoreDateTimePickerFactory {
public:
    explicit CCoreDateTimePickerFactory(IWin32WindowSystem* windowSystem)
        : m_windowSystem(windowSystem) {}
    P<ICoreDateTimePicker> create(IWindow* peer, const PFrail<IBase>& reference,
                                  bool date) override;

private:
    IWin32WindowSystem* m_windowSystem;
};

}  // namespace peru::gui::win32
