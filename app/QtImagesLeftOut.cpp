// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's widgets register their images with Qt's resource system as the program starts: the
// styles' standard icons and their dock, title bar and Mac images, the About Qt box's logo, and
// Qt's graphics the shaders of a window composed on the graphics card. The page shows none of
// them (the program's boxes have no icon), yet they are the biggest part of its download after
// the fonts. These registrations register nothing, and as the linker finds them before Qt's own,
// Qt's images stay out of the page. The one image the page's style draws with, the group box
// frame, the program carries itself (windows/CMakeLists.txt).
int qInitResources_qstyle();
int qCleanupResources_qstyle();
int qInitResources_qstyle1();
int qCleanupResources_qstyle1();
int qInitResources_qstyle_fusion();
int qCleanupResources_qstyle_fusion();
int qInitResources_qmessagebox();
int qCleanupResources_qmessagebox();
int qInitResources_gui_shaders();
int qCleanupResources_gui_shaders();

int qInitResources_qstyle() { return 1; }
int qCleanupResources_qstyle() { return 1; }
int qInitResources_qstyle1() { return 1; }
int qCleanupResources_qstyle1() { return 1; }
int qInitResources_qstyle_fusion() { return 1; }
int qCleanupResources_qstyle_fusion() { return 1; }
int qInitResources_qmessagebox() { return 1; }
int qCleanupResources_qmessagebox() { return 1; }
int qInitResources_gui_shaders() { return 1; }
int qCleanupResources_gui_shaders() { return 1; }
