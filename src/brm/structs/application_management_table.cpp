// brm/structs/application_management_table.cpp
#include "brm/structs/application_management_table.h"

#include "brm/structs/binary_io.h"
#include "brm/structs/bluray_struct_exception.h"
#include "brm/structs/xml_dump.h"
#include "peru/i_in_stream.h"
#include "peru/i_out_stream.h"

namespace brm::structs {

namespace {

/// Sections of the descriptor are padded to an even length, measured from
/// the position before their first byte.
void padFrom(peru::IOutStream& out, int64_t start) {
    // Using the distance from `start` rather than the absolute position gives the same padding in
    // a memory body and in the final stream. A section of 5 bytes gets one zero, a section of 4
    // gets none.
    if ((out.getPosition() - start) % 2)
        writeUint8(out, 0);
}

// The reader's half of padFrom. `start` must be taken at the same point as in the writer, before
// the count or length field, or the next field is read one byte off.
void skipPaddingFrom(peru::IInStream& in, int64_t start) {
    if ((in.getPosition() - start) % 2)
        skipBytes(in, 1);
}

/// An 8-bit length, the text's bytes and the padding.
void writeTextSection(peru::IOutStream& out, const peru::String& text) {
    // Taken before the length byte, so that byte counts too: "ab" takes 1 + 2 bytes and gets a
    // zero, "abc" takes 4 and gets none, and an empty text becomes two zero bytes.
    const int64_t start = out.getPosition();
    writeText8(out, codePageBytes(text));
    padFrom(out, start);
}

// The length byte is read first, as the argument, then that many bytes. No padding is consumed
// here, because names and parameters are padded as a whole list and not text by text.
peru::String readText8(peru::IInStream& in) { return readFixedText(in, readUint8(in)); }

peru::String readTextSection(peru::IInStream& in) {
    const int64_t start = in.getPosition();
    peru::String text = readText8(in);
    skipPaddingFrom(in, start);
    return text;
}

}  // namespace

// ---- ApplicationDescriptorProfile

ApplicationDescriptorProfile::ApplicationDescriptorProfile() = default;
ApplicationDescriptorProfile::~ApplicationDescriptorProfile() = default;

void ApplicationDescriptorProfile::readBinary(peru::IInStream* in) {
    application_profile = readUint16(*in);
    version_major = readUint8(*in);
    version_minor = readUint8(*in);
    version_micro = readUint8(*in);
    // Matches the zero that writeBinary puts last; without the skip the next profile would start
    // one byte early.
    skipBytes(*in, 1);
}

void ApplicationDescriptorProfile::writeBinary(peru::IOutStream* out) const {
    writeUint16(*out, application_profile);
    writeUint8(*out, version_major);
    writeUint8(*out, version_minor);
    writeUint8(*out, version_micro);
    writeUint8(*out, 0);
}

void ApplicationDescriptorProfile::writeXml(TiXmlNode* parent) const {
    TiXmlElement element("ApplicationDescriptorProfile");
    element.SetAttribute("application_profile", application_profile);
    element.SetAttribute("version_major", version_major);
    element.SetAttribute("version_minor", version_minor);
    element.SetAttribute("version_micro", version_micro);
    appendCopy(parent, element);
}

// ---- ApplicationDescriptorName

ApplicationDescriptorName::ApplicationDescriptorName() = default;
ApplicationDescriptorName::~ApplicationDescriptorName() = default;

// A name takes 4 bytes plus its text and has no padding of its own; ApplicationDescriptor pads
// after the last name.
void ApplicationDescriptorName::readBinary(peru::IInStream* in) {
    application_language_code = readFixedText(*in, 3);
    application_name = readText8(*in);
}

void ApplicationDescriptorName::writeBinary(peru::IOutStream* out) const {
    writeFixedText(*out, application_language_code, 3, "ApplicationDescriptorName",
                   "application_language_code");
    writeText8(*out, codePageBytes(application_name));
}

void ApplicationDescriptorName::writeXml(TiXmlNode* parent) const {
    TiXmlElement element("ApplicationDescriptorName");
    setTextAttribute(element, "application_language_code", application_language_code);
    setTextAttribute(element, "application_name", application_name);
    appendCopy(parent, element);
}

// ---- ApplicationDescriptor

ApplicationDescriptor::ApplicationDescriptor() = default;
ApplicationDescriptor::~ApplicationDescriptor() = default;

// The reads mirror writeBinary field by field. The lists are appended to and not cleared, so a
// descriptor that already holds profiles, names or parameters keeps them in front of the new ones.
void ApplicationDescriptor::readBinary(peru::IInStream* in) {
    descriptor_tag = readUint8(*in);
    skipBytes(*in, 1);
    readUint32(*in);  // length, not needed
    // The zero word that writeBinary puts at the start of the body.
    skipBytes(*in, 4);
    // The count sits in the top 4 bits and the lower 12 are dropped: 0x2000 gives two profiles.
    for (int count = readUint16(*in) >> 12; count > 0; --count) {
        peru::P<ApplicationDescriptorProfile> profile =
            peru::newObject<ApplicationDescriptorProfile>();
        profile->readBinary(in);
        Profiles.push_back(profile);
    }
    application_priority = readUint8(*in);
    // Binding is in bits 7-6 and visibility in bits 5-4; the low four bits are ignored. 0x70 gives
    // binding 1 and visibility 3. The binding is checked before it is stored, so a rejected value
    // leaves the field as it was.
    const uint8_t byte = readUint8(*in);
    if (!isValidApplicationBinding(byte >> 6))
        raiseStructError("ApplicationDescriptor: unknown application_binding");
    application_binding = byte >> 6;
    visibility = byte >> 4 & 3;

    // Taken before the count, since the padding covers the 16-bit count and the names together.
    const int64_t namesStart = in->getPosition();
    for (uint16_t count = readUint16(*in); count > 0; --count) {
        peru::P<ApplicationDescriptorName> name = peru::newObject<ApplicationDescriptorName>();
        name->readBinary(in);
        Names.push_back(name);
    }
    skipPaddingFrom(*in, namesStart);

    application_icon_locator = readTextSection(*in);
    application_icon_flags = readUint16(*in);
    base_directory = readTextSection(*in);
    classpath_extension = readTextSection(*in);
    initial_class_name = readTextSection(*in);

    const int64_t parametersStart = in->getPosition();
    for (uint8_t count = readUint8(*in); count > 0; --count)
        parameters.push_back(readText8(*in));
    skipPaddingFrom(*in, parametersStart);
}

void ApplicationDescriptor::writeBinary(peru::IOutStream* out) const {
    writeUint8(*out, descriptor_tag);
    writeUint8(*out, 0);

    // The body is built in memory because its length has to go in front of it. A check that raises
    // while it is being filled leaves the tag and the zero byte in `out`, but nothing of the body.
    peru::P<peru::CMemoryIOStream> body = newBody();
    writeUint32(*body, 0);
    // The profile count has 4 bits: more profiles would spill into the
    // reserved bits.
    writeUint16(*body, uint16_t(checkedCountBits(Profiles.size(), 4) << 12));
    for (const peru::P<ApplicationDescriptorProfile>& profile : Profiles)
        profile->writeBinary(body);
    writeUint8(*body, application_priority);
    // Tested before the mask below, which would cut the undefined value down to two bits that look
    // like a real binding.
    if (application_binding == kUndefined)
        raiseStructError("ApplicationDescriptor: application_binding is undefined");
    // Binding 1 and visibility 3 give 0x40 | 0x30 = 0x70. The masks keep a larger value out of the
    // neighbouring bits.
    writeUint8(*body, uint8_t((application_binding & 3) << 6 | (visibility & 3) << 4));

    // One name "Movie" makes a section of 2 + 3 + 1 + 5 = 11 bytes, so a zero follows it.
    const int64_t namesStart = body->getPosition();
    writeUint16(*body, checkedCount16(Names.size()));
    for (const peru::P<ApplicationDescriptorName>& name : Names)
        name->writeBinary(body);
    padFrom(*body, namesStart);

    writeTextSection(*body, application_icon_locator);
    writeUint16(*body, application_icon_flags);
    writeTextSection(*body, base_directory);
    writeTextSection(*body, classpath_extension);
    writeTextSection(*body, initial_class_name);

    // The count byte and the parameters form one padded section: without parameters it is the
    // count byte and one zero.
    const int64_t parametersStart = body->getPosition();
    writeUint8(*body, checkedCount8(parameters.size()));
    for (const peru::String& parameter : parameters)
        writeText8(*body, codePageBytes(parameter));
    padFrom(*body, parametersStart);

    writeLengthAndBody(*out, *body);
}

void ApplicationDescriptor::writeXml(TiXmlNode* parent) const {
    TiXmlElement element("ApplicationDescriptor");
    element.SetAttribute("descriptor_tag", descriptor_tag);
    element.SetAttribute("application_priority", application_priority);
    element.SetAttribute("application_bindingA", applicationBindingName(application_binding));
    element.SetAttribute("visibility", visibility);
    setTextAttribute(element, "application_icon_locator", application_icon_locator);
    element.SetAttribute("application_icon_flags", application_icon_flags);
    setTextAttribute(element, "base_directory", base_directory);
    setTextAttribute(element, "classpath_extension", classpath_extension);
    setTextAttribute(element, "initial_class_name", initial_class_name);

    // TinyXML's InsertEndChild stores a copy, so a list element must be filled before it is
    // inserted; children added to `profiles` later would not show up. An empty list still gives an
    // empty element.
    TiXmlElement profiles("Profiles");
    for (const peru::P<ApplicationDescriptorProfile>& profile : Profiles)
        profile->writeXml(&profiles);
    element.InsertEndChild(profiles);
    TiXmlElement names("Names");
    for (const peru::P<ApplicationDescriptorName>& name : Names)
        name->writeXml(&names);
    element.InsertEndChild(names);
    TiXmlElement parameterList("parameters");
    for (const peru::String& parameter : parameters) {
        TiXmlElement param("param");
        setTextAttribute(param, "value", parameter);
        parameterList.InsertEndChild(param);
    }
    element.InsertEndChild(parameterList);
    appendCopy(parent, element);
}

// ---- ApplicationManagementTableEntry

ApplicationManagementTableEntry::ApplicationManagementTableEntry()
    : ApplicationDescriptor(peru::newObject<structs::ApplicationDescriptor>()) {}
ApplicationManagementTableEntry::~ApplicationManagementTableEntry() = default;

void ApplicationManagementTableEntry::readBinary(peru::IInStream* in) {
    // Both codes are checked before they are stored, because the writer and the XML dump work from
    // the stored values.
    const uint8_t controlCode = readUint8(*in);
    if (!isValidCode1or2(controlCode))
        raiseStructError("ApplicationManagementTableEntry: unknown application_control_code");
    application_control_code = controlCode;
    // The type is the high half of the byte, so 0x10 gives type 1; the low half is dropped and
    // written back as zero.
    const uint8_t type = readUint8(*in) >> 4;
    if (!isValidCode1(type))
        raiseStructError("ApplicationManagementTableEntry: unknown application_type");
    application_type = type;
    xlet_organization_id = readUint32(*in);
    application_id = readUint16(*in);
    // Read in place into the object made by the constructor; a null descriptor is not handled here
    // or in the writers.
    ApplicationDescriptor->readBinary(in);
}

// Writes 8 bytes and then the descriptor. The table passes its memory body as `out`, so a raise
// halfway through an entry does not reach the table's own output.
void ApplicationManagementTableEntry::writeBinary(peru::IOutStream* out) const {
    if (application_control_code == kUndefined)
        raiseStructError("ApplicationManagementTableEntry: application_control_code is undefined");
    writeUint8(*out, uint8_t(application_control_code));
    if (application_type == kUndefined)
        raiseStructError("ApplicationManagementTableEntry: application_type is undefined");
    writeUint8(*out, uint8_t((application_type & 0xF) << 4));
    writeUint32(*out, xlet_organization_id);
    writeUint16(*out, application_id);
    ApplicationDescriptor->writeBinary(out);
}

void ApplicationManagementTableEntry::writeXml(TiXmlNode* parent) const {
    TiXmlElement element("ApplicationManagementTableEntry");
    element.SetAttribute("application_control_codeA",
                         applicationControlCodeName(application_control_code));
    element.SetAttribute("application_typeA", bdjApplicationTypeName(application_type));
    // An unsigned 32-bit id may exceed the int that TinyXML's SetAttribute takes, unlike the
    // 16-bit application_id below.
    setNumberAttribute(element, "xlet_organization_id", xlet_organization_id);
    element.SetAttribute("application_id", application_id);
    ApplicationDescriptor->writeXml(&element);
    appendCopy(parent, element);
}

// ---- ApplicationManagementTable

ApplicationManagementTable::ApplicationManagementTable() = default;
ApplicationManagementTable::~ApplicationManagementTable() = default;

// With the length unused, finding the next entry depends on the previous one consuming exactly its
// own bytes, padding included. Entries are appended to those already held.
void ApplicationManagementTable::readBinary(peru::IInStream* in) {
    readUint32(*in);  // length, not needed
    uint8_t count = readUint8(*in);
    skipBytes(*in, 1);
    for (; count > 0; --count) {
        peru::P<ApplicationManagementTableEntry> entry =
            peru::newObject<ApplicationManagementTableEntry>();
        entry->readBinary(in);
        entries.push_back(entry);
    }
}

void ApplicationManagementTable::writeBinary(peru::IOutStream* out) const {
    // Checked before anything is written, so a table with too many entries leaves `out` unchanged.
    const uint8_t count = checkedCount8(entries.size());
    peru::P<peru::CMemoryIOStream> body = newBody();
    writeUint8(*body, count);
    writeUint8(*body, 0);
    for (const peru::P<ApplicationManagementTableEntry>& entry : entries)
        entry->writeBinary(body);
    // The body holds the count, a zero byte and the entries; `out` gets it once the last entry has
    // been written without a raise.
    writeLengthAndBody(*out, *body);
}

void ApplicationManagementTable::writeXml(TiXmlNode* parent) const {
    TiXmlElement element("ApplicationManagementTable");
    for (const peru::P<ApplicationManagementTableEntry>& entry : entries)
        entry->writeXml(&element);
    appendCopy(parent, element);
}

}  // namespace brm::structs
