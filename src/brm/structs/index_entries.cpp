// brm/structs/index_entries.cpp
#include "brm/structs/index_entries.h"

#include "brm/structs/binary_io.h"
#include "brm/structs/bluray_struct_exception.h"
#include "brm/structs/xml_dump.h"
#include "peru/i_in_stream.h"
#include "peru/i_out_stream.h"

namespace brm::structs {

namespace {

/// The object part shared by the three entries: what follows word 1.
struct SObjectPart {
    int32_t objectType;
    int32_t hdmvPlaybackType;
    uint16_t mobjIdRef;
    int32_t bdjPlaybackType;
    peru::String bdjoFileName;
};

void checkObjectTypeDefined(const char* owner, int32_t objectType) {
    if (objectType == kUndefined)
        raiseStructError(peru::String(owner) + "::write undefined object_Type");
}

uint16_t playbackWord(const char* owner, int32_t playbackType) {
    if (playbackType == kUndefined)
        raiseStructError(peru::String(owner) + "::write undefined title_playback_type");
    return uint16_t((playbackType & 3) << 14);
}

void writeObjectPart(peru::IOutStream& out, const char* owner, const SObjectPart& part) {
    if (part.objectType == tot_MovieObject) {
        writeUint16(out, playbackWord(owner, part.hdmvPlaybackType));
        writeUint16(out, part.mobjIdRef);
        writeZeros(out, 4);
    } else if (part.objectType == tot_BDJObject) {
        writeUint16(out, playbackWord(owner, part.bdjPlaybackType));
        if (part.bdjoFileName->isEmpty())
            raiseStructError(peru::String(owner) + "::write bdjo_file_name length is zero");
        const std::string field = std::string(owner) + "_bdjo_file_name";
        writeFixedText(out, part.bdjoFileName, 5, owner, field.c_str());
        writeZeros(out, 1);
    } else {
        raiseStructError(peru::String(owner) + ": object_type was not defined");
    }
}

int32_t objectTypeOf(uint32_t word) {
    const int32_t type = int32_t(word >> 30);
    return type == tot_MovieObject || type == tot_BDJObject ? type : kUndefined;
}

int32_t keptIf(int32_t code, int32_t first, int32_t second) {
    return code == first || code == second ? code : kUndefined;
}

/// The fields of an entry, for reading into them.
struct SObjectFields {
    int32_t& objectType;
    int32_t& hdmvPlaybackType;
    uint16_t& mobjIdRef;
    int32_t& bdjPlaybackType;
    peru::String& bdjoFileName;
};

/// Reads word 1's object type (`access`, when given, gets the access type)
/// and what follows it; after another object type nothing more is read.
void readEntry(peru::IInStream& in, const SObjectFields& fields, int32_t* access) {
    const uint32_t word = readUint32(in);
    if (access) {
        const int32_t code = int32_t(word >> 28 & 3);
        *access = code == 1 ? kUndefined : code;
    }
    fields.objectType = objectTypeOf(word);
    if (fields.objectType == tot_MovieObject) {
        fields.hdmvPlaybackType =
            keptIf(readUint16(in) >> 14, HDMV_Movie_Title, HDMV_Interactive_Title);
        fields.mobjIdRef = readUint16(in);
        skipBytes(in, 4);
    } else if (fields.objectType == tot_BDJObject) {
        fields.bdjPlaybackType =
            keptIf(readUint16(in) >> 14, BDJ_Movie_Title, BDJ_InteractiveTitle);
        fields.bdjoFileName = readFixedText(in, 5);
        skipBytes(in, 1);
    }
}

/// The `data` child of an entry's element: the playback type (its code
/// and/or its name, as the entry prints it) and the object's reference,
/// named "<owner>_mobj_id_ref" or "<owner>_bdjo_file_name".
TiXmlElement dataElement(const char* owner, const SObjectPart& part, bool codes, bool names) {
    TiXmlElement data("data");
    const std::string prefix(owner);
    if (part.objectType == tot_MovieObject) {
        if (codes)
            data.SetAttribute("HDMV_Title_playback_type", part.hdmvPlaybackType);
        if (names)
            data.SetAttribute("HDMV_Title_playback_typeA",
                              hdmvTitlePlaybackTypeName(part.hdmvPlaybackType));
        data.SetAttribute((prefix + "_mobj_id_ref").c_str(), part.mobjIdRef);
    } else if (part.objectType == tot_BDJObject) {
        if (codes)
            data.SetAttribute("BD-J_Title_playback_type", part.bdjPlaybackType);
        if (names)
            data.SetAttribute("BD-J_Title_playback_typeA",
                              bdjTitlePlaybackTypeName(part.bdjPlaybackType));
        setTextAttribute(data, (prefix + "_bdjo_file_name").c_str(), part.bdjoFileName);
    }
    return data;
}

SObjectPart partOf(const Title& title) {
    return {title.Title_object_type, title.HDMV_Title_playback_type, title.Title_mobj_id_ref,
            title.BDJ_Title_playback_type, title.Title_bdjo_file_name};
}

SObjectPart partOf(const FirstPlayback& first) {
    return {first.FirstPlayback_object_type, first.HDMV_Title_playback_type,
            first.FirstPlayback_mobj_id_ref, first.BDJ_Title_playback_type,
            first.FirstPlayback_bdjo_file_name};
}

/// The top menu is written as an interactive title of its kind.
SObjectPart partOf(const TopMenu& menu) {
    return {menu.TopMenu_object_type, HDMV_Interactive_Title, menu.TopMenu_mobj_id_ref,
            BDJ_InteractiveTitle, menu.TopMenu_bdjo_file_name};
}

}  // namespace

// ---- Title

Title::Title() = default;
Title::~Title() = default;

void Title::readBinary(peru::IInStream* in) {
    readEntry(*in,
              {Title_object_type, HDMV_Title_playback_type, Title_mobj_id_ref,
               BDJ_Title_playback_type, Title_bdjo_file_name},
              &Title_access_type);
}

void Title::writeBinary(peru::IOutStream* out) const {
    checkObjectTypeDefined("Title", Title_object_type);
    if (Title_access_type == kUndefined)
        raiseStructError("Title::write undefined access_type");
    writeUint32(*out, uint32_t(Title_object_type & 3) << 30 | uint32_t(Title_access_type & 3)
                                                                  << 28);
    writeObjectPart(*out, "Title", partOf(*this));
}

void Title::writeXml(TiXmlNode* parent) const {
    TiXmlElement element("Title");
    element.SetAttribute("Title_object_type", Title_object_type);
    element.SetAttribute("Title_object_typeA", titleObjectTypeName(Title_object_type));
    element.SetAttribute("Title_access_type", Title_access_type);
    element.SetAttribute("Title_access_TypeA", titleAccessTypeName(Title_access_type));
    element.InsertEndChild(dataElement("Title", partOf(*this), true, true));
    appendCopy(parent, element);
}

// ---- FirstPlayback

FirstPlayback::FirstPlayback() = default;
FirstPlayback::~FirstPlayback() = default;

void FirstPlayback::readBinary(peru::IInStream* in) {
    readEntry(*in,
              {FirstPlayback_object_type, HDMV_Title_playback_type, FirstPlayback_mobj_id_ref,
               BDJ_Title_playback_type, FirstPlayback_bdjo_file_name},
              nullptr);
}

void FirstPlayback::writeBinary(peru::IOutStream* out) const {
    checkObjectTypeDefined("FirstPlayback", FirstPlayback_object_type);
    writeUint32(*out, uint32_t(FirstPlayback_object_type & 3) << 30);
    writeObjectPart(*out, "FirstPlayback", partOf(*this));
}

void FirstPlayback::writeXml(TiXmlNode* parent) const {
    TiXmlElement element("FirstPlayback");
    element.SetAttribute("FirstPlayback_object_typeA",
                         titleObjectTypeName(FirstPlayback_object_type));
    element.InsertEndChild(dataElement("FirstPlayback", partOf(*this), false, true));
    appendCopy(parent, element);
}

// ---- TopMenu

TopMenu::TopMenu() = default;
TopMenu::~TopMenu() = default;

void TopMenu::readBinary(peru::IInStream* in) {
    // The playback-type word is read and dropped: the top menu is always
    // interactive.
    int32_t hdmvPlaybackType = kUndefined, bdjPlaybackType = kUndefined;
    readEntry(*in,
              {TopMenu_object_type, hdmvPlaybackType, TopMenu_mobj_id_ref, bdjPlaybackType,
               TopMenu_bdjo_file_name},
              nullptr);
}

void TopMenu::writeBinary(peru::IOutStream* out) const {
    checkObjectTypeDefined("TopMenu", TopMenu_object_type);
    writeUint32(*out, uint32_t(TopMenu_object_type & 3) << 30);
    writeObjectPart(*out, "TopMenu", partOf(*this));
}

void TopMenu::writeXml(TiXmlNode* parent) const {
    TiXmlElement element("TopMenu");
    element.SetAttribute("TopMenu_object_typeA", titleObjectTypeName(TopMenu_object_type));
    element.InsertEndChild(dataElement("TopMenu", partOf(*this), false, false));
    appendCopy(parent, element);
}

}  // namespace brm::structs
