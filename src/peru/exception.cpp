// peru/exception.cpp: the root exception classes and the cast error raiser.
#include "peru/exception.h"

#include <cstdint>

#include "peru/cast.h"
#include "peru/i_char_encoding.h"
#include "peru/i_memory_block.h"
#include "peru/memory_block.h"
#include "peru/object_error.h"
#include "peru/thread_local_storage.h"

namespace peru {

CException::CException(const String& text, const String& type) : m_type(type), m_text(text) {}

CException::CException(const CException& other)
    : std::exception(other), CObject(other), m_type(other.m_type), m_text(other.m_text) {}

CException::~CException() = default;

const char* CException::what() const noexcept {
    try {
        // Code-page text that is already terminated needs no copy.
        if (m_text->hasEncoding(kCodePageEncodingId) && m_text->isZeroTerminated())
            return static_cast<const char*>(m_text->getData());
        String text = m_text.toCodePage();
        // The converted bytes with their terminator, one byte in the code page.
        int32_t size = text->getByteLength() + 1;
        const P<CThreadLocalStorage>& storage = getErrorTextStorage();
        IMemoryBlock* buffer = query<IMemoryBlock>(storage->getObject());
        if (!buffer) {
            P<CMemoryBlock> block = makeMemoryBlock(size);
            storage->setObject(block.get());
            buffer = block.get();
        }
        buffer->assign(text->getData(), size);
        return reinterpret_cast<const char*>(buffer->getData());
    } catch (...) {
        // Out of memory, or the registry is gone at exit: a fixed text is
        // all that can be given from here.
        return "(the error text is not available)";
    }
}

String CException::getType() const {
    return m_type;
}

String CException::getText() const {
    return m_text;
}

P<CException> CException::clone() const {
    P<CException> copy;
    copy.attach(new CException(*this));
    return copy;
}

CError::CError(const String& text, const String& type)
    : CException(text->isNull() ? String("Unspecified error") : text,
                 type->isNull() ? String("Error") : type) {}

CError::~CError() = default;

P<CException> CError::clone() const {
    P<CException> copy;
    copy.attach(new CError(*this));
    return copy;
}

void raiseCastError(IBase* object, const std::type_info& target) {
    throw CCastError(object, target);
}

}  // namespace peru
