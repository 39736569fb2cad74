// brm/filesystem/bluray/navigation_files.cpp: index and movie objects of a disc.
#include "brm/filesystem/bluray/navigation_files.h"

#include "brm/structs/enumerations.h"
#include "brm/structs/index_entries.h"
#include "brm/structs/navigation_command.h"

namespace brm::filesystem::bluray {

namespace {

using namespace brm::structs;

// Builds the index and the movie objects as structures in memory and leaves the writing to the
// caller. The index points to movie objects by number, and their commands jump to titles by
// number, so the two structures are tied together only by the order in which entries are appended.
// Objects count from 0 and titles from 1. The builders therefore belong in pairs: the menu index
// with the menu objects, and the plain index with plain objects made for the same number of
// movies.
constexpr int32_t kNop = 0x00000000;
constexpr int32_t kJumpObject = 0x21800000;
constexpr int32_t kJumpTitle = 0x21810000;
constexpr int32_t kMoveImmediate = 0x50400001;  // register in operand 1 = operand 2
constexpr int32_t kPlayPlaylistMark = 0x42C20000;
// Differs from `kPlayPlaylistMark` in the two bits 0x00C00000, which mark the operands as
// immediate values. With them clear, the operands are register numbers and the player reads the
// playlist and the mark from there.
constexpr int32_t kPlayPlaylistMarkFromRegisters = 0x42020000;
constexpr uint32_t kPlaylistRegister = 1983;
constexpr uint32_t kMarkRegister = 1602;
constexpr uint32_t kReturnRegister = 1984;  // the menu's place after a movie, 0 for none
constexpr uint16_t kNoTopMenu = 0xFFFF;

peru::P<Title> movieObjectTitle(uint16_t movieObject) {
    peru::P<Title> title = peru::newObject<Title>();
    title->Title_object_type = tot_MovieObject;
    title->HDMV_Title_playback_type = HDMV_Movie_Title;
    title->Title_mobj_id_ref = movieObject;
    title->Title_access_type = tat_TitleSearchPermitted;
    return title;
}

peru::P<MovieObject> movieObject(bool resume) {
    peru::P<MovieObject> object = peru::newObject<MovieObject>();
    object->TerminalInfo->resume_intention_flag = resume;
    object->TerminalInfo->menu_call_mask = false;
    object->TerminalInfo->title_search_mask = false;
    return object;
}

// Commands run in the order they are added. Commands that use fewer than two operands get 0 for
// the rest.
void addCommand(MovieObject& object, int32_t command, uint32_t operand1, uint32_t operand2) {
    object.NavigationCommands.push_back(
        peru::newObject<NavigationCommand>(command, operand1, operand2));
}

}  // namespace

peru::P<IndexBdmv> buildMenuIndex(const char* bdjoName) {
    peru::P<IndexBdmv> index = peru::newObject<IndexBdmv>();
    Indexes& indexes = *index->Indexes;
    indexes.FirstPlayback->FirstPlayback_object_type = tot_MovieObject;
    indexes.FirstPlayback->HDMV_Title_playback_type = HDMV_Movie_Title;
    indexes.FirstPlayback->FirstPlayback_mobj_id_ref = 0;
    indexes.TopMenu->TopMenu_object_type = tot_MovieObject;
    indexes.TopMenu->TopMenu_mobj_id_ref = 1;

    peru::P<Title> menu = peru::newObject<Title>();
    menu->Title_object_type = tot_BDJObject;
    menu->BDJ_Title_playback_type = BDJ_Movie_Title;
    menu->Title_bdjo_file_name = bdjoName;
    menu->Title_mobj_id_ref = 1;
    menu->Title_access_type = tat_TitleSearchPermitted;
    // The order of these three entries sets the title numbers. The BD-J title must stay first,
    // since the jumps to title 1 in `buildMenuMovieObjects` rely on it.
    indexes.titles.push_back(menu);
    indexes.titles.push_back(movieObjectTitle(2));
    indexes.titles.push_back(movieObjectTitle(3));
    return index;
}

peru::P<MovieObjectBdmv> buildMenuMovieObjects(const std::vector<uint32_t>& playlists) {
    peru::P<MovieObjectBdmv> file = peru::newObject<MovieObjectBdmv>();
    std::vector<peru::P<MovieObject>>& objects = file->MovieObjects->movie_objects;
    for (int i = 0; i < 2; ++i) {  // first play and top menu
        peru::P<MovieObject> toMenu = movieObject(true);
        // The register is cleared before the jump because the jump leaves this object, and a
        // command after it would not run.
        addCommand(*toMenu, kMoveImmediate, kReturnRegister, 0);
        addCommand(*toMenu, kJumpTitle, 1, 0);
        objects.push_back(toMenu);
    }
    peru::P<MovieObject> playAll = movieObject(false);
    for (uint32_t playlist : playlists)
        addCommand(*playAll, kPlayPlaylistMark, playlist, 0);
    // Unlike the two objects above, this one leaves `kReturnRegister` alone, so the place the menu
    // stored there survives the movies. With an empty list this jump is the only command and leads
    // straight back to the menu.
    addCommand(*playAll, kJumpTitle, 1, 0);
    objects.push_back(playAll);
    peru::P<MovieObject> playOne = movieObject(false);
    addCommand(*playOne, kPlayPlaylistMarkFromRegisters, kPlaylistRegister, kMarkRegister);
    addCommand(*playOne, kJumpTitle, 1, 0);
    objects.push_back(playOne);
    return file;
}

peru::P<IndexBdmv> buildPlainIndex(uint16_t movieCount) {
    peru::P<IndexBdmv> index = peru::newObject<IndexBdmv>();
    Indexes& indexes = *index->Indexes;
    indexes.FirstPlayback->FirstPlayback_object_type = tot_MovieObject;
    indexes.FirstPlayback->HDMV_Title_playback_type = HDMV_Interactive_Title;
    // The movies take objects 0 to movieCount - 1, so this number is the starting object behind
    // them: with three movies it is object 3.
    indexes.FirstPlayback->FirstPlayback_mobj_id_ref = movieCount;
    indexes.TopMenu->TopMenu_object_type = tot_MovieObject;
    indexes.TopMenu->TopMenu_mobj_id_ref = kNoTopMenu;
    for (uint16_t movie = 0; movie < movieCount; ++movie)
        indexes.titles.push_back(movieObjectTitle(movie));
    return index;
}

peru::P<MovieObjectBdmv> buildPlainMovieObjects(const std::vector<uint32_t>& playlists) {
    peru::P<MovieObjectBdmv> file = peru::newObject<MovieObjectBdmv>();
    std::vector<peru::P<MovieObject>>& objects = file->MovieObjects->movie_objects;
    for (size_t movie = 0; movie < playlists.size(); ++movie) {
        peru::P<MovieObject> object = movieObject(false);
        addCommand(*object, kPlayPlaylistMark, playlists[movie], 0);
        // The next movie has index movie + 1 and its title is one higher still. With three movies,
        // object 0 jumps to title 2, object 1 to title 3, and object 2 to object 4, the stopping
        // one.
        if (movie + 1 < playlists.size())
            addCommand(*object, kJumpTitle, uint32_t(movie + 2), 0);
        else
            addCommand(*object, kJumpObject, uint32_t(playlists.size() + 1), 0);
        objects.push_back(object);
    }
    peru::P<MovieObject> start = movieObject(false);
    addCommand(*start, kJumpTitle, 1, 0);
    // Must be added before `stop`: the index expects the starting object right behind the movies,
    // and the last movie jumps to the one after it.
    objects.push_back(start);
    // The jump here closes the last movie's playlist and the disc stops, as a DVD without a
    // menu does: a movie object that ends on its play command leaves the player waiting at
    // the end of the title for ever.
    peru::P<MovieObject> stop = movieObject(false);
    // Does nothing and jumps nowhere, so playback ends with this object.
    addCommand(*stop, kNop, 0, 0);
    objects.push_back(stop);
    return file;
}

}  // namespace brm::filesystem::bluray
