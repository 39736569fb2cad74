// med/frame/modal_window.h: whether a modal window of the program (a dialog,
// a message box, an open menu) holds the input at the moment.
#pragma once

namespace med {

/// True while a modal window holds the program's input. Main thread only.
bool isModalWindowOpen();

}  // namespace med
