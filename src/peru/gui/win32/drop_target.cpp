// peru/gui/win32/drop_target.cpp: drag steps to listener calls, and the
// effect from the keys, the source's offer and the listener's acceptance.
#include "peru/gui/win32/drop_target.h"

#include "peru/gui/win32/data_object_to_multi_format_data.h"

namespace peru::gui::win32 {

using namespace win32ui;

CDropTarget::CDropTarget(IBase* window, HWND hwnd, IDragDropListener* listener, bool owned)
    : m_window(window), m_hwnd(hwnd), m_listener(listener, owned) {}

CDropTarget::~CDropTarget() = default;

HRESULT CDropTarget::QueryInterface(REFIID iid, void** object) {
    if (!object)
        return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IDropTarget) {
        *object = static_cast<IDropTarget*>(this);
        addRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG CDropTarget::AddRef() {
    addRef();
    return 1;
}

ULONG CDropTarget::Release() {
    release();
    return 1;
}

DWORD CDropTarget::decideEffect(DWORD keyState, DWORD offered, DWORD accepted) {
    auto both = [&](DWORD effect) { return (offered & effect) && (accepted & effect); };
    if (keyState & MK_CONTROL) {
        if ((keyState & MK_SHIFT) && both(DROPEFFECT_LINK))
            return DROPEFFECT_LINK;
        if (both(DROPEFFECT_COPY))
            return DROPEFFECT_COPY;
    }
    for (DWORD effect : {DROPEFFECT_MOVE, DROPEFFECT_COPY, DROPEFFECT_LINK})
        if (both(effect))
            return effect;
    return DROPEFFECT_NONE;
}

CPoint CDropTarget::clientPoint(POINTL screen) const {
    POINT point;
    point.x = screen.x;
    point.y = screen.y;
    ScreenToClient(m_hwnd, &point);
    return CPoint{point.x, point.y};
}

void CDropTarget::follow(DWORD keyState, POINTL screen, DWORD* effect) {
    m_currentEvent->setPosition(clientPoint(screen));
    DWORD offered = effect ? *effect : DROPEFFECT_NONE;
    DWORD accepted = m_listener ? DWORD(m_listener->getAcceptedEffects(m_currentEvent.get())) : 0;
    DWORD decided = decideEffect(keyState, offered, accepted);
    if (effect)
        *effect = decided;
    m_currentEvent->setFlags(int32_t(decided));
}

HRESULT CDropTarget::DragEnter(IDataObject* data, DWORD keyState, POINTL screen, DWORD* effect) {
    P<CDataObjectToMultiFormatData> dragged = newObject<CDataObjectToMultiFormatData>(data);
    m_currentEvent =
        newObject<CDragDropTargetEvent>(m_window, dragged.get(), clientPoint(screen), 0);
    follow(keyState, screen, effect);
    if (m_listener)
        m_listener->dragEnter(m_currentEvent.get());
    return S_OK;
}

HRESULT CDropTarget::DragOver(DWORD keyState, POINTL screen, DWORD* effect) {
    if (!m_currentEvent)
        return E_UNEXPECTED;
    follow(keyState, screen, effect);
    if (m_listener)
        m_listener->dragOver(m_currentEvent.get());
    return S_OK;
}

HRESULT CDropTarget::DragLeave() {
    if (!m_currentEvent)
        return E_UNEXPECTED;
    P<CDragDropTargetEvent> event = std::move(m_currentEvent);
    if (m_listener)
        m_listener->dragLeave(event.get());
    return S_OK;
}

HRESULT CDropTarget::Drop(IDataObject*, DWORD keyState, POINTL screen, DWORD* effect) {
    if (!m_currentEvent)
        return E_UNEXPECTED;
    follow(keyState, screen, effect);
    P<CDragDropTargetEvent> event = std::move(m_currentEvent);
    if (m_listener)
        m_listener->drop(event.get());
    return S_OK;
}

}  // namespace peru::gui::win32
