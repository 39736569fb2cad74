// The program's required data folders, and the check that a start without
// each of them names that folder's full path.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "med/core/error.h"

namespace med_test {

inline const char* const kRequiredFolders[] = {"skins/default", "animations", "profile",
                                               "filter",        "lang",       "themes",
                                               "skins/graphics", "skins/wxpreview"};

/// Moves each required folder below `program` away in turn and expects
/// `start` to raise `CError` 8 naming it.
inline void expectEachRequiredFolderNamed(const std::string& program,
                                          const std::function<void()>& start) {
    for (const char* name : kRequiredFolders) {
        std::string path = program + "/" + name;
        std::filesystem::rename(path, path + ".away");
        try {
            start();
            ADD_FAILURE() << name << " was not required";
        } catch (const med::CError& error) {
            EXPECT_EQ(error.getCode(), med::kFileNotReadable) << name;
            EXPECT_EQ(std::string(error.getString()), "directory \"" + path + "/\" does not exist");
        }
        std::filesystem::rename(path + ".away", path);
    }
}

}  // namespace med_test
