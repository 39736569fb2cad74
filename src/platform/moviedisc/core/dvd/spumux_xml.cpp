// quorvane/dvd/spumux_xml.cpp: the "subpictures" document.
#include "platform/moviedisc/core/dvd/spumux_xml.h"

#include <tinyxml.h>

#include "platform/moviedisc/core/dvd/xml_text.h"

namespace quorvane::dvd {

// Builds spumux's control document from the inside out: buttons and key actions go into "spu",
// that into "stream", that into the root, which is returned as text. TinyXML's InsertEndChild
// stores a copy, so each element must be complete before it is inserted; an attribute set later
// would be missing from the text.
std::string spumuxXml(const DvdFormat& format, const SubPictureFiles& files,
                      const ButtonLayout& layout) {
    TiXmlElement root("subpictures");
    // Every norm other than Pal is written as NTSC.
    root.SetAttribute("format", format.norm == Norm::Pal ? "PAL" : "NTSC");
    TiXmlElement stream("stream");
    TiXmlElement spu("spu");
    spu.SetAttribute("force", "yes");
    spu.SetAttribute("start", "00:00:00.00");
    spu.SetAttribute("highlight", files.highlight.c_str());
    spu.SetAttribute("select", files.select.c_str());
    for (const ButtonArea& a : layout.areas) {
        TiXmlElement button("button");
        button.SetAttribute("name", a.button->id.c_str());
        button.SetAttribute("x0", a.x0);
        button.SetAttribute("y0", a.y0);
        button.SetAttribute("x1", a.x1);
        button.SetAttribute("y1", a.y1);
        button.SetAttribute("up", a.up.c_str());
        button.SetAttribute("down", a.down.c_str());
        button.SetAttribute("left", a.left.c_str());
        button.SetAttribute("right", a.right.c_str());
        spu.InsertEndChild(button);
    }
    // Actions follow all the buttons and carry only a name, with no area or neighbours.
    for (const KeyAction& k : layout.actions) {
        TiXmlElement action("action");
        action.SetAttribute("name", k.name.c_str());
        spu.InsertEndChild(action);
    }
    stream.InsertEndChild(spu);
    root.InsertEndChild(stream);
    return documentText(root);
}

}  // namespace quorvane::dvd
