// med/project/project_filter_copy.h: the values a filter holds (a custom Ken Burns
// movement, a clip's settings) as children of a project element.
#pragma once

class wxXmlNode;

namespace med {

class IExtraParams;

/// Lets `params` fill an empty filter and appends to `target` the children
/// that printing the filter as the movie description does and reading that
/// text back would give. A text that cannot be read back adds nothing.
void copyFilterChildren(IExtraParams& params, wxXmlNode* target);

}  // namespace med
