// brm/discmenuxml/node_xml.h: what the disc-menu nodes share when they write
// and read their elements: keyword tables, fixed-point numbers, child
// elements. Used inside this library only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "peru/object_error.h"
#include "peru/string.h"

class TiXmlElement;

namespace brm::discmenuxml {

class IDiscMenuNode;

/// One row of a keyword table: a code and its name in the document.
struct SKeyword {
    int32_t code;
    const char* name;
};

/// The name of `code`, or null when the table has none.
const char* keywordName(const SKeyword* table, size_t count, int32_t code);
/// The code of the attribute `name` of `element`, compared exactly; false
/// when the attribute is missing or names no row.
bool keywordCode(const SKeyword* table, size_t count, const TiXmlElement& element,
                 const char* name, int32_t& code);

/// Sets the keyword attribute `name` to the name of `code`, or raises
/// `CDiscMenuError` with `unknownText`.
void setKeywordAttribute(TiXmlElement& element, const char* name, const SKeyword* table,
                         size_t count, int32_t code, const char* unknownText);
/// The code of the keyword attribute, or raises `CDiscMenuError` with
/// `unknownText` (also when the attribute is missing).
int32_t readKeywordAttribute(const TiXmlElement& element, const char* name,
                             const SKeyword* table, size_t count, const char* unknownText);

/// The attribute as code-page or UTF-8 text; the empty text when missing.
peru::String codePageTextOrEmpty(const TiXmlElement& element, const char* name);
peru::String utf8TextOrEmpty(const TiXmlElement& element, const char* name);

/// "%2.4f" under the "C" locale.
void setFixedAttribute(TiXmlElement& element, const char* name, double value);

/// Creates an element named `name`, lets `node` write into it and appends it
/// to `parent` (also when writing raises, so nothing leaks).
void writeChild(TiXmlElement& parent, const char* name, const IDiscMenuNode& node);

/// The entry `index` of a node's list; raises `peru::CInvalidArgError`
/// naming `operation` for an index outside it.
template <class T>
const T& listEntry(const std::vector<T>& entries, int32_t index, const char* operation) {
    if (index < 0 || size_t(index) >= entries.size())
        throw peru::CInvalidArgError("index", operation);
    return entries[size_t(index)];
}

/// Raises `CDiscMenuError` with `text`.
[[noreturn]] void raiseDiscMenuError(const char* text);

}  // namespace brm::discmenuxml
