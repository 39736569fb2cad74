// web/callback_data.h: `portal::CCallbackData`, one progress report given to
// portal listeners.
#pragma once

#include "peru/object.h"
#include "web/i_portal_listener.h"
#include "web_export.h"

namespace portal {

/// Fixed at construction; made with `newObject`; any thread.
class WEB_EXPORT CCallbackData : public peru::CObject, public virtual ICallbackData {
public:
    CCallbackData(int32_t kind, const peru::String& text, int64_t total, int64_t done,
                  int64_t speed)
        : m_kind(kind), m_text(text), m_total(total), m_done(done), m_speed(speed) {}

    int32_t getKind() const override { return m_kind; }
    peru::String getText() const override { return m_text; }
    int64_t getTotal() const override { return m_total; }
    int64_t getDone() const override { return m_done; }
    int64_t getSpeed() const override { return m_speed; }

private:
    int32_t m_kind;
    peru::String m_text;
    int64_t m_total;
    int64_t m_done;
    int64_t m_speed;
};

}  // namespace portal
