// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's widgets register their images with Qt's resource system as the program starts: the
// styles' standard icons and their dock, title bar and Mac images, the About Qt box's logo, and
// Qt's graphics the shaders of a window composed on the graphics card. The page shows none of
// them (the program's boxes have no icon), yet they are the biggest part of its download after
// the fonts. These registrations register nothing, and as the linker finds them before Qt's own,
// Qt's images stay out of the page. The one image the page's style draws with, the group box
// frame, the program carries itself (windows/CMakeLists.txt).

// In place of Qt's registration and release of its resource `name`: nothing to register.
#define QUORVANE_LEFT_OUT(name)                                                                    \
    int qInitResources_##name();                                                                   \
    int qCleanupResources_##name();                                                                \
    int qInitResources_##name() {                                                                  \
        return 1;                                                                                  \
    }                                                                                              \
    int qCleanupResources_##name() {                                                               \
        return 1;                                                                                  \
    }

QUORVANE_LEFT_OUT(qstyle)
QUORVANE_LEFT_OUT(qstyle1)
QUORVANE_LEFT_OUT(qstyle_fusion)
QUORVANE_LEFT_OUT(qmessagebox)
QUORVANE_LEFT_OUT(gui_shaders)
