// kvr/core/xml_writer.h: XML text of values (tables, lists, scalars) for the dumps. Data
// blocks appear as their size only, so dumps stay small.
#pragma once

#include <string>

namespace kvr {

class Value;

std::string xmlEscape(const std::string &text);
/// Appends <table>...</table> (or the element of another value kind), indented.
void appendValueXml(std::string &out, const Value &value, int indent);
/// A whole document: the XML declaration and one value.
std::string valueXmlDocument(const Value &value);

}  // namespace kvr
