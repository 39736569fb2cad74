// med/main_window/main_window_command_ids.h: the window ids of the main window's menus,
// timers and posted commands. The controls' own ids live with the window's
// construction.
#pragma once

namespace med {

enum EMainWindowCommand : int {
    kCmdQuit = 5006,
    kCmdHelpContents = 6237,
    kCmdNewProject = 6245,
    kCmdLoadProject = 6246,
    kCmdSaveProject = 6247,
    kCmdSaveProjectAs = 6248,
    kCmdProduce = 6251,
    kCmdProduceToFile = 6252,
    kCmdCreateForVideoPortal = 6253,
    kCmdBurnDisc = 6254,
    /// 6338 + the internet-services item's own id, up to 6438.
    kCmdFirstInternetItem = 6338,
    kCmdLastInternetItem = 6438,
    kCmdFirstTransitionItem = 6439,
    kCmdLastTransitionItem = 6538,
    kCmdExtendedTransition = 6539,
    kCmdSelectLanguage = 6540,
    kCmdSendProblemReport = 6541,
    kCmdAbout = 6542,
    kCmdCommonSettings = 6546,
    kCmdMoreThemesLink = 6547,
    kCmdChangeDisplayDuration = 6553,
};

/// Commands posted to the window (as `EVT_MED_POSTED_COMMAND`), told apart by id.
enum EMainWindowPostedCommand : int {
    kPostedResolverIdle = 6552,
    kPostedDurationsApplied = 6554,
    kPostedOpenPendingProject = 6559,
    /// Only code inside the process posts it: there is no outside channel.
    kPostedNoGraphicsAdapter = 6236,
};

enum EMainWindowTimer : int {
    kPreviewTimerId = 6200,
    kAutosaveTimerId = 6201,
};

}  // namespace med
