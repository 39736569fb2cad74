// peru/string_localizer.cpp: the string localizer.
#include "peru/string_localizer.h"

#include "peru/cast.h"
#include "peru/i_const_enum.h"
#include "peru/mutex_factory.h"
#include "peru/mutex_locker.h"
#include "peru/object_error.h"

namespace peru {

CStringLocalizer::CStringLocalizer() : m_texts(true) { newMutex(m_mutex); }

CStringLocalizer::~CStringLocalizer() = default;

void CStringLocalizer::clear() {
    CMutexLocker lock(m_mutex);
    m_texts.clear();
}

void CStringLocalizer::setParent(IStringLocalizer* parent) {
    // A chain that comes back here would make every lookup of a missing key
    // recurse without end. Each step takes only one localizer's mutex, so
    // this check cannot deadlock against lookups.
    P<IStringLocalizer> ancestor = parent;
    while (ancestor) {
        if (static_cast<IStringLocalizer*>(this) == ancestor.get())
            throw CInvalidArgError("the parent chain leads back to this localizer",
                                   "CStringLocalizer::setParent");
        CStringLocalizer* next = query<CStringLocalizer>(ancestor.get());
        ancestor = next ? next->getParent() : nullptr;
    }
    P<IStringLocalizer> previous;
    {
        // Guarded, unlike a plain pointer swap, so that a lookup running on
        // another thread never reads a half-replaced parent.
        CMutexLocker lock(m_mutex);
        previous = std::move(m_parent);
        m_parent = parent;
    }
    // The previous parent is released here, outside the mutex.
}

P<IStringLocalizer> CStringLocalizer::getParent() {
    CMutexLocker lock(m_mutex);
    return m_parent;
}

void CStringLocalizer::setText(const String& key, const String& text) {
    CMutexLocker lock(m_mutex);
    m_texts.setString(key, text);
}

std::vector<std::pair<String, String>>
CStringLocalizer::getTextsStartingWith(const String& prefix) {
    CMutexLocker lock(m_mutex);
    std::vector<std::pair<String, String>> result;
    P<IConstEnum> names = m_texts.createNameEnum();
    while (names->hasNext()) {
        PC<IBase> name;
        names->next(name);
        String key(cast<IString>(const_cast<IBase*>(name.get())));
        if (!key->startsWith(prefix.get()))
            continue;
        String text = m_texts.getString(key);
        if (!text->isNull())
            result.emplace_back(key, text);
    }
    return result;
}

String CStringLocalizer::translate(const String& key, const String& defaultText) {
    CMutexLocker lock(m_mutex);
    String text = m_texts.getString(key);
    if (!text->isNull())
        return text;
    if (m_parent)
        return m_parent->translate(key, defaultText);
    return defaultText;
}

}  // namespace peru
