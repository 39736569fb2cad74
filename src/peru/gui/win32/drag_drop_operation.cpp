// peru/gui/win32/drag_drop_operation.cpp: the drag loop's drop source, the
// final effect and the notifications.
#include "peru/gui/win32/drag_drop_operation.h"

#include "peru/exception.h"
#include "peru/gui/win32/multi_format_data_to_data_object.h"
#include "peru/localize.h"

namespace peru::gui::win32 {

using namespace win32ui;

namespace {

/// A single effect stays; none or a combination is 0.
int32_t singleEffect(DWORD effect) {
    return effect == DROPEFFECT_COPY || effect == DROPEFFECT_MOVE || effect == DROPEFFECT_LINK
               ? int32_t(effect)
               : 0;
}

DWORD buttonKey(int32_t mouseButton) {
    switch (mouseButton) {
    case 0:
        return MK_LBUTTON;
    case 1:
        return MK_RBUTTON;
    case 2:
        return MK_MBUTTON;
    default:
        return 0;
    }
}

}  // namespace

CDragDropOperation::CDragDropOperation(IMultiFormatData* data, int32_t mouseButton,
                                       int32_t allowedEffects)
    : m_allowedEffects(allowedEffects), m_mouseButton(mouseButton), m_data(data) {}

CDragDropOperation::~CDragDropOperation() = default;

void CDragDropOperation::start() {
    if (m_begun)
        throw CError(localize("peru.gui.win32.CDragDropOperation.alreadyBegun",
                              "The drag & drop operation has already begun."));
    m_begun = true;
    P<CMultiFormatDataToDataObject> offered = newObject<CMultiFormatDataToDataObject>(m_data.get());
    DWORD effect = DROPEFFECT_NONE;
    DWORD allowed = DWORD(m_allowedEffects) & (DROPEFFECT_COPY | DROPEFFECT_MOVE | DROPEFFECT_LINK);
    if (DoDragDrop(offered.get(), this, allowed, &effect) != DRAGDROP_S_DROP)
        effect = DROPEFFECT_NONE;
    std::vector<P<IDragDropSourceListener>> listeners;
    {
        std::lock_guard<std::mutex> locked(m_lock);
        m_effect = singleEffect(effect);
        m_finished = true;
        listeners = heldListeners();
    }
    for (auto it = listeners.rbegin(); it != listeners.rend(); ++it)
        (*it)->onDragFinished(this);
}

std::vector<P<IDragDropSourceListener>> CDragDropOperation::heldListeners() const {
    std::vector<P<IDragDropSourceListener>> held;
    for (int32_t i = 0; i < m_listeners.getCount(); ++i)
        if (IDragDropSourceListener* listener = m_listeners.get(i))
            held.emplace_back(listener);
    return held;
}

bool CDragDropOperation::hasBegun() { return m_begun; }

bool CDragDropOperation::isFinished() {
    std::lock_guard<std::mutex> locked(m_lock);
    return m_finished;
}

P<IMultiFormatData> CDragDropOperation::getData() { return m_data; }

int32_t CDragDropOperation::getAllowedEffects() { return m_allowedEffects; }

int32_t CDragDropOperation::getEffect() {
    std::lock_guard<std::mutex> locked(m_lock);
    return m_effect;
}

void CDragDropOperation::setContext(const P<IBase>& context) { m_context = context; }

P<IBase> CDragDropOperation::getContext() { return m_context; }

void CDragDropOperation::addListener(IDragDropSourceListener* listener) {
    std::lock_guard<std::mutex> locked(m_lock);
    m_listeners.add(listener, false);
}

void CDragDropOperation::addOwningListener(IDragDropSourceListener* listener) {
    std::lock_guard<std::mutex> locked(m_lock);
    m_listeners.add(listener, true);
}

void CDragDropOperation::removeListener(IDragDropSourceListener* listener) {
    std::lock_guard<std::mutex> locked(m_lock);
    m_listeners.remove(listener);
}

HRESULT CDragDropOperation::QueryInterface(REFIID iid, void** object) {
    if (!object)
        return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IDropSource) {
        *object = static_cast<IDropSource*>(this);
        addRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG CDragDropOperation::AddRef() {
    addRef();
    return 1;
}

ULONG CDragDropOperation::Release() {
    release();
    return 1;
}

HRESULT CDragDropOperation::QueryContinueDrag(BOOL escapePressed, DWORD keyState) {
    if (escapePressed)
        return DRAGDROP_S_CANCEL;
    std::lock_guard<std::mutex> locked(m_lock);
    return (keyState & buttonKey(m_mouseButton)) ? S_OK : DRAGDROP_S_DROP;
}

HRESULT CDragDropOperation::GiveFeedback(DWORD effect) {
    std::vector<P<IDragDropSourceListener>> listeners;
    {
        std::lock_guard<std::mutex> locked(m_lock);
        m_effect = singleEffect(effect);
        listeners = heldListeners();
    }
    for (auto it = listeners.rbegin(); it != listeners.rend(); ++it)
        (*it)->onDragFeedback(this);
    return DRAGDROP_S_USEDEFAULTCURSORS;
}

}  // namespace peru::gui::win32
