// peru/gui/win32/core_date_time_picker.cpp: SDateTime to and from the
// control's SYSTEMTIME, change notifications and the size request.
#include "peru/gui/win32/core_date_time_picker.h"

#include <string>

#include "peru/cast.h"
#include "peru/gui/listener_snapshot.h"
#include "peru/gui/win32/control_window.h"
#include "peru/gui/win32/wide_text.h"
#include "peru/time_manager.h"
#include "win32ui_value_controls.h"

namespace peru::gui::win32 {

using namespace win32ui;

namespace {

/// A neutral sample of the widest short date, 13 characters.
const char16_t kSizeSample[] = u"WW.00.00.0000";

/// The fields of the picker's mode; the others stay 0.
SDateTime dateTimeRecordOf(const SYSTEMTIME& time, bool dateMode) {
    // For 17 May 2024, 14:30, date mode yields 2024, 5 and 17 with no time, while time mode yields
    // 14 and 30 with no date. A reader of the record therefore has to know the mode.
    SDateTime record;
    if (dateMode) {
        record.year = time.wYear;
        record.month = time.wMonth;
        record.day = time.wDay;
    } else {
        record.hour = time.wHour;
        record.minute = time.wMinute;
        record.second = time.wSecond;
        record.millisecond = time.wMilliseconds;
    }
    return record;
}

}  // namespace

CCoreDateTimePicker::CCoreDateTimePicker(IDateTimePicker* owner, IWin32WindowSystem* windowSystem,
                                         HWND hwnd, bool ownsWindow, bool dateMode,
                                         ITimeManager* clock)
    : CCoreWindow(owner, windowSystem, hwnd, ownsWindow), m_owner(owner), m_dateMode(dateMode),
      m_clock(clock) {
    // Listeners registered with the owner before this window existed are copied in, each with its
    // own ownership flag, so one held without a reference stays that way. A null enumeration
    // counts as no listeners, and an entry of another kind makes the cast raise.
    P<IFrailEnum> listeners = m_owner->getDateTimeChangeListeners();
    while (listeners && listeners->hasNext()) {
        PFrail<IBase> entry = listeners->next();
        m_dateTimeChangeListeners.add(cast<IDateTimePickerDateTimeChangeListener>(entry.get()),
                                      entry.owns());
    }
}

P<CCoreDateTimePicker> CCoreDateTimePicker::create(IWindow* owner, IWin32WindowSystem* windowSystem,
                                                   bool dateMode, ITimeManager* clock) {
    // The cast precedes the window's creation, so an unsuitable owner raises before there is a
    // window to clean up.
    auto* picker = cast<IDateTimePicker>(static_cast<IBase*>(owner));
    // The mode is fixed here as a window style and passed on to the constructor as well; the two
    // must agree, because the conversions read only `m_dateMode`.
    DWORD style = WS_CHILD | WS_BORDER | (dateMode ? DTS_SHORTDATEFORMAT : DTS_TIMEFORMAT);
    HWND hwnd = createControlWindow(owner, 0, DATETIMEPICK_CLASSW, style, L"DateTime");
    return newObject<CCoreDateTimePicker>(picker, windowSystem, hwnd, true, dateMode, clock);
}

// Only the fields of the picker's mode are taken from `dateTime`; in time mode a date passed in is
// ignored.
void CCoreDateTimePicker::setDateTime(const SDateTime& dateTime) {
    HWND hwnd = getHWND();
    if (!hwnd)
        return;
    SYSTEMTIME time;
    if (m_dateMode) {
        time.wYear = WORD(dateTime.year);
        time.wMonth = WORD(dateTime.month);
        time.wDay = WORD(dateTime.day);
    } else {
        // Today's local date under the given time of day.
        ITimeManager* clock = m_clock ? m_clock.get() : getTimeManager().get();
        STimeFields today;
        // The control takes a full SYSTEMTIME even when it shows just a time, so the date part
        // must be a real one. A clock given at creation takes precedence over the global time
        // manager, which lets a caller fix what counts as today.
        clock->toLocalFields(today, clock->getTimeMicros());
        time.wYear = WORD(today.year);
        time.wMonth = WORD(today.month);
        time.wDayOfWeek = WORD(today.dayOfWeek);
        time.wDay = WORD(today.day);
        time.wHour = WORD(dateTime.hour);
        time.wMinute = WORD(dateTime.minute);
        time.wSecond = WORD(dateTime.second);
        time.wMilliseconds = WORD(dateTime.millisecond);
    }
    SendMessageW(hwnd, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&time));
}

SDateTime CCoreDateTimePicker::getDateTime() {
    HWND hwnd = getHWND();
    if (!hwnd)
        return SDateTime();
    SYSTEMTIME time;
    // Any answer but GDT_VALID means that the control delivered no time, and the caller gets the
    // same default record as when there is no window.
    if (SendMessageW(hwnd, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&time)) !=
        LRESULT(GDT_VALID))
        return SDateTime();
    return dateTimeRecordOf(time, m_dateMode);
}

void CCoreDateTimePicker::setFormat(const String& format) {
    HWND hwnd = getHWND();
    if (!hwnd)
        return;
    // The converted text has to stay in a named variable, since the control reads it through a
    // bare pointer during the call.
    std::wstring wide = toWide(format);
    SendMessageW(hwnd, DTM_SETFORMATW, 0, reinterpret_cast<LPARAM>(wide.c_str()));
}

bool CCoreDateTimePicker::notify(LRESULT&, WPARAM, LPARAM header) {
    const auto* head = reinterpret_cast<const NMHDR*>(header);
    if (!head || head->code != DTN_DATETIMECHANGE)
        return false;
    // NMHDR is the first member of the larger structure, so the same address serves both, but this
    // cast is valid only once the code has been checked.
    const auto* change = reinterpret_cast<const NMDATETIMECHANGE*>(header);
    // One record is built from the notification itself and given to listeners and callbacks alike,
    // so a listener that sets the picker anew does not alter what the later ones receive.
    SDateTime record = dateTimeRecordOf(change->st, m_dateMode);
    notifyLastFirst(m_dateTimeChangeListeners,
                    [&](IDateTimePickerDateTimeChangeListener* listener) {
                        listener->dateTimeChanged(m_owner, m_dateMode, record);
                    });
    // Each node's successor is read first, so a callback may unlink itself.
    for (SDateTimeCallbackNode* node = m_owner->getDateTimeCallbacks(); node;) {
        SDateTimeCallbackNode* next = node->next;
        if (node->function)
            node->function(node->argument, m_owner, record);
        node = next;
    }
    // False is returned even after a change was reported, so telling the listeners does not claim
    // the notification.
    return false;
}

CSize CCoreDateTimePicker::clientToFrameSize(const CSize& size) {
    // Room for the borders and the drop-down or spin button is added to the text: with 2-pixel
    // edges, 80 by 16 becomes 108 by 26.
    return CSize{size.width + 2 * GetSystemMetrics(SM_CXEDGE) + 24,
                 size.height + 2 * GetSystemMetrics(SM_CYEDGE) + 6};
}

SLayoutSize CCoreDateTimePicker::computeSizeRequest(int32_t kind) {
    if (kind == 2)
        return SLayoutSize{-1, -1, true, true};
    // The sample is measured in both modes and whatever `setFormat` was given, so the requested
    // size follows the font and not the current value. A longer custom format does not widen it.
    CSize frame = clientToFrameSize(measureText(String(kSizeSample), nullptr));
    return SLayoutSize{frame.width, frame.height, true, true};
}

P<ICoreDateTimePicker> CCoreDateTimePickerFactory::create(IWindow* peer, const PFrail<IBase>&,
                                                          bool date) {
    // The `date` flag becomes the picker's mode, while the reference argument goes unused.
    return CCoreDateTimePicker::create(peer, m_windowSystem, date);
}

}  // namespace peru::gui::win32
