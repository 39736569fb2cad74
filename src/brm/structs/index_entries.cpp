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

/// Reads what follows word 1 for the object type already taken from it.
void readObjectPart(peru::IInStream& in, SObjectPart& part) {
    if (part.objectType == tot_MovieObject) {
        part.hdmvPlaybackType =
            keptIf(readUint16(in) >> 14, HDMV_Movie_Title, HDMV_Interactive_Title);
        part.mobjIdRef = readUint16(in);
        skipBytes(in, 4);
    } else if (part.objectType == tot_BDJObject) {
        part.bdjPlaybackType = keptIf(readUint16(in) >> 14, BDJ_Movie_Title, BDJ_InteractiveTitle);
        part.bdjoFileName = readFixedText(in, 5);
        skipBytes(in, 1);
    }
}

}  // namespace

// ---- Title

Title::Title() = default;
Title::~Title() = default;

void Title::readBinary(peru::IInStream* in) {
    const uint32_t word = readUint32(*in);
    const int32_t access = int32_t(word >> 28 & 3);
    Title_access_type = access == 1 ? kUndefined : access;
    SObjectPart part{objectTypeOf(word), HDMV_Title_playback_type, Title_mobj_id_ref,
                     BDJ_Title_playback_type, Title_bdjo_file_name};
    readObjectPart(*in, part);
    Title_object_type = part.objectType;
    HDMV_Title_playback_type = part.hdmvPlaybackType;
    Title_mobj_id_ref = part.mobjIdRef;
    BDJ_Title_playback_type = part.bdjPlaybackType;
    Title_bdjo_file_name = part.bdjoFileName;
}

void Title::writeBinary(peru::IOutStream* out) const {
    checkObjectTypeDefined("Title", Title_object_type);
    if (Title_access_type == kUndefined)
        raiseStructError("Title::write undefined access_type");
    writeUint32(*out, uint32_t(Title_object_type & 3) << 30 | uint32_t(Title_access_type & 3) << 28);
    writeObjectPart(*out, "Title",
                    {Title_object_type, HDMV_Title_playback_type, Title_mobj_id_ref,
                     BDJ_Title_playback_type, Title_bdjo_file_name});
}

void Title::writeXml(TiXmlNode* parent) const {
    TiXmlElement element("Title");
    element.SetAttribute("Title_object_type", Title_object_type);
    element.SetAttribute("Title_object_typeA", titleObjectTypeName(Title_object_type));
    element.SetAttribute("Title_access_type", Title_access_type);
    element.SetAttribute("Title_access_TypeA", titleAccessTypeName(Title_access_type));
    TiXmlElement data("data");
    if (Title_object_type == tot_MovieObject) {
        data.SetAttribute("HDMV_Title_playback_type", HDMV_Title_playback_type);
        data.SetAttribute("HDMV_Title_playback_typeA",
                          hdmvTitlePlaybackTypeName(HDMV_Title_playback_type));
        data.SetAttribute("Title_mobj_id_ref", Title_mobj_id_ref);
    } else if (Title_object_type == tot_BDJObject) {
        data.SetAttribute("BD-J_Title_playback_type", BDJ_Title_playback_type);
        data.SetAttribute("BD-J_Title_playback_typeA",
                          bdjTitlePlaybackTypeName(BDJ_Title_playback_type));
        setTextAttribute(data, "Title_bdjo_file_name", Title_bdjo_file_name);
    }
    element.InsertEndChild(data);
    appendCopy(parent, element);
}

// ---- FirstPlayback

FirstPlayback::FirstPlayback() = default;
FirstPlayback::~FirstPlayback() = default;

void FirstPlayback::readBinary(peru::IInStream* in) {
    SObjectPart part{objectTypeOf(readUint32(*in)), HDMV_Title_playback_type,
                     FirstPlayback_mobj_id_ref, BDJ_Title_playback_type,
                     FirstPlayback_bdjo_file_name};
    readObjectPart(*in, part);
    FirstPlayback_object_type = part.objectType;
    HDMV_Title_playback_type = part.hdmvPlaybackType;
    FirstPlayback_mobj_id_ref = part.mobjIdRef;
    BDJ_Title_playback_type = part.bdjPlaybackType;
    FirstPlayback_bdjo_file_name = part.bdjoFileName;
}

void FirstPlayback::writeBinary(peru::IOutStream* out) const {
    checkObjectTypeDefined("FirstPlayback", FirstPlayback_object_type);
    writeUint32(*out, uint32_t(FirstPlayback_object_type & 3) << 30);
    writeObjectPart(*out, "FirstPlayback",
                    {FirstPlayback_object_type, HDMV_Title_playback_type,
                     FirstPlayback_mobj_id_ref, BDJ_Title_playback_type,
                     FirstPlayback_bdjo_file_name});
}

void FirstPlayback::writeXml(TiXmlNode* parent) const {
    TiXmlElement element("FirstPlayback");
    element.SetAttribute("FirstPlayback_object_typeA",
                         titleObjectTypeName(FirstPlayback_object_type));
    TiXmlElement data("data");
    if (FirstPlayback_object_type == tot_MovieObject) {
        data.SetAttribute("HDMV_Title_playback_typeA",
                          hdmvTitlePlaybackTypeName(HDMV_Title_playback_type));
        data.SetAttribute("FirstPlayback_mobj_id_ref", FirstPlayback_mobj_id_ref);
    } else if (FirstPlayback_object_type == tot_BDJObject) {
        data.SetAttribute("BD-J_Title_playback_typeA",
                          bdjTitlePlaybackTypeName(BDJ_Title_playback_type));
        setTextAttribute(data, "FirstPlayback_bdjo_file_name", FirstPlayback_bdjo_file_name);
    }
    element.InsertEndChild(data);
    appendCopy(parent, element);
}

// ---- TopMenu

TopMenu::TopMenu() = default;
TopMenu::~TopMenu() = default;

void TopMenu::readBinary(peru::IInStream* in) {
    // The playback-type word is read and dropped: the top menu is always
    // interactive.
    SObjectPart part{objectTypeOf(readUint32(*in)), kUndefined, TopMenu_mobj_id_ref, kUndefined,
                     TopMenu_bdjo_file_name};
    readObjectPart(*in, part);
    TopMenu_object_type = part.objectType;
    TopMenu_mobj_id_ref = part.mobjIdRef;
    TopMenu_bdjo_file_name = part.bdjoFileName;
}

void TopMenu::writeBinary(peru::IOutStream* out) const {
    checkObjectTypeDefined("TopMenu", TopMenu_object_type);
    writeUint32(*out, uint32_t(TopMenu_object_type & 3) << 30);
    writeObjectPart(*out, "TopMenu",
                    {TopMenu_object_type, HDMV_Interactive_Title, TopMenu_mobj_id_ref,
                     BDJ_InteractiveTitle, TopMenu_bdjo_file_name});
}

void TopMenu::writeXml(TiXmlNode* parent) const {
    TiXmlElement element("TopMenu");
    element.SetAttribute("TopMenu_object_typeA", titleObjectTypeName(TopMenu_object_type));
    TiXmlElement data("data");
    if (TopMenu_object_type == tot_MovieObject)
        data.SetAttribute("TopMenu_mobj_id_ref", TopMenu_mobj_id_ref);
    else if (TopMenu_object_type == tot_BDJObject)
        setTextAttribute(data, "TopMenu_bdjo_file_name", TopMenu_bdjo_file_name);
    element.InsertEndChild(data);
    appendCopy(parent, element);
}

}  // namespace brm::structs
