// brm/structs/application_management_table.h: the application management
// table of a BD-J object file: its entries (one per Xlet), each entry's
// application descriptor with its profiles, names and start parameters.
#pragma once

#include <cstdint>
#include <vector>

#include "brm/structs/enumerations.h"
#include "brm/structs/i_bluray_struct.h"
#include "peru/object.h"
#include "peru/p.h"
#include "peru/string.h"

namespace brm::structs {

/// A profile the application needs (6 bytes).
class BRM_STRUCTS_EXPORT ApplicationDescriptorProfile : public peru::CObject,
                                                        public virtual IBlurayStruct {
public:
    ApplicationDescriptorProfile();
    ~ApplicationDescriptorProfile() override;
    void readBinary(peru::IInStream* in) override;
    void writeBinary(peru::IOutStream* out) const override;
    void writeXml(TiXmlNode* parent) const override;

    uint16_t application_profile = 0;
    uint8_t version_major = 0;
    uint8_t version_minor = 0;
    uint8_t version_micro = 0;
};

/// The application's name in one language; above 255 bytes "invalid cast".
class BRM_STRUCTS_EXPORT ApplicationDescriptorName : public peru::CObject,
                                                     public virtual IBlurayStruct {
public:
    ApplicationDescriptorName();
    ~ApplicationDescriptorName() override;
    void readBinary(peru::IInStream* in) override;
    void writeBinary(peru::IOutStream* out) const override;
    void writeXml(TiXmlNode* parent) const override;

    peru::String application_language_code = "und";  ///< 3 characters
    peru::String application_name;
};

/// How the application starts: profiles (at most 15), priority, binding,
/// visibility, names, icon, base directory, class path extension, initial
/// class and parameters. Each text and parameter holds at most 255 bytes;
/// larger values raise "invalid cast", an undefined binding "Struct error".
class BRM_STRUCTS_EXPORT ApplicationDescriptor : public peru::CObject,
                                                 public virtual IBlurayStruct {
public:
    ApplicationDescriptor();
    ~ApplicationDescriptor() override;
    void readBinary(peru::IInStream* in) override;
    void writeBinary(peru::IOutStream* out) const override;
    void writeXml(TiXmlNode* parent) const override;

    uint8_t descriptor_tag = 0;
    std::vector<peru::P<ApplicationDescriptorProfile>> Profiles;
    uint8_t application_priority = 0;
    int32_t application_binding = kUndefined;  ///< ApplicationBinding
    uint8_t visibility = 1;                    ///< 2 bits
    std::vector<peru::P<ApplicationDescriptorName>> Names;
    peru::String application_icon_locator;
    uint16_t application_icon_flags = 0;
    peru::String base_directory;
    peru::String classpath_extension;
    peru::String initial_class_name;
    std::vector<peru::String> parameters;
};

/// One application: control code, type, ids and descriptor.
class BRM_STRUCTS_EXPORT ApplicationManagementTableEntry : public peru::CObject,
                                                           public virtual IBlurayStruct {
public:
    ApplicationManagementTableEntry();
    ~ApplicationManagementTableEntry() override;
    void readBinary(peru::IInStream* in) override;
    void writeBinary(peru::IOutStream* out) const override;
    void writeXml(TiXmlNode* parent) const override;

    int32_t application_control_code = kUndefined;  ///< ApplicationControlCode
    int32_t application_type = kUndefined;          ///< BdjApplicationType
    uint32_t xlet_organization_id = 0;
    uint16_t application_id = 0;
    peru::P<structs::ApplicationDescriptor> ApplicationDescriptor;
};

/// The applications of the title; writing raises "invalid cast" above 255.
class BRM_STRUCTS_EXPORT ApplicationManagementTable : public peru::CObject,
                                                      public virtual IBlurayStruct {
public:
    ApplicationManagementTable();
    ~ApplicationManagementTable() override;
    void readBinary(peru::IInStream* in) override;
    void writeBinary(peru::IOutStream* out) const override;
    void writeXml(TiXmlNode* parent) const override;

    std::vector<peru::P<ApplicationManagementTableEntry>> entries;
};

}  // namespace brm::structs
