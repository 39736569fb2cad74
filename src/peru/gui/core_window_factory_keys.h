// peru/gui/core_window_factory_keys.h: the keys under which the platform
// window system registers its core-window factories, and the generic layer
// looks them up.
#pragma once

namespace peru::gui {

// Gives each core-window factory one fixed text key and gathers the keys in a table that can be
// walked in registration order. Every text is "peru.gui." followed by the constant's name without
// its leading k, so a name and its text have to change together. The constants are inline, so all
// sources that include them share one array per key, and the table stores pointers to these same
// arrays.
inline constexpr char kCoreFrameWindowFactory[] = "peru.gui.CoreFrameWindowFactory";
// The modal frame has a key of its own, so the two kinds of frame window can be served by
// different factories.
inline constexpr char kCoreModalFrameWindowFactory[] = "peru.gui.CoreModalFrameWindowFactory";
inline constexpr char kCoreButtonFactory[] = "peru.gui.CoreButtonFactory";
inline constexpr char kCoreImageButtonFactory[] = "peru.gui.CoreImageButtonFactory";
inline constexpr char kCoreTextFieldFactory[] = "peru.gui.CoreTextFieldFactory";
inline constexpr char kCoreTextAreaFactory[] = "peru.gui.CoreTextAreaFactory";
// The edit pair differs from the text pair above in one word only. All keys are plain character
// arrays, so the compiler accepts one in place of another without complaint.
inline constexpr char kCoreEditFieldFactory[] = "peru.gui.CoreEditFieldFactory";
inline constexpr char kCoreEditAreaFactory[] = "peru.gui.CoreEditAreaFactory";
inline constexpr char kCoreCanvasWindowFactory[] = "peru.gui.CoreCanvasWindowFactory";
inline constexpr char kCoreImageDisplayFactory[] = "peru.gui.CoreImageDisplayFactory";
inline constexpr char kCoreTableViewFactory[] = "peru.gui.CoreTableViewFactory";
// A separate key from the plain table view: registering a factory under one text does not enter it
// under the other.
inline constexpr char kCoreCheckTableViewFactory[] = "peru.gui.CoreCheckTableViewFactory";
inline constexpr char kCoreCheckBoxFactory[] = "peru.gui.CoreCheckBoxFactory";
inline constexpr char kCoreScrollPanelFactory[] = "peru.gui.CoreScrollPanelFactory";
// The scroll panel, its content panel and its top panel are three separate keys; the shared
// beginning of the names carries no meaning in the code.
inline constexpr char kCoreScrollContentPanelFactory[] = "peru.gui.CoreScrollContentPanelFactory";
inline constexpr char kCoreScrollTopPanelFactory[] = "peru.gui.CoreScrollTopPanelFactory";
inline constexpr char kCoreDropListFactory[] = "peru.gui.CoreDropListFactory";
inline constexpr char kCoreProgressBarFactory[] = "peru.gui.CoreProgressBarFactory";
inline constexpr char kCoreSliderBarFactory[] = "peru.gui.CoreSliderBarFactory";
// The two dialogs and the message box have no "Core" in either name or text. A key put together
// from a window name plus a "Core" prefix would not match these three.
inline constexpr char kFileDialogFactory[] = "peru.gui.FileDialogFactory";
inline constexpr char kFolderDialogFactory[] = "peru.gui.FolderDialogFactory";
inline constexpr char kMessageBoxFactory[] = "peru.gui.MessageBoxFactory";
inline constexpr char kCoreDateTimePickerFactory[] = "peru.gui.CoreDateTimePickerFactory";
inline constexpr char kCoreSelectFieldFactory[] = "peru.gui.CoreSelectFieldFactory";
inline constexpr char kCoreTabViewFactory[] = "peru.gui.CoreTabViewFactory";
inline constexpr char kCoreMenuItemFactory[] = "peru.gui.CoreMenuItemFactory";
inline constexpr char kCoreMenuSeparatorFactory[] = "peru.gui.CoreMenuSeparatorFactory";
inline constexpr char kCoreSubMenuFactory[] = "peru.gui.CoreSubMenuFactory";
inline constexpr char kCorePopupMenuFactory[] = "peru.gui.CorePopupMenuFactory";
// A key added here must also be entered in the table below by hand. The table takes its size from
// its initializer, so a forgotten key compiles and is simply absent when the table is walked. The
// order of registration follows the table, not the order of these definitions.
inline constexpr char kCoreWindowMenuFactory[] = "peru.gui.CoreWindowMenuFactory";

/// Every key, in the order the platform window system registers them.
inline constexpr const char* kCoreWindowFactoryKeys[] = {
    kCoreFrameWindowFactory,    kCoreModalFrameWindowFactory, kCoreButtonFactory,
    kCoreImageButtonFactory,    kCoreTextFieldFactory,        kCoreTextAreaFactory,
    kCoreEditFieldFactory,      kCoreEditAreaFactory,         kCoreCanvasWindowFactory,
    kCoreImageDisplayFactory,   kCoreTableViewFactory,        kCoreCheckTableViewFactory,
    kCoreCheckBoxFactory,       kCoreScrollPanelFactory,      kCoreScrollContentPanelFactory,
    kCoreScrollTopPanelFactory, kCoreDropListFactory,         kCoreProgressBarFactory,
    kCoreSliderBarFactory,      kFileDialogFactory,           kFolderDialogFactory,
    kMessageBoxFactory,         kCoreDateTimePickerFactory,   kCoreSelectFieldFactory,
    kCoreTabViewFactory,        kCoreMenuItemFactory,         kCoreMenuSeparatorFactory,
    kCoreSubMenuFactory,        kCorePopupMenuFactory,        kCoreWindowMenuFactory,
};

}  // namespace peru::gui
