// authed/data/thumbnails.h: helpers the XML forms of movies, chapters, actions,
// music and movie images share:
// preview pictures stored without the PNG switch, and attribute readers
// that keep the old value unless the text is a whole number.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>

#include <wx/string.h>

class wxBitmap;
class wxXmlNode;

namespace graphics {
class IResourceInputStore;
class IResourceOutputStore;
}  // namespace graphics

namespace authed::data {

/// Adds each present picture under its name with the PNG switch off (so
/// JPEG, or JNG with alpha), then restores the switch.
void writeThumbnails(wxXmlNode* node, graphics::IResourceOutputStore* store,
                     std::initializer_list<std::pair<const char*, const wxBitmap*>> pictures);
/// The store's picture of that name, null when absent.
std::unique_ptr<wxBitmap> readThumbnail(const wxXmlNode* node,
                                        graphics::IResourceInputStore* store, const char* name);

/// True and `value` set only when the attribute is present and wholly a number.
bool readDoubleAttribute(const wxXmlNode* node, const wxString& name, double& value);
bool readIntAttribute(const wxXmlNode* node, const wxString& name, int32_t& value);

}  // namespace authed::data
