// brm/structs/sample_discs.h: the navigation files the Blu-ray creator
// writes, with and without a menu, built here from the structures directly.
#pragma once

#include <string>
#include <vector>

#include "brm/structs/bdjo.h"
#include "brm/structs/index_bdmv.h"
#include "brm/structs/movie_object_bdmv.h"

namespace brm_test {

using namespace brm::structs;

inline peru::P<Title> hdmvTitle(uint16_t mobjId) {
    peru::P<Title> title = peru::newObject<Title>();
    title->Title_object_type = tot_MovieObject;
    title->HDMV_Title_playback_type = HDMV_Movie_Title;
    title->Title_mobj_id_ref = mobjId;
    title->Title_access_type = tat_TitleSearchPermitted;
    return title;
}

/// With a menu: first play and top menu run movie objects 0 and 1; title 1
/// is the BD-J menu "00000", titles 2 and 3 run movie objects 2 and 3.
inline peru::P<IndexBdmv> menuIndex() {
    peru::P<IndexBdmv> index = peru::newObject<IndexBdmv>();
    FirstPlayback& first = *index->Indexes->FirstPlayback;
    first.FirstPlayback_object_type = tot_MovieObject;
    first.HDMV_Title_playback_type = HDMV_Movie_Title;
    first.FirstPlayback_mobj_id_ref = 0;
    index->Indexes->TopMenu->TopMenu_object_type = tot_MovieObject;
    index->Indexes->TopMenu->TopMenu_mobj_id_ref = 1;
    peru::P<Title> menu = peru::newObject<Title>();
    menu->Title_object_type = tot_BDJObject;
    menu->BDJ_Title_playback_type = BDJ_Movie_Title;
    menu->Title_bdjo_file_name = "00000";
    menu->Title_mobj_id_ref = 1;
    menu->Title_access_type = tat_TitleSearchPermitted;
    index->Indexes->titles = {menu, hdmvTitle(2), hdmvTitle(3)};
    return index;
}

/// Without a menu: one title per movie, the first play runs movie object
/// `movies`, the top menu names no object (0xFFFF).
inline peru::P<IndexBdmv> noMenuIndex(int movies) {
    peru::P<IndexBdmv> index = peru::newObject<IndexBdmv>();
    FirstPlayback& first = *index->Indexes->FirstPlayback;
    first.FirstPlayback_object_type = tot_MovieObject;
    first.HDMV_Title_playback_type = HDMV_Interactive_Title;
    first.FirstPlayback_mobj_id_ref = uint16_t(movies);
    index->Indexes->TopMenu->TopMenu_object_type = tot_MovieObject;
    index->Indexes->TopMenu->TopMenu_mobj_id_ref = 0xFFFF;
    for (int i = 0; i < movies; ++i)
        index->Indexes->titles.push_back(hdmvTitle(uint16_t(i)));
    return index;
}

struct SCommand {
    int32_t code;
    uint32_t operand1;
    uint32_t operand2;
};

inline peru::P<MovieObject> movieObject(bool resume, std::vector<SCommand> commands) {
    peru::P<MovieObject> object = peru::newObject<MovieObject>();
    object->TerminalInfo->resume_intention_flag = resume;
    for (const SCommand& command : commands)
        object->NavigationCommands.push_back(
            peru::newObject<NavigationCommand>(command.code, command.operand1, command.operand2));
    return object;
}

constexpr int32_t kJumpTitle = 0x21810000;
constexpr int32_t kPlayPlaylistAtMark = int32_t(0x42C20000);
constexpr int32_t kPlayPlaylistAtMarkFromRegisters = 0x42020000;

/// With a menu, for the clips (playlist numbers) `clips`.
inline peru::P<MovieObjectBdmv> menuMovieObjects(const std::vector<uint32_t>& clips) {
    peru::P<MovieObjectBdmv> file = peru::newObject<MovieObjectBdmv>();
    std::vector<SCommand> playAll;
    for (uint32_t clip : clips)
        playAll.push_back({kPlayPlaylistAtMark, clip, 0});
    playAll.push_back({kJumpTitle, 1, 0});
    file->MovieObjects->movie_objects = {
        movieObject(true, {{kJumpTitle, 1, 0}}), movieObject(true, {{kJumpTitle, 1, 0}}),
        movieObject(false, playAll),
        movieObject(false, {{kPlayPlaylistAtMarkFromRegisters, 1983, 1602}, {kJumpTitle, 1, 0}})};
    return file;
}

/// Without a menu: each movie plays and jumps to the next title; the last
/// object jumps to title 1.
inline peru::P<MovieObjectBdmv> noMenuMovieObjects(const std::vector<uint32_t>& clips) {
    peru::P<MovieObjectBdmv> file = peru::newObject<MovieObjectBdmv>();
    for (size_t i = 0; i < clips.size(); ++i) {
        std::vector<SCommand> commands{{kPlayPlaylistAtMark, clips[i], 0}};
        if (i + 1 < clips.size())
            commands.push_back({kJumpTitle, uint32_t(i + 2), 0});
        file->MovieObjects->movie_objects.push_back(movieObject(false, commands));
    }
    file->MovieObjects->movie_objects.push_back(movieObject(false, {{kJumpTitle, 1, 0}}));
    return file;
}

inline peru::P<ApplicationDescriptorProfile> profile(uint16_t id, uint8_t major, uint8_t minor) {
    peru::P<ApplicationDescriptorProfile> result = peru::newObject<ApplicationDescriptorProfile>();
    result->application_profile = id;
    result->version_major = major;
    result->version_minor = minor;
    return result;
}

/// The BD-J object of the menu title "00000".
inline peru::P<BDJO> menuBdjo() {
    peru::P<BDJO> bdjo = peru::newObject<BDJO>();
    bdjo->TerminalInfoBDJ->initial_HAVI_configuration_id = havi_hd_1920_1080;
    peru::P<AppCacheInfoEntry> jar = peru::newObject<AppCacheInfoEntry>();
    jar->entry_type = aci_ref_to_jar;
    jar->ref_to_name = "00000";
    jar->language_code = "*.*";
    bdjo->AppCacheInfo->entries.push_back(jar);
    bdjo->TableOfAccessiblePlayLists->access_to_all_flag = true;
    peru::P<ApplicationManagementTableEntry> entry =
        peru::newObject<ApplicationManagementTableEntry>();
    entry->application_control_code = acc_autostart;
    entry->application_type = atbdj_application;
    entry->xlet_organization_id = 0x7FFF0001;
    entry->application_id = 0x4000;
    ApplicationDescriptor& descriptor = *entry->ApplicationDescriptor;
    descriptor.Profiles = {profile(1, 1, 0), profile(1, 1, 1), profile(2, 1, 0)};
    descriptor.application_priority = 1;
    descriptor.application_binding = ab_bound_to_title;
    descriptor.base_directory = "00000";
    descriptor.initial_class_name = "tolmerra.bdj.MasterXlet";
    bdjo->ApplicationManagementTable->entries.push_back(entry);
    bdjo->FileAccessInfo->directory_paths = ".";
    return bdjo;
}

}  // namespace brm_test
