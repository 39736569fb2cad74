// peru/win32/win32_types.h: the few Windows types and message ids that appear
// in the platform layer's interfaces. Windows are opaque handles of our own
// per-thread message queues (os/message_queue.h); nothing here emulates the
// Windows API.
#pragma once

#include <cstdint>

namespace peru::win32 {

struct SWindowHandle;
/// A message window: a key into the table of live windows, never dereferenced.
using HWND = SWindowHandle*;
using WPARAM = uintptr_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;

struct SIconHandle;
/// An icon: a key into the table of live icons (icon_handle_table.h), never
/// dereferenced.
using HICON = SIconHandle*;

struct SModuleHandle;
/// A module (the program or a library) as the resource loaders name it;
/// never dereferenced.
using HINSTANCE = SModuleHandle*;

struct SMenuHandle;
/// A menu handle; menus belong to the toolkit, so none is ever live here.
using HMENU = SMenuHandle*;

/// One message taken from a thread's queue.
struct MSG {
    HWND hwnd = nullptr;  // null for a message of the thread itself
    uint32_t message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    int64_t time = 0;  // monotonic milliseconds when it was posted or made
};

constexpr uint32_t WM_QUIT = 0x12;
constexpr uint32_t WM_TIMER = 0x113;
constexpr uint32_t WM_USER = 0x400;
/// Sent to the file system's window when the mount table changed.
constexpr uint32_t WM_DEVICECHANGE = 0x219;

/// Input messages, as the toolkit's event builders read them.
constexpr uint32_t WM_KEYDOWN = 0x100;
constexpr uint32_t WM_KEYUP = 0x101;
constexpr uint32_t WM_MOUSEMOVE = 0x200;
constexpr uint32_t WM_LBUTTONDOWN = 0x201;
constexpr uint32_t WM_LBUTTONUP = 0x202;
constexpr uint32_t WM_LBUTTONDBLCLK = 0x203;
constexpr uint32_t WM_RBUTTONDOWN = 0x204;
constexpr uint32_t WM_RBUTTONUP = 0x205;
constexpr uint32_t WM_RBUTTONDBLCLK = 0x206;
constexpr uint32_t WM_MBUTTONDOWN = 0x207;
constexpr uint32_t WM_MBUTTONUP = 0x208;
constexpr uint32_t WM_MBUTTONDBLCLK = 0x209;
constexpr uint32_t WM_MOUSEWHEEL = 0x20A;
constexpr uint32_t WM_XBUTTONDOWN = 0x20B;
constexpr uint32_t WM_XBUTTONUP = 0x20C;
constexpr uint32_t WM_XBUTTONDBLCLK = 0x20D;
constexpr uint32_t WM_DROPFILES = 0x233;
constexpr uint32_t WM_MOUSELEAVE = 0x2A3;

/// Key-state bits of the mouse messages' word parameter (low word).
constexpr uint32_t MK_LBUTTON = 0x0001;
constexpr uint32_t MK_RBUTTON = 0x0002;
constexpr uint32_t MK_SHIFT = 0x0004;
constexpr uint32_t MK_CONTROL = 0x0008;
constexpr uint32_t MK_MBUTTON = 0x0010;
constexpr uint32_t MK_XBUTTON1 = 0x0020;
constexpr uint32_t MK_XBUTTON2 = 0x0040;
/// The extra button of an X-button message (high word of its word parameter).
constexpr uint32_t XBUTTON1 = 0x0001;
constexpr uint32_t XBUTTON2 = 0x0002;
/// The wheel rotation of one notch (high word of the wheel message's word
/// parameter, signed).
constexpr int32_t WHEEL_DELTA = 120;

/// Kinds of drive, as the volume operations report them.
constexpr uint32_t DRIVE_UNKNOWN = 0;
constexpr uint32_t DRIVE_NO_ROOT_DIR = 1;
constexpr uint32_t DRIVE_REMOVABLE = 2;
constexpr uint32_t DRIVE_FIXED = 3;
constexpr uint32_t DRIVE_REMOTE = 4;
constexpr uint32_t DRIVE_CDROM = 5;
constexpr uint32_t DRIVE_RAMDISK = 6;

/// Attributes of shell items (`CShellFolder::getAttributesOf`).
constexpr uint32_t SFGAO_READONLY = 0x00040000;
constexpr uint32_t SFGAO_HIDDEN = 0x00080000;
constexpr uint32_t SFGAO_BROWSABLE = 0x08000000;  // never set here: no item is both
constexpr uint32_t SFGAO_FILESYSANCESTOR = 0x10000000;
constexpr uint32_t SFGAO_FOLDER = 0x20000000;
constexpr uint32_t SFGAO_FILESYSTEM = 0x40000000;
constexpr uint32_t SFGAO_HASSUBFOLDER = 0x80000000;

/// Special folders of the shell namespace by their Windows numbers; those
/// our namespace has (shell_namespace.h).
constexpr int32_t CSIDL_DESKTOP = 0x0000;
constexpr int32_t CSIDL_PERSONAL = 0x0005;   // documents
constexpr int32_t CSIDL_BITBUCKET = 0x000A;  // the trash
constexpr int32_t CSIDL_MYMUSIC = 0x000D;
constexpr int32_t CSIDL_MYVIDEO = 0x000E;
constexpr int32_t CSIDL_DESKTOPDIRECTORY = 0x0010;
constexpr int32_t CSIDL_DRIVES = 0x0011;  // the computer: the volumes
constexpr int32_t CSIDL_MYPICTURES = 0x0027;
constexpr int32_t CSIDL_PROFILE = 0x0028;  // the home folder
/// Special folders the system object answers by their local folders
/// (special_folders.h).
constexpr int32_t CSIDL_STARTUP = 0x0007;          // <config home>/autostart
constexpr int32_t CSIDL_NETWORK = 0x0012;          // none here
constexpr int32_t CSIDL_APPDATA = 0x001A;          // the XDG config home
constexpr int32_t CSIDL_LOCAL_APPDATA = 0x001C;    // the XDG data home
constexpr int32_t CSIDL_COMMON_MUSIC = 0x0035;     // the XDG public share
constexpr int32_t CSIDL_COMMON_PICTURES = 0x0036;  // the XDG public share
constexpr int32_t CSIDL_COMMON_VIDEO = 0x0037;     // the XDG public share

}  // namespace peru::win32
